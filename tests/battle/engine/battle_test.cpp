/*
 * Plays whole battles and checks how time, falls, endings and saved state behave. A test edits the
 * shared setup first, since hit points, the AI and the run status must be in place before Begin,
 * then hits or poisons units and moves time on by seconds or by frames. Results are read back from
 * the battle, its clock and the run status. The time scale and the stored preferences are reached
 * through globals, so they are state outside the battle object.
 */
#include "support/battle_test.h"

#include "battle/engine/continue_data_saver.h"
#include "platform/storage/preferences.h"

namespace Chainkeep {
namespace {

using enum EBattleEndReason;
using testing::ElementsAre;

TEST_F(BattleTest, TheClockCarriesRemaindersPausesAndDropsOldTimers) {
  BattleTimer& clock = battle.Clock();
  clock.StartClock();
  int every = 0, after = 0;
  clock.EveryBattleSeconds(1).Subscribe(battle, [&] { ++every; });
  clock.AfterBattleSeconds(4).Subscribe(battle, [&] { ++after; });
  Time::SetScale(75);  // Frames of 2.5 s.
  // The first frame covers 2.5 s, so the one-second timer fires twice and keeps half a second
  // over. After the pause two more frames add 5 s, and with the carried half that gives five more
  // firings, seven in total.
  Step();
  EXPECT_EQ(every, 2);
  // Pause returns the battle seconds so far. The five paused frames would add 12.5 s, far past the
  // four-second timer, so a zero count proves that the clock stood still.
  EXPECT_NEAR(clock.Pause(), 2.5, 1e-3);
  Step(5);
  EXPECT_EQ(after, 0);
  clock.Resume();
  Step(2);
  EXPECT_EQ(every, 7);
  EXPECT_EQ(after, 1);
  // Starting the clock again drops the earlier subscriptions; otherwise the next 2.5 s frame would
  // raise the count beyond 7.
  clock.StartClock();
  Step();
  EXPECT_EQ(every, 7);
}

TEST_F(BattleTest, AFallenFortressEndsTheBattleInSlowMotionWhateverHitsItLater) {
  Begin();
  enemy.AddPoison(64, PLAYER);
  // Stops just short of the first poison tick, so that the poison still has damage to deal to the
  // fortress after it has fallen.
  world.Run(0.9f);
  Hit(enemy, 1000);
  world.Run(0.5f);
  EXPECT_NEAR(Time::Scale(), 0.1, 0.01);
  // The fall alone does not end the battle: it keeps running in slow motion, and the reason, the
  // stopped clock and the normal time scale come afterwards.
  EXPECT_TRUE(battle.IsRunning());
  world.Run(4);
  EXPECT_EQ(battle.EndReason(), enemyDead);
  EXPECT_FALSE(battle.Clock().IsActive());
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleTest, AFallenSidePlaysAndSendsNoMoreWhileItsFortressBreaks) {
  struct CountingAI final : ILeaderAI {
    void Init(const Deck&, float, int, BattleLeader&) override {}
    void Update(float, bool) override { ++updates; }
    int updates = 0;
  };
  const auto ai = std::make_shared<CountingAI>();
  setup.enemy.ai = ai;
  Begin();
  world.Run(0.5f);
  // Without this guard the later comparison would also pass for an AI that had not been updated at
  // all.
  ASSERT_GT(ai->updates, 0);
  Hit(enemy, 1000);
  const int atFall = ai->updates;
  parameters.sallyWaitTime = 0.01f;
  // With a wait of 0.01 s this fighter would sally well within the next second if the fallen
  // side's queue still worked.
  enemy.SallyField().Add(fighters.Birth(Card(), enemy.SummonPos(1), ENEMY, 1, 0));
  const int appearances = view.appearances;
  world.Run(1);
  EXPECT_TRUE(battle.IsRunning()) << "still in slow motion";
  EXPECT_EQ(ai->updates, atFall);
  EXPECT_EQ(view.appearances, appearances) << "sallied from a fallen fortress";
}

TEST_F(BattleTest, FortressesThatFallTogetherLoseTheBattle) {
  Begin();
  Hit(enemy, 1000);
  // Both fortresses fall before time moves on, and the player loses although the enemy was hit
  // first.
  player.LoseImmediatelyForDebug();
  world.Run(5);
  EXPECT_EQ(battle.EndReason(), playerDead);
}

TEST_F(BattleTest, AWinnerWhoseFortressFellTooLateKeepsOneHitPointAndTimeRecovers) {
  LeaderStatus run = setup.player.status;
  // The battle reaches the run through this reference. It is a separate copy from the setup, so
  // the final check on run.hp shows that the result was written back.
  setup.runStatus = [&]() -> LeaderStatus& { return run; };
  Begin();
  Hit(enemy, 1000);
  // One second after the enemy's fall the outcome is settled but not yet announced, so the
  // player's fall no longer changes it.
  world.Run(1);
  Hit(player, 1000);
  world.Run(6);
  EXPECT_EQ(battle.EndReason(), enemyDead);
  Hit(player, 1000);
  EXPECT_EQ(player.GetHP(), 1);
  EXPECT_EQ(run.hp, 1);
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(BattleTest, ABattleResumedAtZeroIsLostAndTheNextCanBePreparedAtOnce) {
  setup.player.status.hp = 0;
  std::vector<EBattleEndReason> reasons;
  // The handler starts the next battle from inside the notification of the last one. It raises the
  // hit points first, or that battle would be lost as well and a second reason would be recorded.
  battle.Finished().Subscribe(battle, [&](EBattleEndReason reason) {
    reasons.push_back(reason);
    setup.player.status.hp = 5;
    Begin();
  });
  battle.Reset(setup);
  // Time passes between Reset and Start to cover a battle that is prepared but not yet started;
  // the loss is still reported once.
  world.Run(1);
  battle.Start();
  world.Run(10);
  EXPECT_THAT(reasons, ElementsAre(playerDead));
  EXPECT_TRUE(battle.IsRunning());
}

TEST_F(BattleTest, AFortressHalvesItsPoisonAndAnImmortalOneStaysAtOne) {
  Begin();
  player.AddPoison(7, ENEMY);
  enemy.SetImmortal(true);
  Hit(enemy, 5000);
  world.Run(6);
  // Fortress poison halves in whole numbers after each tick: 7, then 3, then 1, then nothing,
  // which is 11 in total.
  EXPECT_EQ(player.GetHP(), 1000 - 7 - 3 - 1);
  EXPECT_EQ(enemy.GetHP(), 1);
  EXPECT_TRUE(battle.IsRunning());
}

TEST_F(BattleTest, CannonsCarryTheirDamageIntoTheRunAndTheContinueRecord) {
  // The second cannon starts at 0 hit points, so it is not built at all, as the lookup below
  // confirms.
  LeaderStatus run{.hp = 800, .maxHp = 1000, .cannonHPs = {300, 0}, .maxCannonHp = 400, .cannonOffence = 7};
  setup.player.status = run;
  setup.runStatus = [&]() -> LeaderStatus& { return run; };
  setup.enemy.status.cannonType = EFighterKind::cannon2;
  BeginWithCannons();
  EXPECT_EQ(fighters.Find(EFighterKind::cannon0, 1), nullptr);
  EXPECT_EQ(fighters.Find(EFighterKind::cannon2, 1)->GetHP(), 1000);
  BattleFighter& cannon = *fighters.Find(EFighterKind::cannon0);
  EXPECT_EQ(cannon.GetOffence(), 7);

  Hit(cannon, 120);
  Hit(player, 50);
  Step();
  EXPECT_EQ(ContinueData::Of(run), (ContinueData{750, 180, 0}));
  // The setup still holds 800 and 300, so reading 750 and 180 here shows that the values came from
  // the saved record.
  LeaderStatus resumed = setup.player.status;
  ContinueDataSaver::Instance().LoadTo(resumed);
  EXPECT_EQ(ContinueData::Of(resumed), (ContinueData{750, 180, 0}));

  // A handle is taken before the fatal hits, because the ballista has to be looked at after it has
  // been destroyed.
  const Handle ballista(fighters.Find(EFighterKind::ballista0));
  Hit(cannon, 500);
  Hit(player, 5000);
  world.Run(5);
  EXPECT_EQ(ContinueData::Of(run), ContinueData());
  EXPECT_EQ(ballista->GetHP(), 0);
}

TEST_F(BattleTest, TheContinueRecordIsCheckedAndUsedOnce) {
  const ContinueData untouched{500, 100, 200};
  // A record counts as a whole: one field of the wrong type also discards the valid playerHp
  // beside it. Numbers that parse are clamped to the range from 0 to the maximum, so 1e6 becomes
  // 1000, -4 becomes 0 and 30 stays.
  const std::pair<std::string, ContinueData> cases[] = {
      {"", untouched},
      {"{\"playerHp\":", untouched},
      {R"({"playerHp":1,"cannonHp0":"x"})", untouched},
      {R"({"playerHp":1e6,"cannonHp0":-4,"cannonHp1":30})", {1000, 0, 30}},
  };
  for (const auto& [text, expected] : cases) {
    LeaderStatus status{.hp = 500, .maxHp = 1000, .cannonHPs = {100, 200}, .maxCannonHp = 400};
    Service<Preferences>().SetString(ContinueDataSaver::KEY, text);
    ContinueDataSaver::Instance().LoadTo(status);
    EXPECT_EQ(ContinueData::Of(status), expected) << text;
    EXPECT_EQ(Service<Preferences>().GetString(ContinueDataSaver::KEY), "");
  }
}

TEST_F(BattleTest, TheFullComboCannonHitsThriceEvenWhilePausedAndForgetsItsBonus) {
  setup.player.status.cannonOffence = 100;
  // The round with a bonus comes first, so a bonus left over from it would show up in the second
  // round.
  for (const float bonus : {0.2f, 0.0f}) {
    Begin();
    battle.Clock().Pause();
    // Two raises of 0.2 count as one: three hits of 50, half the cannon offence, times 1.2 take
    // 180 and leave 820. Adding them up would take 210.
    for (int i = 0; i < 2 && bonus > 0; ++i) player.ComboCannon().IncreaseOffenceByRate(bonus);
    const Task<> show = player.ComboCannon().ShowAndFire();
    // The battle clock is paused, yet the show finishes between 1.5 and 1.6 s, so it does not wait
    // for battle time.
    world.Run(1.5f);
    EXPECT_TRUE(show.IsRunning());
    world.Run(0.1f);
    EXPECT_FALSE(show.IsRunning());
    EXPECT_FLOAT_EQ(enemy.GetHP(), 1000 - 3 * 50 * (1 + bonus));
  }
}

TEST_F(BattleTest, AutoPlayValuesSetTheSpeedScale) {
  Begin();
  // The value is not the scale itself: 3 gives 4 and -1 gives 1.
  for (const auto [value, scale] : {std::pair(3, 4), {-1, 1}, {2, 2}}) {
    battle.SetEnablePlayerAuto(value);
    EXPECT_EQ(battle.Clock().BattleSpeedScale(), scale);
  }
  // An illegal value is reported as an error and leaves the last valid scale of 2 in force.
  const ExpectedError error("Illegal auto_battle : 4");
  battle.SetEnablePlayerAuto(4);
  EXPECT_EQ(battle.Clock().BattleSpeedScale(), 2);
}

}  // namespace
}  // namespace Chainkeep
