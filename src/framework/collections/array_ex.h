#pragma once

#include <ranges>
#include <stdexcept>

namespace Chainkeep::Tova {

enum class SquareDirection { Row, Column };

/// Live views of a two-dimensional array, held as rows of equal length (`array.at(row).at(column)`). They
/// copy nothing, write through, and check every index.
namespace ArrayEx {

template <class Array>
int RowCount(const Array& array) {
  return static_cast<int>(array.size());
}

template <class Array>
int ColumnCount(const Array& array) {
  return array.empty() ? 0 : static_cast<int>(array.front().size());
}

/// One row's elements.
template <class Array>
auto Rows(Array& array, int rowIndex) {
  if (rowIndex < 0 || rowIndex >= RowCount(array)) throw std::out_of_range("no such row");
  return std::views::iota(0, ColumnCount(array)) |
         std::views::transform(
             [&array, rowIndex](int column) -> auto& { return array.at(rowIndex).at(column); });
}

/// One column's elements.
template <class Array>
auto Cols(Array& array, int colIndex) {
  if (colIndex < 0 || colIndex >= ColumnCount(array)) throw std::out_of_range("no such column");
  return std::views::iota(0, RowCount(array)) |
         std::views::transform([&array, colIndex](int row) -> auto& { return array.at(row).at(colIndex); });
}

template <class Array>
auto Rows(Array& array) {
  return std::views::iota(0, RowCount(array)) |
         std::views::transform([&array](int i) { return Rows(array, i); });
}

template <class Array>
auto Cols(Array& array) {
  return std::views::iota(0, ColumnCount(array)) |
         std::views::transform([&array](int i) { return Cols(array, i); });
}

/// Every element, row after row or column after column.
template <class Array>
auto Flatten(Array& array, SquareDirection direction) {
  const int rows = RowCount(array), columns = ColumnCount(array);
  return std::views::iota(0, rows * columns) | std::views::transform([=, &array](int i) -> auto& {
           return direction == SquareDirection::Row ? array.at(i / columns).at(i % columns)
                                                    : array.at(i % rows).at(i / rows);
         });
}

}  // namespace ArrayEx
}  // namespace Chainkeep::Tova
