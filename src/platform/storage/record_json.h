#pragma once

#include <algorithm>
#include <array>
#include <concepts>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <boost/describe/members.hpp>

#include "platform/core/math.h"
#include "platform/storage/enum_name.h"
#include "platform/storage/json.h"
#include "platform/storage/record.h"

// Records to JSON and back. Fields are written in their declared order and enumerations as integers (their
// names are read too). A member that the text lacks keeps its default. To teach it another type, add a
// WriteJson and a ReadJson overload in namespace Chainkeep.
namespace Chainkeep {

template <class T>
concept Record = boost::describe::has_describe_members<T>::value;

/// Calls visit(name, field) for each stored field, inherited ones first.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
  using namespace boost::describe;
  [&]<template <class...> class List, class... Fields>(List<Fields...>) {
    (visit(std::string_view(Fields::name), record.*Fields::pointer), ...);
  }(describe_members<std::remove_const_t<T>, mod_any_access | mod_inherited>());
}

inline void WriteJson(JsonWriter& out, std::same_as<bool> auto value) { out.Bool(value); }
inline void ReadJson(const JsonNode& in, bool& value) { value = in.Bool(); }

inline void WriteJson(JsonWriter& out, float value) { out.Float(value); }
inline void ReadJson(const JsonNode& in, float& value) { value = in.Float(); }

inline void WriteJson(JsonWriter& out, const std::string& value) { out.String(value); }
inline void ReadJson(const JsonNode& in, std::string& value) { value = in.IsNull() ? "" : in.String(); }

/// A colour is written as "#RRGGBBAA"; the alpha may be left out.
void WriteJson(JsonWriter& out, const Color& color);
void ReadJson(const JsonNode& in, Color& color);

/// A vector is written as [x, y, z].
void WriteJson(JsonWriter& out, const Vec3& vector);
void ReadJson(const JsonNode& in, Vec3& vector);

template <class T>
concept WholeNumber = std::integral<T> && !std::same_as<T, bool>;

void WriteJson(JsonWriter& out, WholeNumber auto value) { out.Integer(value); }

template <WholeNumber T>
void ReadJson(const JsonNode& in, T& value) {
  value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

template <class T>
concept Enumeration = std::is_enum_v<T>;

void WriteJson(JsonWriter& out, Enumeration auto value) { out.Integer(static_cast<int>(value)); }

template <Enumeration E>
E ReadEnumerator(const JsonNode& in, std::string_view name) {
  const std::optional<E> value = ParseEnum<E>(name);
  if (!value) in.Fail("unknown name \"" + std::string(name) + '"');
  return *value;
}

template <Enumeration E>
void ReadJson(const JsonNode& in, E& value) {
  if (in.IsString()) {
    value = ReadEnumerator<E>(in, in.String());
    return;
  }
  int number = 0;
  ReadJson(in, number);
  value = static_cast<E>(number);
  if (in.IsStrict() && !IsEnumerator(value)) in.Fail("unknown value");
}

void WriteElements(JsonWriter& out, const auto& values) {
  out.Open('[');
  for (const auto& value : values) WriteJson(out, value);
  out.Close(']');
}

template <class T>
void WriteJson(JsonWriter& out, const std::vector<T>& values) {
  WriteElements(out, values);
}

template <class T>
void ReadJson(const JsonNode& in, std::vector<T>& values) {
  values.clear();
  const size_t size = in.IsNull() ? 0 : in.ArraySize();
  for (size_t i = 0; i < size; ++i) ReadJson(in.Element(i), values.emplace_back());
}

template <class T, size_t N>
void WriteJson(JsonWriter& out, const std::array<T, N>& values) {
  WriteElements(out, values);
}

template <class T, size_t N>
void ReadJson(const JsonNode& in, std::array<T, N>& values) {
  const size_t size = in.IsNull() ? 0 : in.ArraySize();
  if (size > N || (size < N && in.IsStrict())) in.Fail("needs " + std::to_string(N) + " entries");
  for (size_t i = 0; i < size; ++i) ReadJson(in.Element(i), values[i]);
}

/// A map is an object; its keys are texts or the names of an enumeration.
template <class K, class T, class Less>
void WriteJson(JsonWriter& out, const std::map<K, T, Less>& values) {
  out.Open('{');
  for (const auto& [key, value] : values) {
    if constexpr (Enumeration<K>) {
      out.Key(EnumName(key));
    } else {
      out.Key(key);
    }
    WriteJson(out, value);
  }
  out.Close('}');
}

template <class K, class T, class Less>
void ReadJson(const JsonNode& in, std::map<K, T, Less>& values) {
  values.clear();
  in.ForEachMember([&](const JsonNode& member) {
    if constexpr (Enumeration<K>) {
      ReadJson(member, values[ReadEnumerator<K>(member, member.Key())]);
    } else {
      ReadJson(member, values[K(member.Key())]);
    }
  });
}

template <class T>
void WriteJson(JsonWriter& out, const std::optional<T>& value) {
  value ? WriteJson(out, *value) : out.Null();
}

template <class T>
void ReadJson(const JsonNode& in, std::optional<T>& value) {
  in.IsNull() ? value.reset() : ReadJson(in, value.emplace());
}

/// A shared object is stored by value, and is never null once read.
template <class T>
void WriteJson(JsonWriter& out, const std::shared_ptr<T>& value) {
  value ? WriteJson(out, *value) : out.Null();
}

template <class T>
void ReadJson(const JsonNode& in, std::shared_ptr<T>& value) {
  value = std::make_shared<T>();
  ReadJson(in, *value);
}

/// A field's name as its key is written, `"name":`, made once by the compiler.
template <class Field>
constexpr auto QUOTED_KEY = [] {
  constexpr std::string_view name = Field::name;
  std::array<char, name.size() + 3> key{'"'};
  std::ranges::copy(name, key.begin() + 1);
  key[name.size() + 1] = '"';
  key[name.size() + 2] = ':';
  return key;
}();

template <Record T>
void WriteJson(JsonWriter& out, const T& record) {
  using namespace boost::describe;
  out.Open('{');
  [&]<template <class...> class List, class... Fields>(List<Fields...>) {
    ((out.QuotedKey({QUOTED_KEY<Fields>.data(), QUOTED_KEY<Fields>.size()}),
      WriteJson(out, record.*Fields::pointer)),
     ...);
  }(describe_members<T, mod_any_access | mod_inherited>());
  out.Close('}');
}

void ReadJson(const JsonNode& in, Record auto& record) {
  in.ForEachMember([&](const JsonNode& member) {
    bool isKnown = false;
    ForEachField(record, [&](std::string_view name, auto& field) {
      if (name != member.Key()) return;
      ReadJson(member, field);
      isKnown = true;
    });
    if (!isKnown && in.IsStrict()) member.Fail("unknown member");
  });
}

template <class T>
std::string ToJson(const T& value, size_t expectedSize = 0) {
  JsonWriter out(expectedSize);
  WriteJson(out, value);
  return std::move(out).Take();
}

/// The same and its CRC-32, reckoned as it is written.
template <class T>
ChecksummedText ToChecksummedJson(const T& value, size_t expectedSize = 0) {
  JsonWriter out(expectedSize, true);
  WriteJson(out, value);
  return std::move(out).TakeChecksummed();
}

/// Throws RecordError. Types and ranges are checked here; what the values mean is the caller's to check.
template <class T>
T FromJson(std::string_view text, EJsonMode mode = EJsonMode::lenient) {
  T value{};
  JsonNode::Parse(text, mode, [&](const JsonNode& root) { ReadJson(root, value); });
  return value;
}

}  // namespace Chainkeep
