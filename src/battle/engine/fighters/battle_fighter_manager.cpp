/*
 * Owns the fighters and drives each battle step: both leaders update, targets are chosen, fighters
 * act, attack objects hit, and the dead are removed. The private detection methods choose what a
 * marching or attacking fighter goes for and switch it between the two. The queries all scan the
 * same list in order of birth, so they share its tie-breaking rule.
 */
#include "battle/engine/fighters/battle_fighter_manager.h"

#include "battle/engine/battle.h"
#include "battle/engine/fighters/scrambled_battle_fighter.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

using FighterList = std::vector<std::unique_ptr<BattleFighter>>;

// Calls the predicate once per fighter and stops at the first match; Find relies on this, because
// its predicate counts.
BattleFighter* FirstOf(const FighterList& fighters, auto matches) {
  for (const auto& fighter : fighters) {
    if (matches(*fighter)) return fighter.get();
  }
  return nullptr;
}

/// The first of those that match with the least measure.
BattleFighter* LeastOf(const FighterList& fighters, auto matches, auto measure) {
  BattleFighter* least = nullptr;
  for (const auto& fighter : fighters) {
    // The strict comparison keeps the earlier fighter when two measure the same.
    if (matches(*fighter) && (!least || measure(*fighter) < measure(*least))) least = fighter.get();
  }
  return least;
}

// Only depth along z counts, so two fighters on different lanes can be equally far.
float DistanceToFortress(const BattleFighter& fighter, ETeam team) {
  return std::abs(fighter.Position().z - Field::FortressPos(team).z);
}

bool IsInAction(const BattleFighter& fighter) { return fighter.IsMarching() || fighter.IsAttacking(); }

}  // namespace

// Set is virtual, so it runs here, after construction, to reach the box's override. The list owns
// the fighter before the signal goes out, so subscribers find it already listed and set up. The
// returned reference survives growth of the list, which holds pointers.
BattleFighter& BattleFighterManager::Birth(CardPtr card, Vec3 pos, ETeam team, int line, int combo) {
  BattleFighter& fighter = *fighters.emplace_back(
      card->IsScrambled() ? std::make_unique<ScrambledBattleFighter>(battle, card, pos, team, line)
                          : std::make_unique<BattleFighter>(battle, card, pos, team, line));
  fighter.Set(combo);
  fighterSummoned.Emit(&fighter);
  return fighter;
}

// The view goes first, because erasing destroys the fighter and leaves the caller's reference
// dangling. Erasing also shifts later entries down, so an index loop running at that moment would
// skip one.
void BattleFighterManager::Kill(BattleFighter& fighter) {
  fighter.View().Remove();
  std::erase_if(fighters, [killed = &fighter](const auto& listed) { return listed.get() == killed; });
}

// States are passed on after targeting, after the fighters' own update and after the removals, so
// each phase starts from settled states. The removal loop searches from the front again after each
// Kill, since erasing invalidates iterators.
void BattleFighterManager::UpdateFighters(float deltaTime) {
  const auto passStates = [this] { ForEachFighters(&BattleFighter::UpdateState); };
  battle.Enemy().UpdateBattle(deltaTime);
  battle.Player().UpdateBattle(deltaTime);
  ForEachFighters([this](BattleFighter& fighter) { DetectTarget(fighter); });
  passStates();
  ForEachFighters([deltaTime](BattleFighter& fighter) { fighter.UpdateFighter(deltaTime); });
  passStates();
  UpdateAttackObjs(deltaTime);
  while (BattleFighter* died = FirstOf(fighters, std::mem_fn(&BattleFighter::IsDied))) Kill(*died);
  passStates();
  if (Parameters::Instance().enableDominantDomain) ScaleDomain();
}

void BattleFighterManager::StopBattle() { ForEachFighters(&BattleFighter::StopBattle); }

void BattleFighterManager::Clear() {
  // The member list is emptied before the first view goes, so code that looks at it meanwhile
  // finds no fighters. They are destroyed when the loop ends, before the attack objects are
  // cleared.
  for (const auto& fighter : std::exchange(fighters, {})) fighter->View().Remove();
  attackObjs.Clear();
}

int BattleFighterManager::CountEnemy() const {
  return static_cast<int>(std::ranges::count_if(fighters, &BattleFighter::IsEnemySide));
}

int BattleFighterManager::CountEnemyWithoutCannon() const {
  return static_cast<int>(
      std::ranges::count_if(fighters, [](const auto& f) { return f->IsEnemySide() && !f->IsCannon(); }));
}

// Neutral fighters also differ from the given team, so they have to be ruled out separately.
BattleFighter* BattleFighterManager::GetNearestOpponentFromLeader(ETeam team) const {
  return LeastOf(
      fighters,
      [=](const BattleFighter& f) { return f.GetTeam() != team && !f.IsNeutralSide() && !f.IsCannon(); },
      [=](const BattleFighter& f) { return DistanceToFortress(f, team); });
}

