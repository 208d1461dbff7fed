/*
 * Converts between UTF-8 bytes and code points. Decoding does not fail: it puts a replacement
 * character for a bad byte and resumes at the next one.
 */
#include "platform/graphics/utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace Chainkeep {
namespace {

constexpr char32_t REPLACEMENT = 0xfffd;
/// The first code point that needs 2, 3 and 4 bytes.
constexpr std::array<char32_t, 3> FIRST_OF_LENGTH{0x80, 0x800, 0x10000};

// Refuses stray continuation bytes (length 1) and sequences cut off by the end of the text. The
// lower limit also keeps the index into FIRST_OF_LENGTH valid.
std::optional<char32_t> DecodeSequence(std::string_view text, size_t length) {
  if (length < 2 || length > 4 || length > text.size()) return std::nullopt;
  char32_t code = text[0] & (0x7f >> length);
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xc0) != 0x80) return std::nullopt;
    code = code << 6 | (byte & 0x3f);
  }
  const bool isSurrogate = code >= 0xd800 && code <= 0xdfff;
  // Refuses codes written longer than needed, such as C0 80 for zero.
  if (code < FIRST_OF_LENGTH[length - 2] || code > 0x10ffff || isSurrogate) return std::nullopt;
  return code;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = std::countl_one(lead);
    const std::optional<char32_t> code = length == 0 ? lead : DecodeSequence(text, length);
    result += code.value_or(REPLACEMENT);
    // After a failure only the lead byte goes: E3 41 gives a replacement and then 'A'.
    text.remove_prefix(code && length > 0 ? length : 1);
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (const char32_t code : text) {
    int tail = 0;
    for (const char32_t first : FIRST_OF_LENGTH) tail += code >= first;
    // For U+3042 the tail is 2: the marker's low byte E0 and the top bits 3 make E3, then 81 and
    // 82 follow.
    result += static_cast<char>(tail == 0 ? code : 0xff80 >> tail | code >> 6 * tail);
    while (tail-- > 0) result += static_cast<char>(0x80 | (code >> 6 * tail & 0x3f));
  }
  return result;
}

}  // namespace Chainkeep
