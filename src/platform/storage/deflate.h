#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Chainkeep {

/// Raw Deflate (RFC 1951): no header and no checksum.
std::vector<std::uint8_t> Deflate(std::string_view text);

/// Nothing if the bytes are not a complete stream, or would grow to more than `maxSize` bytes.
std::optional<std::string> Inflate(std::span<const std::uint8_t> bytes, size_t maxSize);

}  // namespace Chainkeep
