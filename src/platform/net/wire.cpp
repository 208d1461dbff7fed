/*
 * Turns message text into a JSON tree and reads it through checked views. Parse bounds the nesting
 * before it builds the tree. A Value only points at a node; operator[], Items and Members hand out
 * further Values into the same tree, and failed checks throw Error, mostly by way of Require.
 */
#include "platform/net/wire.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Chainkeep::Wire {
namespace {

constexpr int MAX_DEPTH = 8;
constexpr std::size_t MAX_NAME_BYTES = 64;

/// Runs before the parser, so that a hostile text never becomes a tree.
bool NestsTooDeeply(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  // Stops at the ninth open bracket, however long the text. Kinds of bracket are not matched here,
  // since the parser refuses a mismatch.
  for (std::size_t i = 0; i < text.size() && depth <= MAX_DEPTH; ++i) {
    const char c = text[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (quoted) {
      // Skips the escaped character, so that \" does not end the string and brackets inside it
      // stay uncounted.
      i += c == '\\';
    } else {
      depth += (c == '[' || c == '{') - (c == ']' || c == '}');
    }
  }
  return depth > MAX_DEPTH;
}

}  // namespace

Json Parse(std::string_view text) {
  if (NestsTooDeeply(text)) throw Error("The JSON nests too deeply");
  // With exceptions off, bad text gives a discarded value; the library's own message would quote
  // the input.
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw Error("The text is not JSON");
  return json;
}

// The default handler would throw on bytes that are not UTF-8.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

bool IsName(std::string_view text) {
  const auto allowed = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
  };
  return !text.empty() && text.size() <= MAX_NAME_BYTES && text[0] != '.' &&
         std::ranges::all_of(text, allowed);
}

void Value::Require(bool holds, std::string_view expectation) const {
  if (!holds) throw Error(fmt::format("\"{}\" must {}", name, expectation));
}

bool Value::Has(const char* member) const {
  Require(json->is_object(), "be an object");
  return json->contains(member);
}

Value Value::operator[](const char* member) const {
  if (!Has(member)) throw Error(fmt::format("\"{}\" is missing", member));
  const auto found = json->find(member);
  // The name is a view of the key stored in the tree, not of the caller's argument, which may be
  // gone sooner.
  return Value(*found, found.key());
}

bool Value::Flag() const {
  Require(json->is_boolean(), "be true or false");
  return json->get<bool>();
}

std::int64_t Value::Integer(std::int64_t min, std::int64_t max) const {
  Require(json->is_number_integer(), "be an integer");
  // Read as signed, 9223372036854775808 would become INT64_MIN and pass the default range.
  const bool wraps = json->is_number_unsigned() && json->get<std::uint64_t>() > INT64_MAX;
  const auto number = json->get<std::int64_t>();
  if (wraps || number < min || number > max) Require(false, fmt::format("be from {} to {}", min, max));
  return number;
}

const std::string& Value::Text(std::size_t minBytes, std::size_t maxBytes) const {
  Require(json->is_string(), "be a text");
  const auto& text = json->get_ref<const std::string&>();
  // Tested before calling Require, so that the message is formatted only on failure.
  if (text.size() < minBytes) Require(false, fmt::format("have at least {} bytes", minBytes));
  if (text.size() > maxBytes) Require(false, fmt::format("have at most {} bytes", maxBytes));
  return text;
}

const std::string& Value::PlainText(std::size_t minBytes, std::size_t maxBytes) const {
  const std::string& text = Text(minBytes, maxBytes);
  Require(text.find('\0') == std::string::npos, "hold no NUL");
  return text;
}

const std::string& Value::Name() const {
  Require(IsName(Text()), "be a plain name");
  return Text();
}

std::vector<Value> Value::Items(std::size_t maxCount) const {
  Require(json->is_array(), "be an array");
  Require(json->size() <= maxCount, "have fewer items");
  std::vector<Value> items;
  // Items carry the array's name, so an error in one names the array, without an index.
  for (const Json& item : *json) items.emplace_back(item, name);
  return items;
}

std::map<std::string, Value> Value::Members(std::size_t maxCount) const {
  Require(json->is_object(), "be an object");
  Require(json->size() <= maxCount, "have fewer members");
  std::map<std::string, Value> members;
  for (const auto& [key, member] : json->get_ref<const Json::object_t&>()) {
    // The error names the object, not the offending key.
    Require(IsName(key), "have plain names for keys");
    members.emplace(key, Value(member, key));
  }
  return members;
}

}  // namespace Chainkeep::Wire
