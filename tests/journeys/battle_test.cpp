/*
 * Plays whole battles through the screen, by finger and by auto-play, and checks the hand, the
 * combo, the mana, the fighters and the banners that follow. Most tests start from Deal, which
 * gives a known card order, an enemy without an AI and a mana gauge that does not fill, so that
 * each change comes from the test's own moves. The driver then drags, taps and waits, and the
 * static helpers read the running battle back. Cards are dealt as raw numbers but read one higher:
 * a raw 2 is shown as 3.
 */
#include <fmt/ranges.h>

#include "battle/screen/battle_scene_manager.h"
#include "battle/table/play/table_cards_manager.h"
#include "battle/view/battlefield_view.h"
#include "battle/view/hud/wave_view.h"
#include "data/parameters/parameters.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "devtools/sample_battle/sample_battle.h"
#include "journeys/journey_test.h"
#include "platform/audio/audio.h"
#include "platform/graphics/draw_list.h"
#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;

/// The battle screen on its own. Decks are given as raw numbers, and everything is read back as it is shown.
class BattleJourney : public JourneyTest {
 protected:
  BattleJourney() { options.scene = "Battle"; }
  void SetUp() override { Open(); }

  // Kept apart from SetUp so that a test can launch the game again for a second battle from the
  // same start.
  void Open() {
    Launch();
    driver.Step(2);
  }

  /// Against an enemy that sends nobody, dealt in the order given.
  SampleRun& Deal(std::initializer_list<std::string_view> numbers, float mana = 0) {
    SampleRun& run = Play({MakeSampleDeck(EFighterKind::knight0, numbers), "SampleDuelist"});
    Enemy().ChangeAI(nullptr);
    // The table is emptied before the deck is set, so that no card of an earlier deal stays among
    // the new ones.
    Table().Clear();
    Table().SetDeckForTutorial(Player().Status().deck);
    // With the gauge standing still, any change in mana is a price paid, and a test can compare it
    // exactly.
    Player().Gauge().SetAccumulates(false);
    Player().Gauge().SetMana(mana);
    driver.Wait(2);
    return run;
  }

  static SampleRun& Play(SampleRun run) {
    run.repeats = false;
    return SampleRun::Play(std::move(run));
  }

  // The settle time lets the card land and its slot fill up again. With 0 the test goes on while
  // the card is still on its way.
  void Drop(int slot, const std::string& target, float settle = 0.7f) {
    driver.Drag(Table().HandSlot(slot), target, 3);
    driver.Wait(settle);
  }
  void PlayCard(int slot, int lane = 1, float settle = 0.7f) {
    Drop(slot, fmt::format("DroppableArea{}", lane), settle);
  }

  // Looked up at each call rather than kept, since a test may launch the game or start a battle
  // more than once.
  static BattleSceneManager& Screen() { return BattleSceneManager::Instance(); }
  static Battle& Rules() { return Screen().GetBattle(); }
  static BattleLeader& Player() { return Rules().Player(); }
  static BattleLeader& Enemy() { return Rules().Enemy(); }
  static TableCardsManager& Table() { return Screen().GetParts().table.cards; }
  static float Mana() { return Player().Gauge().Mana().Value(); }
  static int Combo() { return Player().Combos().Combo(); }

  /// As in "3 - 7/9".
  static std::string Shown(const IBattleDeck::Cards& cards) {
    std::string text;
    for (IBattleCard* card : cards)
      text += (text.empty() ? "" : " ") + (card ? card->Data()->GetNumberString() : "-");
    return text;
  }

  /// The lanes of the player's fighters, oldest first.
  static std::vector<int> Lanes() {
    std::vector<int> lanes;
    for (const auto& fighter : Rules().FighterManager().Fighters()) {
      if (fighter->GetTeam() == ETeam::player && !fighter->IsCannon()) lanes.push_back(fighter->LineIndex());
    }
    return lanes;
  }

  // The slot must hold a card and the card must have a node of that name, as neither is checked.
  static Node& Mark(int slot, std::string_view name) {
    return *Table().GetNode().GetInChildren<BattleCardReadyField>()->Card(slot)->GetNode().Find(name);
  }

  static void Forget(ETutorial lesson) {
    SaveData::Instance().ClearAllTutorial();
    // Sets all 21 bits but those of the lesson, so that no other tutorial cuts in. The lesson may
    // be several flags combined with |.
    SaveData::Instance().SetTutorialFinished(static_cast<ETutorial>(0x1fffff & ~static_cast<int>(lesson)));
  }

