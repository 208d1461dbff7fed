/*
 * Looks up fighter definitions, makes cards from them and picks kinds for boxes. The Create
 * overloads form a chain: each fills in what its caller left out, be it the generator, the level
 * and reinforcements or the number text, and the last one calls MakeData on the definition. The
 * selection methods filter by rarity and by flags, and two of them also by the player's progress.
 */
#include "data/fighters/fighter_database.h"

#include "data/kinds/find_by_kind.h"
#include "data/save/save_data.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/table.h"

namespace Chainkeep {

FighterDatabase FighterDatabase::Load() { return Tova::LoadTable<FighterDatabase>(); }

const FighterDataSource* FighterDatabase::Find(EFighterKind kind) const { return FindByKind(fighters, kind); }

const FighterDataSource* FighterDatabase::FindByName(std::string_view displayName) const {
  // This compares localized names, so the result depends on the current texts. If two kinds share
  // a name, the first in the table wins.
  const auto found = std::ranges::find(fighters, displayName, &FighterDataSource::Name);
  return found == fighters.end() ? nullptr : &*found;
}

const FighterDataSource& FighterDatabase::Get(EFighterKind kind) const { return GetByKind(fighters, kind); }

CardPtr FighterDatabase::Create(EFighterKind kind) const {
  Random random = Random::Fresh();
  return Create(kind, random);
}

CardPtr FighterDatabase::Create(EFighterKind kind, Random& random) const {
  SaveMainData& save = SaveData::Data();
  // The card takes the saved level and reinforcements as they are now and does not follow later
  // upgrades.
  return Create(kind, save.FighterLevel(kind).level, save.CommonSkillReinforcements(), random);
}

CardPtr FighterDatabase::Create(EFighterKind kind, int level,
                                const SkillReinforcements& reinforcements) const {
  return Create(kind, Get(kind).numberStr, level, reinforcements);
}

CardPtr FighterDatabase::Create(EFighterKind kind, int level, const SkillReinforcements& reinforcements,
                                Random& random) const {
  return Create(kind, Get(kind).numberStr, level, reinforcements, random);
}

CardPtr FighterDatabase::Create(EFighterKind kind, std::string_view numberText, int level,
                                const SkillReinforcements& reinforcements) const {
  Random random = Random::Fresh();
  return Create(kind, numberText, level, reinforcements, random);
}

CardPtr FighterDatabase::Create(EFighterKind kind, std::string_view numberText, int level,
                                const SkillReinforcements& reinforcements, Random& random) const {
  return Get(kind).MakeData(numberText, level, reinforcements, random);
}

std::vector<EFighterKind> FighterDatabase::FindRarityFighters(std::span<const EFighterKind> kinds, int rarity,
                                                              bool compromise) const {
  std::vector<EFighterKind> found;
  for (const EFighterKind kind : kinds) {
    const FighterDataSource& fighter = Get(kind);
    // Order and repeats in kinds carry over, so a kind listed twice is twice as likely in an even
    // draw from the result.
    if (fighter.rarity == rarity && !fighter.isNoGacha && !fighter.isCannon) found.push_back(kind);
  }
  // Each step down searches the same kinds again: asked for rarity 3 with only rarity 1 present,
  // it tries 2 and then 1. The result can still be empty once rarity 0 has failed.
  return found.empty() && compromise && rarity > 0 ? FindRarityFighters(kinds, rarity - 1, true) : found;
}

std::vector<EFighterKind> FighterDatabase::FindAcquiredRarityFightersWithoutCannon(
    std::span<const EFighterKind> candidates, std::span<const FighterLevelData> levels, int rarity,
    bool compromise) const {
  std::vector<EFighterKind> owned;
  for (const EFighterKind kind : candidates) {
    // Levels are indexed by the kind's enum value without a bounds check, so the span must reach
    // the highest candidate.
    if (levels[static_cast<size_t>(kind)].IsAcquired()) owned.push_back(kind);
  }
  // Filtering by ownership comes first, so that compromise steps down when the player owns no kind
  // of that rarity, even if the candidates include one.
  return FindRarityFighters(owned, rarity, compromise);
}

bool FighterDatabase::IsUnlocked(EFighterKind kind) const {
  // The dungeon after the last achieved one counts as reached: with 4 achieved, a kind of dungeon
  // 5 is unlocked and one of dungeon 6 is not. Pending kinds report NEVER_UNLOCKED and so stay
  // locked.
  return SaveData::Data().AchievedDungeon() + 1 >= Get(kind).UnlockDungeon();
}

EFighterKind FighterDatabase::GetRandomUnlockedGachaFighter(int rarity) const {
  std::vector<EFighterKind> kinds;
  for (const FighterDataSource& fighter : fighters) {
    // Unlike FindRarityFighters, this lets cannons through.
    if (fighter.rarity == rarity && !fighter.isNoGacha && IsUnlocked(fighter.kind)) {
      kinds.push_back(fighter.kind);
    }
  }
  // Callers must check for `max` before passing the result to Get, which throws for it. The draw
  // uses the global generator, so a caller's own seed has no influence on it.
  return kinds.empty() ? EFighterKind::max : Tova::CollectionExtension::Random(kinds, Random::Global());
}

}  // namespace Chainkeep
