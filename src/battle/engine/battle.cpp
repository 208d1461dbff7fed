/*
 * Runs a battle from set-up to verdict. Reset prepares both sides on a fresh clock, and Start
 * hooks Step to that clock's ticks. Step moves the fighters, then asks Judge for a verdict, which
 * Finish carries out. WriteBack copies hit points into the run's status, in the watch phase while
 * the battle runs and once more in Finish.
 */
#include "battle/engine/battle.h"

#include <bit>

#include "battle/engine/continue_data_saver.h"
#include "battle/engine/enemies/waves_ai.h"
#include "battle/engine/gimmicks/gimmicks.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

namespace Chainkeep {

Battle::Battle() = default;

void Battle::Reset(BattleSetup newSetup) {
  Stop();
  Clear();
  setup = std::move(newSetup);
  isOver = false;
  endReason.reset();
  // Completes every stream taken from the clock before, so the leaders may be initialised only
  // after it.
  clock.StartClock();
  for (auto [side, leader] : {std::pair(&setup.player, &player), std::pair(&setup.enemy, &enemy)}) {
    leader->Init(side->ai, side->status, side->table, side->chantsFighter);
    if (side->chantsFighter) InitAI(*side, *leader);
  }
  prepared.Emit();
}

void Battle::Start() {
  player.StartBattle();
  enemy.StartBattle();
  cannonManager.SetUp();
  stepping.Dispose();
  // The clock calls its listeners in the order of subscription, so anything that the calls above
  // hooked to it runs ahead of Step.
  stepping = clock.OnUpdate().Subscribe(*this, [this](float deltaTime) { Step(deltaTime); });
  writingBack.Dispose();
  writingBack = World::Current().On(EPhase::watch).Subscribe(*this, [this] { WriteBack(); });
  begun.Emit();
  if (!setup.gimmickName.empty()) BuildGimmicks(*this, setup.gimmickName);
}

void Battle::Stop() {
  player.StopBattle();
  enemy.StopBattle();
  fighterManager.StopBattle();
  clock.Stop();
  stepping.Dispose();
  writingBack.Dispose();
  isOver = true;
}

void Battle::Clear() {
  player.GetChantField().Clear();
  enemy.GetChantField().Clear();
  territory.Reset();
  fighterManager.Clear();
}

void Battle::SetEnablePlayerAuto(int autoBattle) {
  constexpr std::array SPEED_SCALES{1, 1, 2, 4};
  player.ChangeAI(autoBattle > 0 ? setup.player.ai : nullptr);
  if (autoBattle >= std::ssize(SPEED_SCALES)) return Log::Error("Illegal auto_battle : {}", autoBattle);
  // Negative values share entry 0: -1 takes the AI off at scale 1, while 3 reads the last entry,
  // 4.
  clock.SetBattleSpeedScale(SPEED_SCALES[std::max(autoBattle, 0)]);
}

uint64_t Battle::StateHash() const {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a, a word at a time.
  // Hashes bits, not values, so 0.0 and -0.0 differ. Each word must be four bytes wide, or the
  // bit_cast does not compile.
  const auto mix = [&hash](auto... words) {
    ((hash = (hash ^ std::bit_cast<uint32_t>(words)) * 0x100000001b3), ...);
  };
  for (const BattleLeader* side : {&player, &enemy}) {
    mix(side->GetHP(), side->Gauge().Mana().Value(), side->State());
  }
  for (const auto& fighter : fighterManager.Fighters()) {
    mix(fighter->Kind(), fighter->State(), fighter->GetHP(), fighter->Position().x, fighter->Position().z);
  }
  for (const AttackObj* obj : fighterManager.AttackObjs().Objs()) mix(obj->Position().x, obj->Position().z);
  return hash;
}

WavesAI* Battle::Waves() const { return dynamic_cast<WavesAI*>(setup.enemy.ai.get()); }

void Battle::InitAI(const SideSetup& side, BattleLeader& leader) {
  if (side.ai) side.ai->Init(side.status.deck, side.aiSpeed, side.aiMaxCombo, leader);
}

void Battle::Step(float deltaTime) {
  fighterManager.UpdateFighters(deltaTime);
  if (const auto reason = Judge()) Finish(*reason);
}

// The order settles ties: if both fortresses have fallen in the same step, the player has lost.
// Without an enemy AI, or while it still has fighters to summon, an empty field ends nothing.
std::optional<EBattleEndReason> Battle::Judge() const {
  if (player.IsDied()) return EBattleEndReason::playerDead;
  if (enemy.IsDied()) return EBattleEndReason::enemyDead;
  if (setup.enemy.ai && setup.enemy.ai->IsCompletedSpawn() && fighterManager.CountEnemyWithoutCannon() == 0) {
    return EBattleEndReason::allEnemyFightersDead;
  }
  return std::nullopt;
}

void Battle::Finish(EBattleEndReason reason) {
  // The winner's own fortress may have fallen a moment too late to count. The run must not go on at 0.
  if (reason != EBattleEndReason::playerDead && player.GetHP() < 1) player.HealHP(1 - player.GetHP());
  // Needed here because Stop drops the watch subscription; this call carries the last step's
  // damage and the heal above into the run.
  WriteBack();
  Stop();
  endReason = reason;
  if (reason == EBattleEndReason::playerDead) cannonManager.KillBallistas(ETeam::player);
  if (reason == EBattleEndReason::enemyDead) cannonManager.KillBallistas(ETeam::enemy);
  // Comes last, since a listener may Reset at once, which replaces setup and clears endReason.
  finished.Emit(reason);
}

void Battle::WriteBack() {
  cannonManager.WriteBack();
  // Outside a run the cannons have still written back, but no continue record is made.
  if (!setup.runStatus) return;
  LeaderStatus& run = setup.runStatus();
  run.hp = player.GetHP();
  run.cannonHPs = player.Status().cannonHPs;
  ContinueDataSaver::Instance().Save(ContinueData::Of(run));
}

}  // namespace Chainkeep