  /// Counts the times that a sound effect is played from now on.
  int& CountSound(std::string name) {
    // Ask once for each name in a launched game: a second subscription would raise the same
    // counter twice for one sound.
    int& count = soundCounts[name];
    Service<Audio>().EffectPlayed().Subscribe(
        game->GetWorld(), [name, &count](const std::string& played) { count += played == name; });
    return count;
  }

  // A std::map keeps references to its values valid while other names are added, which the
  // subscriptions and the tests rely on.
  std::map<std::string, int> soundCounts;
};

TEST_F(BattleJourney, ChainsBreaksDiscardsAndResetsByHand) {
  Deal({"2", "3", "7", "4", "8", "0"});
  EXPECT_EQ(Shown(Table().Hands()), "3 4 8");
  EXPECT_EQ(driver.TextOf("Pile/Count"), "3");

  PlayCard(0, 0);
  EXPECT_EQ(Shown(Table().Hands()), "5 4 8");
  // The sign shows the last card, 3, behind the two numbers that would follow it, 2 and 4. So the
  // 4 in slot 1 glows and the 8 in slot 2 is dimmed.
  EXPECT_EQ(driver.TextOf("Table/Chain"), "2 4 3");
  EXPECT_TRUE(Mark(1, "Glow").IsActive() && !Mark(1, "Dim").IsActive());
  EXPECT_TRUE(Mark(2, "Dim").IsActive() && !Mark(2, "Glow").IsActive());
  PlayCard(2);  // It cannot be paid for, so it cannot even be picked up.
  EXPECT_EQ(Shown(Table().Hands()), "5 4 8");

  // The 4 and then the 5 continue the chain and cost nothing, which is why they can be played with
  // no mana. The hand is then 1 9 8.
  PlayCard(1, 2);
  PlayCard(0, 1);
  EXPECT_EQ(driver.TextOf("Combo/Count"), "3");
  EXPECT_THAT(Lanes(), ElementsAre(0, 2, 1));
  EXPECT_GT(Table().Hands()[2]->Data()->dynamicIncreaseOffence, 0);

  // The 8 does not follow the 5, so it costs 2 of the 5 mana and ends the combo, and the offence
  // that the combo had lent to the cards in hand goes with it.
  Player().Gauge().SetMana(5);
  PlayCard(2);
  EXPECT_EQ(Combo(), 0);
  EXPECT_EQ(Mana(), 3);
  EXPECT_FALSE(driver.IsVisible("Combo/Count"));
  EXPECT_EQ(Table().Hands()[0]->Data()->dynamicIncreaseOffence, 0);

  // The 9 follows the 8 and is free again. Throwing away the 1 costs no mana but ends the combo,
  // and it adds no fighter to the five already sent.
  PlayCard(1);
  EXPECT_EQ(Combo(), 1);
  Drop(0, "Trash");
  EXPECT_EQ(Combo(), 0);
  EXPECT_EQ(Mana(), 3);
  EXPECT_EQ(Lanes().size(), 5);
  EXPECT_EQ(Shown(Table().Trash()), "3 4 5 8 9 1");

  EXPECT_TRUE(driver.IsVisible("Reset"));
  EXPECT_FALSE(driver.CanTap("Reset"));
  Player().Gauge().SetMana(9);
  const Vec2 button = driver.Find("Reset").WorldPosition();
  // The second tap must not be charged: a reset costs 4, so 9 mana leaves 5, not 1. With 3 mana
  // the button was visible but could not be tapped.
  driver.Tap(button);
  driver.Tap(button);
  driver.Wait(2);
  EXPECT_EQ(Mana(), 5);
  EXPECT_FALSE(driver.IsVisible("Reset"));
  EXPECT_EQ(driver.TextOf("Pile/Count"), "3");
  EXPECT_TRUE(Table().Trash().empty());
  PlayCard(0);  // Whatever it is, it chains.
  EXPECT_EQ(Combo(), 1);
  EXPECT_EQ(Mana(), 5);
}

