#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/checker.h"
#include "content/sources.h"
#include "framework/core/table.h"

namespace Chainkeep::Content {

/// How one table is made and checked. Each file in tables/ defines one as a constant, and that enlists it.
class TableRule {
 public:
  /// An import sees only the sources. A check runs once all tables are baked, on the table as the game loads
  /// it, and may load any other.
  template <class Table>
  TableRule(Table (*import)(const Sources&), void (*check)(const Table&, const Checker&))
      : name(Table::TABLE_NAME),
        bake([import](const Sources& sources) { return ToJson(import(sources)); }),
        check([check](const Checker& checker) { check(Tova::LoadTable<Table>(), checker); }) {
    All().push_back(this);
  }

  /// Bakes every table into the current world's content folder and checks it. Returns the mistakes found.
  static std::vector<std::string> BakeAll(const Sources& sources);

 private:
  static std::vector<const TableRule*>& All();

  std::string_view name;
  std::function<std::string(const Sources&)> bake;
  std::function<void(const Checker&)> check;
};

}  // namespace Chainkeep::Content
