/*
 * Parses CSV text into rows of string cells that remember their file and line. Sheet::Parse has a
 * CsvReader cut one row after another off the front of the text and keeps those that have cells.
 * Mistakes are thrown as ContentError with that place in front.
 */
#include "content/sheet.h"

#include <algorithm>

#include "platform/storage/split.h"

namespace Chainkeep::Content {
namespace {

constexpr std::string_view BLANKS = " \t\r";
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Takes rows off the front of a CSV text.
class CsvReader {
 public:
  // Both views must outlive the reader. A byte order mark left in place would become part of the
  // first cell.
  CsvReader(std::string_view text, std::string_view name) : text(text), name(name) {
    if (text.starts_with(BYTE_ORDER_MARK)) this->text.remove_prefix(BYTE_ORDER_MARK.size());
  }

  bool IsDone() const { return text.empty(); }

  Row TakeRow() {
    Row row{.place = fmt::format("{}:{}", name, line++)};
    // The rest of a comment line is dropped but not its line break, so it is then read as a blank
    // row and still counted.
    if (Take('#')) TakeUntil("\n");
    // The length up to the last cell that is quoted or not empty: a,,"",, has five cells and keeps
    // three.
    size_t used = 0;
    do {
      SkipBlanks();
      const bool isQuoted = Take('"');
      row.cells.push_back(isQuoted ? TakeQuoted(row) : TakePlain());
      if (isQuoted || !row.cells.back().empty()) used = row.Size();
    } while (Take(','));
    // A plain cell stops only at a comma, a line break or the end, so anything else here follows a
    // quoted one.
    if (!Take('\n') && !IsDone()) row.Fail("has text after a closing quote");
    row.cells.resize(used);
    return row;
  }

 private:
  bool Take(char c) {
    if (!text.starts_with(c)) return false;
    text.remove_prefix(1);
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
  }

  void SkipBlanks() { text.remove_prefix(std::min(text.size(), text.find_first_not_of(BLANKS))); }

  std::string TakePlain() {
    const std::string_view cell = TakeUntil(",\n");
    // For an empty cell the search gives npos, and npos + 1 wraps to 0.
    return std::string(cell.substr(0, cell.find_last_not_of(BLANKS) + 1));
  }

  std::string TakeQuoted(const Row& row) {
    std::string cell;
    // Each round takes the text up to a quote and adds that quote; another one right behind it
    // means a literal quote, so the loop goes on. "a""b" collects a"b" and loses the last quote
    // below.
    do {
      cell.append(TakeUntil("\"")).push_back('"');
      if (!Take('"')) row.Fail("has a quote that is never closed");
    } while (Take('"'));
    cell.pop_back();
    // Keeps the places of later rows right after a cell that spans lines.
    line += std::ranges::count(cell, '\n');
    SkipBlanks();
    return cell;
  }

  std::string_view text;
  std::string_view name;
  size_t line = 1;
};

}  // namespace

Row Row::SplitCell(size_t column, char separator) const {
  const auto cell = Get<std::string>(column);
  return {cell.empty() ? std::vector<std::string>() : Split(cell, separator), place};
}

void Row::Fail(std::string_view reason) const { throw ContentError(fmt::format("{}: {}", place, reason)); }

Sheet Sheet::Parse(std::string_view text, std::string name) {
  Sheet sheet{std::move(name)};
  for (CsvReader reader(text, sheet.name); !reader.IsDone();) {
    if (Row row = reader.TakeRow(); row.Size() > 0) sheet.rows.push_back(std::move(row));
  }
  return sheet;
}

const Row& Sheet::operator[](size_t index) const {
  if (index >= rows.size()) throw ContentError(fmt::format("{}: needs at least {} rows", name, index + 1));
  return rows[index];
}

}  // namespace Chainkeep::Content