TEST_F(BattleJourney, ShowsWhereACardWouldLandAndKeepsToTheLocks) {
  Deal({"0", "1", "2", "3"});
  const int &ticks = CountSound("drag_ka"), &returns = CountSound("return");
  const Node& ghost = *Screen().GetParts().field.units->Find("Ghost");
  driver.Press(Table().HandSlot(0));
  // One tick for each lane entered, a lane visited before included, makes three. Going back over
  // the hand adds none.
  for (const int lane : {0, 1, 0}) {
    driver.MoveTo(fmt::format("DroppableArea{}", lane), 1);
    EXPECT_TRUE(driver.IsVisible("GhostName"));
    EXPECT_FLOAT_EQ(ghost.WorldPosition().x, Field::LaneX(lane));
  }
  driver.MoveTo(Table().HandSlot(2), 1);
  EXPECT_FALSE(driver.IsVisible("GhostName"));
  driver.Release();
  EXPECT_EQ(ticks, 3);

  // Bit n opens lane n, so 0b100 leaves only lane 2. The release over the hand, the refused lane
  // and the refused trash add up to three returns.
  Table().MaskDroppableDomains(0b100);
  Table().SetEnableToDiscard(false);
  PlayCard(0, 1);
  Drop(0, "Trash");
  EXPECT_EQ(returns, 3);
  PlayCard(0, 2);
  EXPECT_THAT(Lanes(), ElementsAre(2));

  Table().SetEnableToDiscard(true);
  Player().GetTable()->SetIsKeepComboOnTrash(true);
  Drop(1, "Trash");
  EXPECT_EQ(Shown(Table().Trash()), "1 2");
  EXPECT_EQ(Combo(), 1);
}

