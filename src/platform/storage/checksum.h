#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Chainkeep {

/// The CRC-32 of zlib's crc32 (and of zip and PNG), over megabytes at memory speed where the processor
/// multiplies without carries; elsewhere by zlib. Given the CRC of the bytes before, it goes on from there:
/// Crc32(b, Crc32(a)) is the CRC of a followed by b.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t before = 0);

/// A text with the CRC-32 of its bytes, for a writer that reckons it while the bytes are still in the cache.
struct ChecksummedText {
  std::string text;
  std::uint32_t crc = 0;
};

}  // namespace Chainkeep
