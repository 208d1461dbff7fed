/*
 * Draws a card box's gold, diamonds and cards from its table row and the player's progress, and
 * adds them to the save record on request. The constructor only reads the record; Grant changes
 * it, including the count of opened boxes that decides whether the next box has fixed cards.
 */
#include "collection/boxes/treasure_box.h"

#include "collection/boxes/treasure_box_database.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "platform/core/random.h"

namespace Chainkeep {
namespace {

TreasureBoxItem DrawLine(const TreasureBoxData& row, int rarity, int achievedDungeon) {
  const EFighterKind kind = FighterDatabase::Instance().GetRandomUnlockedGachaFighter(rarity);
  const int count = row.NumCards(rarity, achievedDungeon);
  // Only the rarest line can miss. With a rate of 0.25, a value of 0.6 misses and 0.1 doesn't.
  const bool isMissed = rarity == MAX_RARITY - 1 && Random::Global().Value() > row.rateLegend;
  if (kind == EFighterKind::max || count <= 0) return {};
  return {isMissed ? EFighterKind::none : kind, count};
}

TreasureBox::Lines FixedLines(std::span<const TreasureCards> pairs) {
  TreasureBox::Lines lines;
  // Stops at the shorter list: lines without a pair stay empty, and surplus pairs are dropped.
  for (size_t i = 0; i < std::min(lines.size(), pairs.size()); ++i)
    lines[i] = {pairs[i].kind, pairs[i].count};
  return lines;
}

}  // namespace

TreasureBoxItem::TreasureBoxItem(EFighterKind kind, int quantity)
    : fighterKind(kind),
      quantity(quantity),
      isNew(!IsEmpty() && !SaveData::Data().FighterLevel(kind).IsAcquired()) {}

TreasureBox::TreasureBox(ETreasureBox boxKind) : kind(boxKind) {
  SaveMainData& save = SaveData::Data();
  const TreasureBoxData& row = TreasureBoxDatabase::Instance().Get(kind);
  // Before any dungeon the index is -1: a base of 100 with an increase of 20 gives 80.
  gold = row.Gold(save.AchievedDungeon());
  diamond = row.diamonds;
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity)
    cards[rarity] = DrawLine(row, rarity, save.AchievedDungeon());

  // Replaces the drawn cards only; gold and diamonds still come from the row.
  if (save.OpeningCardBoxCount() == 0) cards = FixedLines(Parameters::Instance().firstTreasure);
  if (save.OpeningCardBoxCount() == 1) cards = FixedLines(Parameters::Instance().secondTreasure);
}

void TreasureBox::Grant() const {
  SaveMainData& save = SaveData::Data();
  save.Golds().AddFree(gold);
  save.Diamonds().AddFree(diamond);
  ++save.OpeningCardBoxCount();
  for (const TreasureBoxItem& line : cards) {
    if (!line.IsEmpty()) save.FighterLevel(line.fighterKind).AddCards(line.quantity);
  }
}

}  // namespace Chainkeep
