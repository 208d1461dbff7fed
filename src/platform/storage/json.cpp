#include "platform/storage/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Chainkeep {
namespace {

bool NeedsEscaping(unsigned char c) { return c < ' ' || c > '~' || c == '"' || c == '\\'; }

void RejectDeepNesting(std::string_view text) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') ++i;
    if (c == '"') inString = !inString;
    if (inString) continue;
    depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    if (depth > JsonNode::MAX_DEPTH) throw RecordError("nested too deeply");
  }
}

/// The shortest digits that read back as the float, as significand * 10^exponent.
struct ShortestDecimal {
  std::uint32_t significand;
  int exponent;
};

/// Many floats of a record are hundredths, as 0.25 or 31.92, which are found faster than by the general
/// search: a decimal of up to six digits that reads back as the float is its only one of that length or
/// shorter, as a float tells apart every two of them.
ShortestDecimal Shortest(float magnitude) {
  constexpr double SCALE = 100, LIMIT = 1e6;
  const double scaled = static_cast<double>(magnitude) * SCALE;  // exact: 24 bits times 7
  if (scaled < LIMIT) {
    const double hundredths = std::nearbyint(scaled);
    if (hundredths != 0 && static_cast<float>(hundredths / SCALE) == magnitude) {
      ShortestDecimal decimal{static_cast<std::uint32_t>(hundredths), -2};
      while (decimal.significand % 10 == 0) {
        decimal.significand /= 10;
        ++decimal.exponent;
      }
      return decimal;
    }
  }
  const auto decimal = fmt::detail::dragonbox::to_decimal(magnitude);
  return {decimal.significand, decimal.exponent};
}

}  // namespace

void JsonWriter::Key(std::string_view key) {
  String(key);
  buffer[used - 1] = ':';
}

// The form is fmt's "{}", which saves have always had: the shortest digits that read back exactly, in fixed
// notation from 1e-4 up to below 1e16 and with an exponent of at least two digits otherwise.
void JsonWriter::FloatDigits(float value) {
  if (!std::isfinite(value)) return Null();
  const ShortestDecimal decimal = Shortest(std::abs(value));
  char digits[16];
  const auto count =
      static_cast<int>(std::to_chars(digits, std::end(digits), decimal.significand).ptr - digits);
  const int beforePoint = count + decimal.exponent;
  char* const start = Room(MAX_NUMBER_BYTES);
  char* out = start;
  const auto copy = [&](const char* from, int length) { out = std::copy_n(from, length, out); };
  const auto zeros = [&](int length) { out = std::fill_n(out, length, '0'); };
  if (std::signbit(value)) *out++ = '-';
  if (beforePoint - 1 < -4 || beforePoint - 1 >= 16) {
    *out++ = digits[0];
    if (count > 1) {
      *out++ = '.';
      copy(digits + 1, count - 1);
    }
    // A float's exponent has at most two digits.
    const int exponent = beforePoint - 1;
    const int size = std::abs(exponent);
    copy(exponent < 0 ? "e-" : "e+", 2);
    *out++ = static_cast<char>('0' + size / 10);
    *out++ = static_cast<char>('0' + size % 10);
  } else if (decimal.exponent >= 0) {
    copy(digits, count);
    zeros(decimal.exponent);
  } else if (beforePoint > 0) {
    copy(digits, beforePoint);
    *out++ = '.';
    copy(digits + beforePoint, count - beforePoint);
  } else {
    copy("0.", 2);
    zeros(-beforePoint);
    copy(digits, count);
  }
  *out++ = ',';
  used += static_cast<size_t>(out - start);
}

void JsonWriter::String(std::string_view value) {
  if (std::ranges::none_of(value, NeedsEscaping)) {
    Put("\"");
    Put(value);
    return Put("\",");
  }
  Put(nlohmann::json(value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  Put(",");
}

void JsonWriter::Grow(size_t length) {
  // Only the last byte is ever written again (a comma that becomes a colon or is taken back by Close).
  if (isChecksummed && used > checksummed + CHECKSUM_STEP_BYTES) Checksum(used - 1);
  buffer.resize(used + length + STEP_BYTES);
}

void JsonWriter::Checksum(size_t end) {
  crc = Crc32(std::string_view(buffer).substr(checksummed, end - checksummed), crc);
  checksummed = end;
}

std::string JsonWriter::Take() && {
  buffer.resize(used - 1);
  return std::move(buffer);
}

ChecksummedText JsonWriter::TakeChecksummed() && {
  Checksum(used - 1);
  const std::uint32_t textCrc = crc;
  return {std::move(*this).Take(), textCrc};
}

void JsonNode::Parse(std::string_view text, EJsonMode mode, const Visitor& readRoot) {
  RejectDeepNesting(text);
  nlohmann::json root;
  try {
    root = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& error) {
    throw RecordError(error.what());
  }
  readRoot(JsonNode(root, mode, nullptr));
}

bool JsonNode::IsNull() const { return value.is_null(); }

bool JsonNode::IsString() const { return value.is_string(); }

bool JsonNode::Bool() const {
  if (!value.is_boolean()) Fail("not true or false");
  return value.get<bool>();
}

std::int64_t JsonNode::Integer(std::int64_t min, std::int64_t max) const {
  if (!value.is_number_integer()) Fail("not a whole number");
  const auto number = value.get<std::int64_t>();
  const bool wrapped = value.is_number_unsigned() && number < 0;
  if (wrapped || number < min || number > max) Fail("out of range");
  return number;
}

float JsonNode::Float() const {
  if (!value.is_number()) Fail("not a number");
  const auto number = value.get<double>();
  if (std::abs(number) > std::numeric_limits<float>::max()) Fail("out of range");
  return static_cast<float>(number);
}

const std::string& JsonNode::String() const {
  if (!value.is_string()) Fail("not a text");
  return value.get_ref<const std::string&>();
}

size_t JsonNode::ArraySize() const {
  if (!value.is_array()) Fail("not an array");
  return value.size();
}

JsonNode JsonNode::Element(size_t position) const {
  if (position >= ArraySize()) Fail("too few entries");
  JsonNode element(value[position], mode, this);
  element.index = position;
  return element;
}

void JsonNode::ForEachMember(const Visitor& visit) const {
  if (!value.is_object()) Fail("not an object");
  for (const auto& [name, child] : value.get_ref<const nlohmann::json::object_t&>()) {
    JsonNode member(child, mode, this);
    member.key = name;
    visit(member);
  }
}

std::string JsonNode::Path() const {
  if (!parent) return "";
  const std::string above = parent->Path();
  if (parent->value.is_array()) return fmt::format("{}[{}]", above, index);
  return fmt::format("{}{}{}", above, above.empty() ? "" : ".", key);
}

void JsonNode::Fail(std::string_view reason) const {
  throw RecordError(parent ? fmt::format("{}: {}", Path(), reason) : std::string(reason));
}

}  // namespace Chainkeep
