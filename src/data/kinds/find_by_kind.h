#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/storage/enum_name.h"

namespace Chainkeep {

/// The first row of a table that has this `kind`, or null.
template <class Row>
const Row* FindByKind(const std::vector<Row>& rows, decltype(Row::kind) kind) {
  const auto found = std::ranges::find(rows, kind, &Row::kind);
  return found == rows.end() ? nullptr : &*found;
}

/// The same for a kind that the content checks vouch for. Throws std::out_of_range if it is missing after
/// all.
template <class Row>
const Row& GetByKind(const std::vector<Row>& rows, decltype(Row::kind) kind) {
  if (const Row* row = FindByKind(rows, kind)) return *row;
  throw std::out_of_range("No row for the kind " + EnumName(kind));
}

}  // namespace Chainkeep
