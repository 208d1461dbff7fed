#pragma once

#include <cstdint>
#include <string_view>

namespace Chainkeep {

/// The CRC-32 of zlib's crc32 (and of zip and PNG), over megabytes at memory speed where the processor
/// multiplies without carries; elsewhere by zlib.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace Chainkeep