TEST_F(BattleJourney, FitsEveryWindowShape) {
  // Thirteen cards in rising order last through three plays in each of three windows and still
  // fill the hand: 9 + 3 = 12. So there is a next card of the chain to be found each time.
  Deal({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"});
  float tallAbove = 0;
  for (const Pixels size : {Pixels(540, 1260), Pixels(720, 960), Pixels(540, 960)}) {
    Service<Chainkeep::Screen>().Resize(size);
    driver.Step();
    // Sends away the fighters of the previous window, so that Lanes lists only those played in
    // this one.
    Rules().FighterManager().Clear();
    const auto chained = [] {
      const auto hands = Table().Hands();
      const auto found = std::ranges::find_if(
          hands, [](auto* card) { return Player().GetTable()->IsContinuousNumbers(*card); });
      return static_cast<int>(found - hands.begin());
    };
    for (int lane = 0; lane < Field::MAX_LANES; ++lane) {
      Spawn(Table(), Player().GetTable()->PlayCard(chained(), lane));
      driver.Wait(1.2f);
    }
    // Even a card that is picked up by its very top is not yet over a lane.
    driver.Tap(Vec2(Table().HandSlot(chained()).ToWorld({0, BattleCardController::SIZE.y / 2 - 1, 0})));
    EXPECT_THAT(Lanes(), ElementsAre(0, 1, 2)) << size.x << " x " << size.y;
    EXPECT_THAT(driver.Tree(), testing::Not(testing::HasSubstr("[overflows]")));
    // The enemies still to come wait on the enemy's fortress, whose bar the field's picture places.
    const Node& column = *Screen().GetParts().field.waveView->FightersLinesRects().at(1);
    const float above = column.WorldRect().Center().y - driver.Find("EnemyHp").WorldRect().Center().y;
    // The tall window comes first in the list because the other two are measured against it.
    if (size == Pixels(540, 1260)) tallAbove = above;
    EXPECT_NEAR(above, tallAbove, 1) << size.x << " x " << size.y;
  }
}

TEST_F(BattleJourney, FullComboFiresOnceBeforeTheResetIsOffered) {
  Deal({"0", "1", "2", "3"});
  const int& banners = CountSound("fullComboText");
  PlayCard(0);
  PlayCard(1);
  // Takes the earlier fighters off the field before the enemy's hp is read, so that their blows do
  // not mix with the three shots of the cannon counted below.
  Rules().FighterManager().Clear();
  const float hp = Enemy().GetHP();
  // The last two cards are on their way together: this one is not waited for, and the next is
  // dragged within 0.1 s. The full combo must still fire just once.
  PlayCard(2, 0, 0);
  Spawn(Table(), Table().DragAndDropCard(0, driver.Find("DroppableArea0").WorldPosition(), 0.1f));
  driver.Await("FullCombo/Banner");
  // Together with the next wait this puts the button between 2.7 and 3.3 s after the banner.
  driver.Wait(2.7f);
  EXPECT_FALSE(driver.IsVisible("Reset"));
  driver.Await("Reset", 0.6f);
  driver.Wait(1);
  EXPECT_EQ(banners, 1);
  EXPECT_FLOAT_EQ(hp - Enemy().GetHP(), 3 * Player().ComboCannon().Offence());
}

TEST_F(BattleJourney, AResetDuringTheFullComboLeavesNoButtonOverTheNewHand) {
  // The mana pays for exactly one reset. It begins as soon as the last card has settled, while the
  // cannon still has shots to fire, and all three must come.
  Deal({"0", "1", "2"}, 4);
  const int& shots = CountSound("fullComboAttack");
  for (const int slot : {0, 1, 2}) PlayCard(slot);
  Spawn(Table(), Player().GetTable()->Reset());
  driver.Wait(4);
  EXPECT_EQ(shots, 3);
  EXPECT_FALSE(driver.IsVisible("Reset"));
  EXPECT_THAT(Table().Hands(), testing::Each(testing::NotNull()));
}

TEST_F(BattleJourney, TheFirstFullComboIsExplainedWhileTheBattleWaits) {
  Forget(ETutorial::tutorialFullCombo);
  Deal({"0", "1", "2"});
  for (const int slot : {0, 1, 2}) PlayCard(slot);
  // Read before the lesson's wait: neither may move while it is open. Even after the cannon has
  // fired, the battle clock may be at most 0.1 s further on.
  const float seconds = Rules().Clock().Seconds(), hp = Enemy().GetHP();
  driver.Tap("Pause");
  driver.Wait(5);
  EXPECT_FALSE(driver.IsVisible("Resume"));
  EXPECT_TRUE(TutorialSceneManager::Instance().IsActive());
  EXPECT_EQ(Enemy().GetHP(), hp);

  driver.Tap(Vec2(driver.Find("ComboCannon/Barrel").WorldPosition()));
  driver.Await("Reset", 2);
  EXPECT_LT(Enemy().GetHP(), hp);
  EXPECT_NEAR(Rules().Clock().Seconds(), seconds, 0.1f);
  EXPECT_TRUE(Rules().Clock().IsActive());
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(ETutorial::tutorialFullCombo));
}

TEST_F(BattleJourney, ACardHeldByTheFingerAndByAutoPlayIsPlayedOnce) {
  Deal({"0", "1", "2", "3", "4"});
  driver.Press(Table().HandSlot(0));
  // Auto-play takes the card that the finger already holds. Its lane, 2, wins, and the later
  // release over lane 0 must not play the card again.
  Spawn(Table(), Player().GetTable()->PlayCard(0, 2));
  driver.Wait(0.6f);
  driver.MoveTo("DroppableArea0", 1);
  driver.Release();
  driver.Wait(1);
  EXPECT_THAT(Lanes(), ElementsAre(2));

  // Now the other way round: the finger takes a card that auto-play is already dragging. Either
  // lane would do, but there must be one fighter more, one card more in the trash, and an
  // auto-play that ends instead of waiting on.
  const Subscription play = Spawn(Table(), Player().GetTable()->PlayCard(1, 2));
  driver.Press(Vec2(Table().HandSlot(1).WorldPosition()));
  driver.MoveTo("DroppableArea0", 1);
  driver.Release();
  driver.Wait(1);
  EXPECT_EQ(Lanes().size(), 2);
  EXPECT_FALSE(play.IsActive());
  EXPECT_EQ(Shown(Table().Trash()), "1 2");
  EXPECT_FALSE(driver.IsVisible("GhostName"));
}

TEST_F(BattleJourney, NoCardIsLostOrLeftOverWhenAResetOrANewBattleCutsIn) {
  const auto playTwoAtOnce = [&] {
    for (const int slot : {0, 1}) {
      Spawn(Table(), Table().DragAndDropCard(slot, driver.Find("DroppableArea1").WorldPosition(), 0.05f));
    }
    // Three frames are enough for both drags to be under way, but not for them to be over.
    driver.Step(3);
  };
  const auto countCards = [] { return Table().GetNode().GetAllInChildren<BattleCardController>().size(); };
  Deal({"*", "*", "*", "*", "*", "*"}, 10);
  playTwoAtOnce();
  Spawn(Table(), Table().ResetDeck());
  // Two cards were in the air and the rest in hand or on the pile, yet all six are back on the
  // stack at once.
  EXPECT_EQ(Table().Stack().size(), 6);
  driver.Wait(2);
  EXPECT_EQ(Shown(Table().Hands()), "* * *");

  playTwoAtOnce();
  Deal({"0", "1", "2", "3"}, 10);
  EXPECT_EQ(countCards(), 4);
  // A reset of the old deck is running when the new one is dealt. It must not touch the new cards,
  // which stay in the order given.
  Spawn(Table(), Table().ResetDeck());
  Deal({"4", "5", "6", "7"});
  EXPECT_EQ(Shown(Table().Hands()) + ", " + Shown(Table().Stack()), "5 6 7, 8");
}

TEST_F(BattleJourney, PauseHoldsTheBattleUntilThePictureIsSharpAgain) {
  driver.Tap("Pause");  // Not before the battle has begun.
  EXPECT_FALSE(driver.IsVisible("Resume"));
  driver.Wait(6);
  for (const bool byKey : {false, true}) {
    driver.Tap("Pause");
    const uint64_t frozen = Rules().StateHash();
    driver.Wait(2);
    EXPECT_FALSE(driver.CanTap("Hand"));
    byKey ? driver.Back() : driver.Tap("Resume");
    driver.Wait(0.7f);
    // This comes while the picture is still sharpening and must neither pause again nor cut the
    // wait short. The battle still stands at 0.8 s after the resume and moves by 1.5 s.
    driver.Back();
    driver.Wait(0.1f);
    EXPECT_EQ(Rules().StateHash(), frozen);
    driver.Wait(0.7f);
    EXPECT_NE(Rules().StateHash(), frozen);
    EXPECT_TRUE(driver.CanTap("Hand"));
  }
}

TEST_F(BattleJourney, AWinByHandIsHandedBackOnceAfterItsBanner) {
  SampleRun& run = Deal({"0", "1", "2", "3", "4", "5", "6", "7"});
  int wins = 0;
  Screen().Won().Subscribe(Screen(), [&wins] { ++wins; });
  // Slots 0, 1 and 2 are filled again in turn, so going round them plays the deck in its own
  // order. Each card follows the one before and none needs mana.
  for (int card = 0; card < 7; ++card) PlayCard(card % 3);
  driver.Await("End/Knockout", 120);
  EXPECT_TRUE(run.result->won && run.result->isKnockOut);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(Service<Audio>().Music(), "kalven_05_win");
  EXPECT_FALSE(driver.CanTap("Hand") || driver.CanTap("Pause"));
  driver.Await("Knockout/Bonus", 0.4f);
  driver.Wait(2.3f);
  // The result is known as soon as the banner appears, but the run is handed back only after it
  // has been shown for a while.
  EXPECT_EQ(run.timesHandedBack, 0);
  driver.Wait(3);
  EXPECT_EQ(run.timesHandedBack, 1);
  EXPECT_TRUE(driver.IsVisible("End/Backdrop"));

  Screen().Exit();
  driver.AwaitGone("Battle/Field", 1);
}

TEST_F(BattleJourney, AnIdlePlayerLosesUnlessStillALearner) {
  const auto playIdle = []() -> SampleRun& {
    return Play({MakeSampleDeck(EFighterKind::primeCat, {"0", "1", "2", "3"}), "SampleHard"});
  };
  const SampleRun& run = playIdle();
  driver.Await("End/Defeat", 300);
  EXPECT_FALSE(run.result->won);
  EXPECT_LE(run.status.hp, 0);

  // With this lesson open the player still counts as a learner, so even a blow of a million leaves
  // the battle running.
  Forget(ETutorial::tutorialSynthesis);
  playIdle();
  driver.Wait(2);
  Player().Damage(1e6f, nullptr, ETeam::enemy, 0);
  driver.Wait(5);
  EXPECT_TRUE(Rules().IsRunning());
  EXPECT_TRUE(driver.CanTap("Hand"));
}

TEST_F(BattleJourney, TheFirstBattleIsDealtInLessonOrderAndCountsOnceItEnds) {
  Forget(ETutorial::firstBattle | ETutorial::tutorialFirstDungeonTry);
  // Switched on beforehand, to show that the first battle turns it off.
  SaveData::Data().AutoBattle() = 1;
  Play({MakeSampleDeck(EFighterKind::primeCat, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}),
        "SampleEasy"});
  // Read before any waiting, while all the cards are still on the stack.
  EXPECT_EQ(Shown(Table().Stack()),
            fmt::to_string(fmt::join(Parameters::Instance().firstBattleCardOrder, " ")));
  EXPECT_FALSE(driver.IsVisible("AutoPlay"));
  EXPECT_EQ(SaveData::Data().AutoBattle(), 0);

  driver.Wait(2);
  EXPECT_FALSE(SaveData::Instance().HasTutorialFinished(ETutorial::firstBattle));
  Screen().LoseImmediatelyForDebug(false);
  driver.Await("End/Knockout");
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(ETutorial::firstBattle));
}

