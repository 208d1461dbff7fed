/*
 * Reads the daily quests and the achievements from two sheets of the same layout and checks both
 * with the same code. FromRow turns a row into a quest and looks up its class name in QuestKinds,
 * which decides whether goals are read and in which sheet the quest belongs. CheckQuests then
 * works in both directions: each row must suit its sheet, and each kind meant for the sheet must
 * have a row. The flag isDaily tells it which of the two sheets it has.
 */
#include "content/table_rule.h"
#include "framework/collections/collection_helpers.h"
#include "home/quests/quest_database.h"
#include "home/quests/quest_kinds.h"

namespace Chainkeep::Content {
namespace {

const std::string DAILY_SHEET = "tables/daily_quests.csv";
const std::string ACHIEVEMENT_SHEET = "tables/achievement_quests.csv";

/// The column of a parameter's value. The parameters are pairs of a name and a value, from the fourth cell
/// on.
std::optional<size_t> FindParameter(const Row& row, std::string_view name) {
  // Steps over pairs, so a value that happens to equal a name is not taken for one. A name without
  // a value is ignored: with 6 cells, the pair at 3 and 4 is looked at, but the lone cell 5 is
  // not.
  for (size_t column = 3; column + 1 < row.Size(); column += 2) {
    if (row.cells[column] == name) return column + 1;
  }
  return std::nullopt;
}

size_t Parameter(const Row& row, std::string_view name) {
  const std::optional<size_t> column = FindParameter(row, name);
  // The line after this reads the optional, so it relies on Fail not returning.
  if (!column) row.Fail(fmt::format("lacks the parameter \"{}\"", name));
  return *column;
}

/// The number after the first cell that speaks of both a reward and that currency; 0 without one.
int Reward(const Row& row, std::string_view currency) {
  // Looks through all the cells and not only the names of the pairs. A cell "報酬ダイヤ" followed by
  // "50" gives 50 for "ダイヤ".
  const int label = Tova::FindIndexExtension::FindIndex(row.cells, [&](const std::string& cell) {
    return cell.find("報酬") != std::string::npos && cell.find(currency) != std::string::npos;
  });
  return label < 0 ? 0 : row.Get<int>(label + 1);
}

QuestData FromRow(const Row& row) {
  QuestData quest{.className = row.Get<std::string>(0),
                  .description = row.Get<std::string>(1),
                  .icon = row.Get<std::string>(Parameter(row, "icon")),
                  .rewardDiamonds = Reward(row, "ダイヤ"),
                  .rewardGolds = Reward(row, "ゴールド")};
  const QuestKind* kind = QuestKinds::Find(quest.className);
  if (!kind) row.Fail(fmt::format("\"{}\" is no kind of quest", quest.className));
  // Only quests of type loops have goals, and the kind says which parameter holds them. For the
  // others, targets stays empty, which CheckQuests accepts.
  if (kind->type == EQuestType::loops)
    quest.targets = row.SplitCell(Parameter(row, kind->goalParameter)).List<int>();
  return quest;
}

std::vector<QuestData> ReadQuests(const Sheet& sheet) {
  std::vector<QuestData> quests;
  std::ranges::transform(sheet.rows, std::back_inserter(quests), FromRow);
  return quests;
}

void CheckQuests(const std::vector<QuestData>& quests, const Checker& sheet, bool isDaily) {
  for (const QuestData& quest : quests) {
    sheet.Unique(quest.className);
    const Checker row = sheet.In(quest.className);
    row.Text(quest.description);
    row.Sprite(quest.icon);
    row.Require(quest.rewardDiamonds >= 0 && quest.rewardGolds >= 0, "has a negative reward");

    // Read without a null test, because FromRow has already refused any class name that QuestKinds
    // does not know.
    const EQuestType type = QuestKinds::Find(quest.className)->type;
    row.Require(type != EQuestType::empty,
                "is a placeholder for trying out a table, and pays at every start");
    // Placeholders are let through here, as the rule above has already reported them.
    row.Require(type == EQuestType::empty || (type == EQuestType::daily) == isDaily,
                "belongs in the other table");
    const std::vector<int>& goals = quest.targets;
    row.Require(type != EQuestType::loops || (!goals.empty() && goals.front() > 0), "needs a positive goal");
    // Looks for a neighbour that does not grow: 5, 10, 20 passes, while 5, 10, 10 fails. As the
    // first goal must be positive, the later ones then are too.
    row.Require(std::ranges::adjacent_find(goals, std::greater_equal()) == goals.end(),
                "needs ascending goals");
  }
  // The other direction: finds the kinds of this sheet's type that no row mentions, which the loop
  // over the quests cannot notice.
  for (const QuestKind& kind : QuestKinds::ALL) {
    if (kind.type == EQuestType::empty || (kind.type == EQuestType::daily) != isDaily) continue;
    sheet.Require(std::ranges::count(quests, kind.className, &QuestData::className) > 0,
                  fmt::format("needs a row for \"{}\", or it is never given", kind.className));
  }
}

DailyQuestDatabase ImportDaily(const Sources& sources) {
  return {.candidates = ReadQuests(sources.ReadSheet(DAILY_SHEET))};
}

void CheckDaily(const DailyQuestDatabase& database, const Checker& check) {
  // Counts the rows of the whole sheet, since the quests of a day come from these candidates.
  check.In(DAILY_SHEET)
      .Require(database.candidates.size() >= NUM_DAILY_QUESTS, "has too few quests for a day");
  CheckQuests(database.candidates, check.In(DAILY_SHEET), true);
}

AchievementQuestDatabase ImportAchievements(const Sources& sources) {
  return {.data = ReadQuests(sources.ReadSheet(ACHIEVEMENT_SHEET))};
}

void CheckAchievements(const AchievementQuestDatabase& database, const Checker& check) {
  CheckQuests(database.data, check.In(ACHIEVEMENT_SHEET), false);
}

const TableRule DAILY_RULE(ImportDaily, CheckDaily);
const TableRule ACHIEVEMENT_RULE(ImportAchievements, CheckAchievements);

}  // namespace
}  // namespace Chainkeep::Content
