#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Chainkeep {

/// A text is not the record it should be. The message names the place, as in "decks[2].name: not a text".
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Writes compact JSON straight into a string, with no tree in between and no regard for the locale.
class JsonWriter {
 public:
  void Open(char bracket);
  void Close(char bracket);
  void Key(std::string_view key);
  /// A key that is known to need no escaping.
  void Identifier(std::string_view key);
  void Null();
  void Bool(bool value);
  void Integer(std::int64_t value);
  /// The shortest form that reads back exactly, with a decimal point; null if the value is not finite.
  void Float(float value);
  /// Bytes that are not UTF-8 become replacement characters, so that the result can always be read back.
  void String(std::string_view value);

  std::string Take() { return std::move(text); }

 private:
  void Separate();

  std::string text;
  bool needsComma = false;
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
