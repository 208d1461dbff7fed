#pragma once

#include "platform/storage/deflate.h"

/// The compression of a tower record's body: raw Deflate over UTF-8.
namespace Chainkeep::StringCompressor {

/// Some three times the longest honest record.
inline constexpr size_t MAX_TEXT_BYTES = 1 << 20;

inline std::vector<std::uint8_t> Compress(std::string_view text) { return Deflate(text); }

/// Nothing if the bytes are damaged, or hold too long a text.
inline std::optional<std::string> Decompress(std::span<const std::uint8_t> bytes) {
  return Inflate(bytes, MAX_TEXT_BYTES);
}

}  // namespace Chainkeep::StringCompressor