BattleFighter* BattleFighterManager::GetTheHeadFighterOfTheLine(ETeam team, int line) const {
  // Negating the distance makes the least the furthest: fighters 3 and 9 away from their own
  // fortress measure -3 and -9, so the one at 9 is the head.
  return LeastOf(
      fighters, [=](const BattleFighter& f) { return f.GetTeam() == team && f.LineIndex() == line; },
      [=](const BattleFighter& f) { return -DistanceToFortress(f, team); });
}

BattleFighter* BattleFighterManager::Find(EFighterKind kind, int index) const {
  // The short circuit lets the index count down only on fighters of the right kind: index 2 passes
  // over two of them and returns the third.
  return FirstOf(fighters, [&](const BattleFighter& f) { return f.Kind() == kind && index-- == 0; });
}

void BattleFighterManager::HealFighters(ETeam team, float amount) const {
  ForEachFighters([=](BattleFighter& fighter) {
    if (fighter.GetTeam() == team) fighter.HealHP(amount);
  });
}

void BattleFighterManager::DetectTarget(BattleFighter& fighter) const {
  if (!IsInAction(fighter) || fighter.GetHP() <= 0) return;
  if (fighter.IsItem()) {
    if (const BattleFighter* finder = DetectAttackableFighter(fighter)) {
      // The finder's side must be credited before the death, because the mana skill reads
      // SubLeader in its death handler.
      fighter.SetSubLeader(finder->Leader());
      fighter.Death();
    }
    return;
  }
  // The order sets the priority: a healer's wounded ally, then an opposing fighter, then the
  // fortress.
  IDamagable* target = fighter.IsHealer() ? DetectWoundedAlly(fighter) : nullptr;
  if (!target) target = DetectAttackableFighter(fighter);
  if (!target) target = DetectAttackableLeader(fighter);
  // One that is attacking keeps its target for as long as it has anything in range.
  if (target && !fighter.IsAttacking()) fighter.GoToAttack(*target);
  if (!target && fighter.IsAttacking()) fighter.GoToMarch();
}

BattleFighter* BattleFighterManager::DetectWoundedAlly(const BattleFighter& healer) const {
  // Takes the earliest born ally in range that is hurt, not the one hurt most, and never the
  // healer itself.
  return FirstOf(fighters, [&](const BattleFighter& ally) {
    return ally.GetTeam() == healer.GetTeam() && &ally != &healer && ally.IsDetectableByOpponents() &&
           !ally.IsCannon() && !ally.IsFullHP() && healer.IsInsideAttackRange(ally.Position(), ally.Radius());
  });
}

BattleFighter* BattleFighterManager::DetectAttackableFighter(const BattleFighter& fighter) const {
  // Neutral fighters count as opponents here, so boxes can be attacked. Items are left out because
  // they look for their finder themselves in DetectTarget.
  return FirstOf(fighters, [&](const BattleFighter& other) {
    return other.GetTeam() != fighter.GetTeam() && !other.IsItem() && other.IsDetectableByOpponents() &&
           !fighter.OpponentIsRightBehindMe(other) &&
           fighter.IsInsideAttackRange(other.Position(), other.Radius());
  });
}

IDamagable* BattleFighterManager::DetectAttackableLeader(const BattleFighter& fighter) const {
  // Must come before Leader() is dereferenced, as a neutral fighter has no opposing fortress to
  // look up.
  if (fighter.IsNeutralSide()) return nullptr;
  BattleLeader& fortress = fighter.Leader()->Opponent();
  return fortress.IsLive() && fighter.IsInsideAttackRangeForLeader(fortress.Position()) ? &fortress : nullptr;
}

void BattleFighterManager::UpdateAttackObjs(float deltaTime) {
  attackObjs.UpdateObjs(deltaTime);
  // By index, because a hit can set off a bomb.
  for (size_t i = 0; i < attackObjs.Objs().size(); ++i) {
    AttackObj& obj = *attackObjs.Objs()[i];
    if (!obj.CanAttackAny()) continue;
    ForEachFighters([&obj](BattleFighter& fighter) {
      if (fighter.IsDamagable() && obj.Targets(fighter.GetTeam()) &&
          obj.IsInsideAttackRangeForFighter(fighter) && obj.IsAttackable(fighter)) {
        obj.DamageOrHeal(fighter);
      }
    });
    // At most one fortress is tested per object: the enemy's if the object targets that team,
    // otherwise the player's.
    BattleLeader& fortress = obj.Targets(ETeam::enemy) ? battle.Enemy() : battle.Player();
    if (fortress.IsLive() && obj.IsInsideAttackRangeForLeader(fortress.Position()) &&
        obj.IsAttackable(fortress)) {
      obj.DamageOrHeal(fortress);
    }
  }
}

void BattleFighterManager::ScaleDomain() const {
  LaneTerritory& territory = battle.Territory();
  for (const auto& f : fighters) {
    // Only marching or attacking fighters of the two sides, still on their own line, mark
    // territory.
    if (f->IsCannon() || f->IsNeutralSide() || !IsInAction(*f) || f->HasBeenMovedToOtherLine()) continue;
    territory.UpdateShallowDominants(f->Position(), f->LineIndex(), f->GetTeam());
  }
  // Runs once, after every fighter's shallow update is in.
  territory.UpdateDeepDominants();
}

}  // namespace Chainkeep