TEST_F(BattleJourney, AutoPlayShowsTheGhostOfItsOwnCard) {
  Deal({"0", "1", "2", "3"});
  PlayCard(0);
  FighterData& next = *Table().Hands()[1]->Data();
  // Gives the card a kind that the rest of the deck lacks, so a ghost made from another card would
  // show the wrong name.
  next.kind = EFighterKind::horse0;
  Spawn(Table(), Player().GetTable()->PlayCard(1, 1));
  driver.Await("GhostName");
  EXPECT_THAT(driver.TextOf("GhostName"), testing::StartsWith(next.Name()));
}

TEST_F(BattleJourney, AutoPlayDragsDealsAndResetsAtItsSpeed) {
  for (const int speed : {1, 2, 4}) {
    SCOPED_TRACE(speed);
    Deal({"0", "1", "2", "3", "4"}, 4);
    Rules().Clock().SetBattleSpeedScale(speed);
    // Measures from the call to the next event of the stream, so each step is timed from the end
    // of the one before. At speed 4 a reset of 1.9 s should take 0.475 s, give or take three fixed
    // steps.
    const auto expectTakes = [&](float secondsAtSpeed1, const Stream<>& end) {
      constexpr float ROUNDING = 3 * Time::FIXED_STEP;
      const double start = Time::Now();
      // Take(1) ends the subscription at the first event, so its turning inactive is the sign that
      // the event has come.
      const Subscription waiting = end.Take(1).Subscribe(Table(), [] {});
      driver.AwaitUntil([&] { return !waiting.IsActive(); }, "the table");
      EXPECT_NEAR(Time::Now() - start, secondsAtSpeed1 / static_cast<float>(speed), ROUNDING);
    };
    Spawn(Table(), Player().GetTable()->PlayCard(0, 1));
    expectTakes(0.5f, Table().ObserveDiscardCards());
    expectTakes(0.3f, Table().ObserveSetNextCard().AsUnit());
    Spawn(Table(), Player().GetTable()->Reset());
    expectTakes(1.9f, Table().ObserveCompleteReady());
    EXPECT_THAT(Table().Hands(), testing::Each(testing::NotNull()));
  }
}

