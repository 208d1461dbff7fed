#pragma once

#include <functional>
#include <map>

namespace Chainkeep {

/// A chain of modifiers that skills and lessons hang on a value. They apply in the order they were added.
template <class T>
class ParameterFilter {
 public:
  using Id = int;

  Id Add(std::function<T(T)> filter) {
    filters.emplace(nextId, std::move(filter));
    return nextId++;
  }
  void Remove(Id id) { filters.erase(id); }
  size_t FilterCount() const { return filters.size(); }

  T Calc(T value) const {
    for (const auto& [id, filter] : filters) value = filter(value);
    return value;
  }

 private:
  std::map<Id, std::function<T(T)>> filters;
  Id nextId = 0;
};

}  // namespace Chainkeep
