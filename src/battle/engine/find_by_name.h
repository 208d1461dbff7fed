#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace Chainkeep {

/// The first row of a table that has this `name`, or null.
template <class Row>
const Row* FindByName(const std::vector<Row>& rows, std::string_view name) {
  const auto found = std::ranges::find(rows, name, &Row::name);
  return found == rows.end() ? nullptr : &*found;
}

/// The same for a name that must exist. `what` words the exception, as in "enemy".
template <class Row>
const Row& GetByName(const std::vector<Row>& rows, std::string_view name, std::string_view what) {
  if (const Row* row = FindByName(rows, name)) return *row;
  throw std::out_of_range("There is no " + std::string(what) + " \"" + std::string(name) + "\"");
}

}  // namespace Chainkeep
