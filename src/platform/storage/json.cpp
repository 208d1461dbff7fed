#include "platform/storage/json.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/compile.h>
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

}  // namespace

void JsonWriter::Key(std::string_view key) {
  String(key);
  buffer[used - 1] = ':';
}

void JsonWriter::FloatDigits(float value) {
  if (!std::isfinite(value)) return Null();
  char* start = Room(MAX_NUMBER_BYTES);
  used += static_cast<size_t>(fmt::format_to(start, FMT_COMPILE("{}"), value) - start);
  Put(",");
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

std::string JsonWriter::Take() && {
  buffer.resize(used - 1);
  return std::move(buffer);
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
