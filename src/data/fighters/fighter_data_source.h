#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "data/fighters/fighter_view_data.h"
#include "data/kinds/attack_obj_kind.h"
#include "data/kinds/fighter_kind.h"
#include "data/kinds/skill_kind.h"
#include "platform/storage/record.h"

namespace Chainkeep {

class FighterData;
class Random;

/// Cards have identity: a deck, a hand and a fighter on the field may all hold the same one.
using CardPtr = std::shared_ptr<FighterData>;

/// The player's level in each EFighterSkillReinforcement; `{}` is none at all.
using SkillReinforcements = std::array<int, static_cast<size_t>(EFighterSkillReinforcement::max)>;

/// The definition of one fighter kind, a row of the fighter table, and the only maker of new cards.
struct FighterDataSource {
  static constexpr int NEVER_UNLOCKED = 10000000;

  /// Where the NumberText offers choices, `random` picks one.
  /// Throws on a malformed text and on a level outside the level table.
  CardPtr MakeData(std::string_view numberText, int level, const SkillReinforcements& reinforcements,
                   Random& random) const;

  std::string Name() const;
  std::string Explanation() const;
  FighterViewData View() const { return {kind}; }
  int UnlockDungeon() const { return isPending ? NEVER_UNLOCKED : unlockDungeon; }
  bool IsWall() const { return kind == EFighterKind::wall0; }
  bool IsManaPod() const { return kind == EFighterKind::manaPod0 || kind == EFighterKind::manaPod1; }
  bool IsCardboard() const { return kind == EFighterKind::cardboard0; }

  EFighterKind kind = EFighterKind::none;
  EFighterSkillKind uniqueSkill = EFighterSkillKind::none;
  int skillLevel = 0;
  std::string numberStr;
  float hp = 0;  ///< At level 0, as is the offence.
  float offence = 0;
  float attackSpeed = 0;
  ERangeType rangeType = ERangeType::circle;
  float attackRange = 0;
  float attackRangeSub = 0;
  float speed = 0;
  float durability = 0;
  EAttackObjKind attackObjKind = EAttackObjKind::sword;
  float size = 0;
  EFighterSuit suit = EFighterSuit::none;
  int rarity = 0;
  bool isCannon = false;
  bool isDamagable = true;
  bool isScrambled = false;  ///< Both sides fight over it.
  bool isNoGacha = false;    ///< Never comes from a box, the store or a random deck.
  bool isPending = false;    ///< Held back from the game.
  int unlockDungeon = -1;    ///< The first dungeon in which it appears; -1 for none.
  float bashDistance = 0;
};
CHAINKEEP_RECORD(FighterDataSource, kind, uniqueSkill, skillLevel, numberStr, hp, offence, attackSpeed,
                 rangeType, attackRange, attackRangeSub, speed, durability, attackObjKind, size, suit, rarity,
                 isCannon, isDamagable, isScrambled, isNoGacha, isPending, unlockDungeon, bashDistance)

}  // namespace Chainkeep
