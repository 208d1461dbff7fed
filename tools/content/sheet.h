#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "platform/storage/parse_number.h"
#include "platform/storage/record_json.h"

namespace Chainkeep::Content {

/// A mistake in a source file. The message begins with the file and the row.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One row of a sheet. Asking for a cell that is missing, or is not of the type asked for, throws
/// ContentError.
struct Row {
  size_t Size() const { return cells.size(); }

  /// As a text, a number, a flag (1, or 0 or empty) or an enumerator's name in any letter case.
  template <class T>
  T Get(size_t column) const;

  /// The cells from `first` on.
  template <class T>
  std::vector<T> List(size_t first = 0) const {
    std::vector<T> values;
    for (size_t column = first; column < Size(); ++column) values.push_back(Get<T>(column));
    return values;
  }

  /// Fills the array from a row of exactly its length.
  template <class T, size_t N>
  void ReadInto(std::array<T, N>& values) const {
    if (Size() != N) Fail(fmt::format("has {} cells, not {}", Size(), N));
    std::ranges::copy(List<T>(), values.begin());
  }

  /// A cell that holds several values, as a row of its own; an empty cell gives an empty row.
  Row SplitCell(size_t column, char separator = ',') const;
  [[noreturn]] void Fail(std::string_view reason) const;

  std::vector<std::string> cells;
  std::string place;  ///< Such as "tables/decks.csv:12".

 private:
  template <class T>
  T Expect(std::optional<T> value, size_t column, std::string_view what) const {
    if (!value) Fail(fmt::format("\"{}\" is not {}", cells[column], what));
    return *value;
  }
};

template <class T>
T Row::Get(size_t column) const {
  if (column >= Size()) Fail(fmt::format("lacks cell {}", column + 1));
  const std::string& cell = cells[column];
  if constexpr (std::is_same_v<T, std::string>) {
    return cell;
  } else if constexpr (std::is_same_v<T, bool>) {
    if (cell != "1" && cell != "0" && !cell.empty()) Fail(fmt::format("\"{}\" is not 1 or 0", cell));
    return cell == "1";
  } else if constexpr (std::is_enum_v<T>) {
    return Expect(ParseEnum<T>(cell, ELetterCase::ignored), column, "a known name");
  } else {
    return Expect(ParseNumber<T>(cell), column, std::is_integral_v<T> ? "a whole number" : "a number");
  }
}

/// The rows of a CSV file. Blank lines and lines that begin with # are no rows. Spaces around a cell are
/// dropped, so that columns can be aligned, and so are the empty cells at the end of a row; quotes keep both.
struct Sheet {
  static Sheet Parse(std::string_view text, std::string name);

  /// Throws ContentError if there is no such row.
  const Row& operator[](size_t index) const;
  std::span<const Row> RowsAfterHeader() const { return std::span(rows).subspan(rows.empty() ? 0 : 1); }

  /// One record for each row after the first, which names the field of each column. An empty cell leaves its
  /// field's default, a list's values are separated by spaces, and a column named in (parentheses) is
  /// skipped.
  template <Record T>
  std::vector<T> Records() const;

  std::string name;
  std::vector<Row> rows;
};

template <class T>
concept CellValue = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class T>
bool ReadCell(const Row& row, size_t column, T& field) {
  if constexpr (CellValue<T>) field = row.Get<T>(column);
  return CellValue<T>;
}

template <CellValue T>
bool ReadCell(const Row& row, size_t column, std::vector<T>& field) {
  field = row.SplitCell(column, ' ').List<T>();
  return true;
}

template <Record T>
std::vector<T> Sheet::Records() const {
  std::vector<T> records;
  for (const Row& row : RowsAfterHeader()) {
    T& record = records.emplace_back();
    if (row.Size() > rows[0].Size()) row.Fail("has more cells than the header");
    for (size_t column = 0; column < row.Size(); ++column) {
      const std::string& heading = rows[0].cells[column];
      bool isDone = row.cells[column].empty() || heading.starts_with('(');
      ForEachField(record, [&](std::string_view name, auto& field) {
        if (!isDone && name == heading) isDone = ReadCell(row, column, field);
      });
      if (!isDone) rows[0].Fail(fmt::format("no field can take the column \"{}\"", heading));
    }
  }
  return records;
}

}  // namespace Chainkeep::Content