TEST_F(BattleJourney, FastAutoPlayKeepsItsFullCombosAndItsCards) {
  const int& banners = CountSound("fullComboText");
  for (const int mode : {2, 3}) {
    Deal({"*", "*", "*", "*"}, 10);
    // The battle must outlast two passes through the deck, so the enemy may not die.
    Enemy().SetImmortal(true);
    const int before = banners;
    int resets = 0;
    // Declared after resets and so destroyed before it: the subscription ends with this round and
    // never writes to a counter that is gone.
    Lifetime counting;
    Table().ObserveResetStack().Subscribe(counting, [&resets] { ++resets; });
    Screen().SetEnablePlayerAuto(mode);
    driver.AwaitUntil([&] { return resets == 2; }, "two passes through the deck");
    EXPECT_EQ(banners - before, 2) << mode;
    EXPECT_EQ(Table().Stack().size(), 4) << mode;
  }
}

TEST_F(BattleJourney, AutoPlayWinsTheSameWayWhetherOrNotItIsDrawn) {
  const auto play = [&](bool isDrawn) {
    Open();
    driver.Tap("AutoPlay");
    EXPECT_EQ(driver.TextOf("AutoPlay"), "Auto");
    DrawList list;
    const auto isOver = [&] {
      // Drawing may read the battle but not change it. Any effect on the rules would show up as
      // another frame count, hp or state hash than in the undrawn run.
      if (isDrawn && Time::Frame() % 5 == 0) {
        list.Clear();
        RenderPass::RenderAll(list);
      }
      return Rules().EndReason().has_value();
    };
    driver.AwaitUntil(isOver, "the verdict", 400);
    EXPECT_NE(Rules().EndReason(), EBattleEndReason::playerDead);
    return std::tuple(Time::Frame(), Player().GetHP(), Enemy().GetHP(), Rules().StateHash());
  };
  EXPECT_EQ(play(false), play(true));
}

}  // namespace
}  // namespace Chainkeep
