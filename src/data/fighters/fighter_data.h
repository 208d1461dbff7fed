#pragma once

#include <bitset>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data/fighters/battle_card.h"
#include "data/fighters/fighter_data_source.h"
#include "data/parameters/constants.h"

namespace Chainkeep {

struct SkillData;

/// One card: a fighter of a kind at a level, with its numbers, its common skills and the increases that
/// skills and combos add to its stats. Cards come from FighterDatabase::Create and are always held by
/// CardPtr.
class FighterData final : public IBattleCard, public std::enable_shared_from_this<FighterData> {
 public:
  /// "3/7" for {6, 2}, and "*" for any set with the joker in it.
  static std::string SortedNumberString(std::span<const int> numbers);
  static std::string CardNumberToString(int number);
  static int ConvertAttackRangeForView(float range) { return static_cast<int>(range * 100); }

  const std::vector<int>& Numbers() const override { return numbers; }
  CardPtr Data() override { return shared_from_this(); }

  float TotalHp() const { return hp + staticIncreaseHp + dynamicIncreaseHp; }
  float TotalOffence() const { return offence + staticIncreaseOffence + dynamicIncreaseOffence; }
  float TotalAttackRange() const {
    return attackRange + staticIncreaseAttackRange + dynamicIncreaseAttackRange;
  }
  float TotalAttackSpeed() const {
    return attackSpeed + staticIncreaseAttackSpeed + dynamicIncreaseAttackSpeed;
  }
  float TotalSpeed() const { return speed + staticIncreaseSpeed + dynamicIncreaseSpeed; }
  float TotalDurability() const { return durability; }
  float TotalBashDistance() const { return bashDistance; }
  bool IsFixed() const { return TotalSpeed() == 0; }

  /// The definition of its kind, looked up once.
  const FighterDataSource& Source() const { return source && source->kind == kind ? *source : FindSource(); }
  std::string Name() const { return Source().Name(); }
  std::string Explanation() const { return Source().Explanation(); }
  FighterViewData View() const { return {kind}; }
  EAttackObjKind AttackObjKind() const { return Source().attackObjKind; }
  EFighterSkillKind UniqueSkill() const { return Source().uniqueSkill; }
  const SkillData& UniqueSkillData() const;
  int SkillLevel() const { return Source().skillLevel; }
  ERangeType RangeType() const { return Source().rangeType; }
  EFighterSuit Suit() const { return Source().suit; }
  int Rarity() const { return Source().rarity; }
  float BaseHp() const { return Source().hp; }
  float BaseOffence() const { return Source().offence; }
  float BaseSpeed() const { return Source().speed; }
  bool IsCannon() const { return Source().isCannon; }
  bool IsDamagable() const { return Source().isDamagable; }
  bool IsScrambled() const { return Source().isScrambled; }
  bool IsWall() const { return Source().IsWall(); }
  bool IsManaPod() const { return Source().IsManaPod(); }
  bool IsCardboard() const { return Source().IsCardboard(); }

  /// Fills the first empty slot. With none left the oldest skill is pushed out, and the result is false.
  bool AddCommonSkill(EFighterSkillKind skill);
  /// With the chance Parameters::addCommonSkillRate.
  void AddRandomCommonSkill(Random& random, int minRarity);
  /// Works out the static increases afresh.
  void ApplyIncreasingByCommonSkill();
  bool HasSkill(EFighterSkillKind skill) const;
  int GetNumSkillSlot() const { return static_cast<int>(commonSkills.size()); }
  int GetNumSkill() const;
  bool IsFullSkillSlots() const { return !HasSkill(EFighterSkillKind::none); }

  /// False, with nothing changed, if the card has two numbers already.
  bool AddNumber(int number);
  bool IsFullNumbered() const { return numbers.size() >= MAX_NUMBERS_PER_UNIT; }
  bool IsJoker() const;
  std::string GetNumberString() const { return SortedNumberString(numbers); }

  /// A new card like this one, without dynamic increases.
  CardPtr Copy() const;
  /// Becomes like the other card, but keeps its own dynamic increases.
  void CopyFrom(const FighterData& other);
  std::string ToString() const;

  std::vector<int> numbers;  ///< One or two of 0..9, or JOKER_NUMBER.
  float hp = 0;
  float offence = 0;
  float attackSpeed = 0;     ///< In percent of the base rate.
  float attackRange = 0;     ///< A circle's radius or half a rectangle's length, in world units.
  float attackRangeSub = 0;  ///< Half a rectangle's width.
  float speed = 0;
  float durability = 0;  ///< Hits taken before it is knocked back.
  float bashDistance = 0;
  int level = 0;
  EFighterKind kind = EFighterKind::none;
  std::vector<EFighterSkillKind> commonSkills;  ///< `none` is an empty slot.
  SkillReinforcements commonSkillReinforcements{};
  float size = 0;
  std::bitset<32> buff;  ///< Battle flags; never stored.

  // Rewritten in battle, by combos.
  float dynamicIncreaseOffence = 0;
  float dynamicIncreaseHp = 0;
  float dynamicIncreaseAttackRange = 0;
  float dynamicIncreaseAttackSpeed = 0;
  float dynamicIncreaseSpeed = 0;

  // From the common skills.
  float staticIncreaseOffence = 0;
  float staticIncreaseHp = 0;
  float staticIncreaseAttackRange = 0;
  float staticIncreaseSpeed = 0;
  float staticIncreaseAttackSpeed = 0;

 private:
  const FighterDataSource& FindSource() const;

  mutable const FighterDataSource* source = nullptr;
};
CHAINKEEP_RECORD(FighterData, numbers, hp, offence, attackSpeed, attackRange, attackRangeSub, speed,
                 durability, bashDistance, level, kind, commonSkills, commonSkillReinforcements, size,
                 dynamicIncreaseOffence, dynamicIncreaseHp, dynamicIncreaseAttackRange,
                 dynamicIncreaseAttackSpeed, dynamicIncreaseSpeed, staticIncreaseOffence, staticIncreaseHp,
                 staticIncreaseAttackRange, staticIncreaseSpeed, staticIncreaseAttackSpeed)

}  // namespace Chainkeep
