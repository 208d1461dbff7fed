/*
 * Runs test battles one after another and puts chosen units into them on request. Start()
 * schedules the first battle; each finish resets it at once and starts the next after a pause.
 * Summon() sends its two lists by different routes, one for the enemy and one for the player.
 */
#include "devtools/visual_tests/unit_battle_test_scene_manager.h"

#include "battle/engine/enemies/summon_utils.h"
#include "data/decks/deck_database.h"
#include "data/fighters/fighter_database.h"

namespace Chainkeep {

void UnitBattleTestSceneManager::Start() {
  constexpr float FIRST_START_SECONDS = 0.5f, RESTART_SECONDS = 2;
  DelayedCall(*this, FIRST_START_SECONDS, [this] {
    ResetBattle();
    battle.Start();
  });
  battle.Finished().Subscribe(*this, [this] {
    ResetBattle();
    DelayedCall(*this, RESTART_SECONDS, [this] { battle.Start(); });
  });
}

void UnitBattleTestSceneManager::ResetBattle() {
  constexpr float FORTRESS_HP = 100000;
  const LeaderStatus status{.hp = FORTRESS_HP,
                            .maxHp = FORTRESS_HP,
                            .deck = DeckDatabase::Instance().FindDeck("初期デッキ"),
                            .cannonHPs = {0, 0},
                            .maxCannonHp = 1000};
  BattleSetup setup{.player = {status, std::make_shared<EmptyAI>()},
                    .enemy = {status, std::make_shared<EmptyAI>()}};
  // Both sides copy the same status; the relics go into the player's copy alone, and must be there
  // before Reset() takes the setup.
  setup.player.status.relics = relics;
  battle.Reset(std::move(setup));
}

void UnitBattleTestSceneManager::Summon() {
  if (!battle.IsRunning()) return;
  for (const SummonData& entry : enemySummons) SummonUnit(entry, true);
  for (const SummonData& entry : playerSummons) SummonUnit(entry, false);
}

void UnitBattleTestSceneManager::SummonUnit(const SummonData& entry, bool isEnemy) {
  if (!entry.isValid) return;
  const FighterDatabase& fighters = FighterDatabase::Instance();
  // A level of 0 is taken as given; only a negative one is looked up by rarity.
  const int level = entry.level < 0 ? fighters.firstLevels.at(fighters.Get(entry.kind).rarity) : entry.level;
  if (isEnemy) {
    SummonUtils::Summon(entry.kind, level, {}, entry.line, entry.posZ, entry.comboEffectLevel,
                        battle.Enemy());
    return;
  }
  const CardPtr card = fighters.Create(entry.kind, level);
  // Only the first number becomes the joker, and it does so before the numbers are passed to
  // PutCardOn().
  card->numbers.front() = JOKER_NUMBER;
  Vec3 pos = battle.Player().SummonPos(entry.line);
  pos.z = entry.posZ;
  battle.Player().GetChantField().PutCardOn(card, card->numbers, entry.line, pos, false);
}

void UnitBattleTestSceneManager::KillAll() {
  battle.FighterManager().ForEachFighters([this](BattleFighter& fighter) {
    // An item gets the player as its sub leader first, so that one is set by the time Death()
    // runs.
    if (fighter.IsItem()) fighter.SetSubLeader(&battle.Player());
    fighter.Death();
  });
}

}  // namespace Chainkeep
