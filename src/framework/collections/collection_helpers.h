#pragma once

#include <algorithm>
#include <optional>
#include <ranges>

#include "platform/core/log.h"

namespace Chainkeep::Tova {

namespace CollectionExtension {

/// The index of the first element greater than `value`, or the length if there is none.
template <std::ranges::forward_range List, class T>
int GetMaxLessIndex(const List& list, const T& value) {
  const auto greater = std::ranges::find_if(list, [&](const auto& element) { return value < element; });
  return static_cast<int>(std::ranges::distance(std::ranges::begin(list), greater));
}

}  // namespace CollectionExtension

namespace FindIndexExtension {

/// The index of the first element that satisfies `predicate`, or -1.
template <std::ranges::forward_range List, class Predicate>
int FindIndex(const List& list, Predicate predicate) {
  const auto found = std::ranges::find_if(list, predicate);
  if (found == std::ranges::end(list)) return -1;
  return static_cast<int>(std::ranges::distance(std::ranges::begin(list), found));
}

}  // namespace FindIndexExtension

/// Logging that fits inside an expression.
namespace PrintExtension {

template <class T>
T print(T value) {
  Log::Info("{}", value);
  return value;
}

/// A view of the list that logs each element as it is read.
template <std::ranges::forward_range List>
auto PrintAll(const List& list) {
  if (std::ranges::empty(list)) Log::Info("何も入ってないよ");
  return list | std::views::transform([](const auto& element) { return print(element); });
}

/// The same for a list that may be absent.
template <std::ranges::forward_range List>
auto PrintAll(const List* list) {
  if (list) return std::optional(PrintAll(*list));
  Log::Info("null");
  return std::optional<decltype(PrintAll(*list))>();
}

}  // namespace PrintExtension
}  // namespace Chainkeep::Tova
