#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

/// The JSON that client and server exchange. Neither trusts the other, so both read it through Value.
/// Include this from source files only.
namespace Chainkeep::Wire {

using Json = nlohmann::json;

/// Says what is wrong with a message, without quoting it: messages carry secrets.
struct Error : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Throws Error if the text is not JSON or nests too deeply.
Json Parse(std::string_view text);
/// Compact text. Bytes that are not UTF-8 become replacement characters.
std::string Dump(const Json& json);

/// A checked view of a part of a message, valid while the message lives. Every accessor throws Error if the
/// part is absent, of another type or beyond the given limit.
class Value {
 public:
  static constexpr std::size_t UNLIMITED = std::numeric_limits<std::size_t>::max();

  explicit Value(const Json& json, std::string_view name = "body") : json(&json), name(name) {}

  const Json& Raw() const { return *json; }
  bool Has(const char* member) const;
  Value operator[](const char* member) const;

  bool Flag() const;
  std::int64_t Integer(std::int64_t min = INT64_MIN, std::int64_t max = INT64_MAX) const;
  int Int(int min = INT32_MIN, int max = INT32_MAX) const { return static_cast<int>(Integer(min, max)); }
  const std::string& Text(std::size_t minBytes = 0, std::size_t maxBytes = UNLIMITED) const;
  /// A Text without NUL, for a database's text column, which cannot hold one in PostgreSQL.
  const std::string& PlainText(std::size_t minBytes = 0, std::size_t maxBytes = UNLIMITED) const;
  /// A text for which IsName holds.
  const std::string& Name() const;
  std::vector<Value> Items(std::size_t maxCount = UNLIMITED) const;
  /// IsName holds for every key.
  std::map<std::string, Value> Members(std::size_t maxCount = UNLIMITED) const;

 private:
  void Require(bool holds, std::string_view expectation) const;

  const Json* json;
  std::string_view name;
};

/// The form of every key, id, class and field name: 1 to 64 of A-Z, a-z, 0-9, "_", "-" and ".", not beginning
/// with a dot. Such a name needs no escaping in an address.
bool IsName(std::string_view text);

}  // namespace Chainkeep::Wire
