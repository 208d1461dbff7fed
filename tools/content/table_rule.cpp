/*
 * Holds the list of table rules and runs it in two passes, baking and then checking, with failures
 * collected as messages.
 */
#include "content/table_rule.h"

#include "common/files.h"

namespace Chainkeep::Content {

std::vector<const TableRule*>& TableRule::All() {
  // Created on the first call, so the list is ready even for a caller that runs during static
  // initialization.
  static std::vector<const TableRule*> rules;
  return rules;
}

std::vector<std::string> TableRule::BakeAll(const Sources& sources) {
  std::vector<std::string> errors;
  const auto forEachRule = [&](const std::function<void(const TableRule&)>& step) {
    for (const TableRule* rule : All()) {
      try {
        step(*rule);
      } catch (const ContentError& error) {
        // This message already names its file; other exceptions get the table's name.
        errors.emplace_back(error.what());
      } catch (const std::exception& error) {
        errors.push_back(fmt::format("the table {}: {}", rule->name, error.what()));
      }
    }
  };
  forEachRule([&](const TableRule& rule) {
    const std::filesystem::path path = Tova::TablePath(rule.name);
    create_directories(path.parent_path());
    Tools::WriteFile(path, rule.bake(sources));
  });
  // Checks look things up in other tables too, so they wait until every table is baked.
  if (errors.empty()) forEachRule([&](const TableRule& rule) { rule.check(Checker(errors, "")); });
  return errors;
}

}  // namespace Chainkeep::Content
