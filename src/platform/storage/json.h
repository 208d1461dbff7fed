#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/storage/checksum.h"

namespace Chainkeep {

/// A text is not the record it should be. The message names the place, as in "decks[2].name: not a text".
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes compact JSON straight into a string, with no tree in between and no regard for the locale. A late
/// save is megabytes of short pieces written within one frame, hence the inline steps on a raw buffer: each
/// writes in place, with one check of the room that is left.
class JsonWriter {
 public:
  /// A good guess at the size spares the copies and page faults of growing, which cost more than the writing.
  /// A checksummed writer reckons the CRC-32 of what it has written each time that its buffer grows, while
  /// those bytes are still in the cache.
  explicit JsonWriter(size_t expectedSize, bool isChecksummed = false) : isChecksummed(isChecksummed) {
    buffer.reserve(expectedSize + expectedSize / 8);
  }

  void Open(char bracket) { Put({&bracket, 1}); }
  void Close(char bracket) {
    if (buffer[used - 1] == ',') --used;
    char* out = Room(2);
    out[0] = bracket;
    out[1] = ',';
    used += 2;
  }
  void Key(std::string_view key);
  /// A key that needs no escaping, given with its quotes and colon: `"name":`.
  void QuotedKey(std::string_view quotedKey) { Put(quotedKey); }
  void Null() { Put("null,"); }
  void Bool(bool value) { Put(value ? std::string_view("true,") : "false,"); }
  void Integer(std::int64_t value) { Number(value, ","); }
  /// The shortest form that reads back exactly, a small whole number as "2.0"; null if it is not finite.
  void Float(float value) {
    if (value == 0) return Put("0.0,");
    if (std::abs(value) < EXACT_FLOAT_LIMIT && value == static_cast<float>(static_cast<int>(value))) {
      return Number(static_cast<int>(value), ".0,");
    }
    FloatDigits(value);
  }
  /// Bytes that are not UTF-8 become replacement characters, so that the result can always be read back.
  void String(std::string_view value);

  /// The text of the one value written.
  std::string Take() &&;
  /// The same and its CRC-32, of a checksummed writer.
  ChecksummedText TakeChecksummed() &&;

 private:
  static constexpr size_t STEP_BYTES = 4096;
  /// The CRC is reckoned in pieces of about this size, which stay in the cache.
  static constexpr size_t CHECKSUM_STEP_BYTES = 16384;
  /// Room for the digits of any whole number or float.
  static constexpr size_t MAX_NUMBER_BYTES = 32;
  /// Whole numbers below this are exact in a float.
  static constexpr float EXACT_FLOAT_LIMIT = 1 << 24;

  /// The next length bytes, for the caller to fill and count in `used`.
  char* Room(size_t length) {
    if (used + length > buffer.size()) Grow(length);
    return buffer.data() + used;
  }
  void Grow(size_t length);
  /// Adds the bytes that can no longer change to the CRC.
  void Checksum(size_t end);
  /// Inline, so that a constant text is copied without a call.
  void Put(std::string_view text) {
    std::memcpy(Room(text.size()), text.data(), text.size());
    used += text.size();
  }
  /// The digits and then a constant end. Most numbers of a record are small.
  template <size_t N>
  void Number(std::int64_t value, const char (&end)[N]) {
    char* out = Room(MAX_NUMBER_BYTES + N);
    if (static_cast<std::uint64_t>(value) < 10) {
      *out++ = static_cast<char>('0' + value);
    } else if (static_cast<std::uint64_t>(value) < 100) {
      *out++ = static_cast<char>('0' + value / 10);
      *out++ = static_cast<char>('0' + value % 10);
    } else {
      out = std::to_chars(out, out + MAX_NUMBER_BYTES, value).ptr;
    }
    std::memcpy(out, end, N - 1);
    used = static_cast<size_t>(out - buffer.data()) + N - 1;
  }
  /// Any other finite float, and its comma.
  void FloatDigits(float value);

  std::string buffer;  ///< Every value is followed by a comma, which Close and Take remove again.
  size_t used = 0;
  bool isChecksummed;
  size_t checksummed = 0;  ///< The bytes before this are in `crc`.
  std::uint32_t crc = 0;
};

/// Stored records are `lenient`: they may come from another version. Hand-written content is `strict`: an
/// unknown member, an unknown enumerator or a short array is a mistake.
enum class EJsonMode { lenient, strict };

/// One value of a parsed JSON text, valid during the callback that receives it. Reading it as what it is not
/// throws RecordError. It keeps the parser's heavy header out of every other file.
class JsonNode {
 public:
  using Visitor = std::function<void(const JsonNode&)>;
  static constexpr int MAX_DEPTH = 32;

  static void Parse(std::string_view text, EJsonMode mode, const Visitor& readRoot);

  bool IsStrict() const { return mode == EJsonMode::strict; }
  bool IsNull() const;
  bool IsString() const;
  bool Bool() const;
  std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  float Float() const;
  const std::string& String() const;

  size_t ArraySize() const;
  JsonNode Element(size_t position) const;
  void ForEachMember(const Visitor& visit) const;
  /// The name under which its object holds this value.
  std::string_view Key() const { return key; }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  JsonNode(const nlohmann::json& value, EJsonMode mode, const JsonNode* parent)
      : value(value), mode(mode), parent(parent) {}
  std::string Path() const;

  const nlohmann::json& value;
  EJsonMode mode;
  const JsonNode* parent;
  std::string_view key;
  size_t index = 0;
};

}  // namespace Chainkeep
