/*
 * Gives a player who skips the tutorial its results: the first dungeon and soul tutorials are
 * marked finished, two boxes are paid out and two fighters levelled up. Saving is left to the
 * caller.
 */
#include "home/entry/tutorial_skip.h"

#include "collection/boxes/treasure_box_database.h"
#include "collection/fighters/level_up_rules.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"

namespace Chainkeep {
namespace {

void GrantBox(std::span<const TreasureCards> contents) {
  SaveMainData& data = SaveData::Data();
  const TreasureBoxData& box = TreasureBoxDatabase::Instance().Get(ETreasureBox::normal);
  data.Golds().AddFree(box.baseGold);
  data.Diamonds().AddFree(box.diamonds);
  for (const auto [kind, count] : contents) {
    // Slots without a fighter are passed over before a record is looked up for them.
    if (kind == EFighterKind::none) continue;
    FighterLevelData& record = data.FighterLevel(kind);
    record.AddCards(count);
    record.isNew = false;
  }
}

}  // namespace

void GrantTutorialRewards() {
  SaveData::Instance().SetFirstDungeonTutorialFinished();
  SaveData::Instance().SetSoulTutorialsFinished();

  SaveMainData& data = SaveData::Data();
  GrantBox(Parameters::Instance().firstTreasure);
  GrantBox(Parameters::Instance().secondTreasure);
  // Assigned rather than added, to match the two boxes granted above.
  data.OpeningCardBoxCount() = 2;
  for (const EFighterKind kind : {EFighterKind::heavyWarrior0, EFighterKind::horse0})
    ApplyLevelUp(data.FighterLevel(kind));
}

}  // namespace Chainkeep
