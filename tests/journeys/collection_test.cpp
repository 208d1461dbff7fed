/*
 * Plays the collection tab through a scripted driver and checks both the nodes on the screen and
 * the save data behind them. A test boots with a save that its callback prepares, opens the tab
 * and taps nodes by path. Where it boots a second time, the checks that follow read what was
 * stored and not what was in memory. The lesson tests reopen four tutorials and then do whatever
 * the screen asks for until a given tutorial counts as finished.
 */
#include "collection/fighters/fighter_info_scene_manager.h"
#include "collection/fighters/level_up_rules.h"
#include "data/parameters/parameters.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "journeys/journey_test.h"

namespace Chainkeep {
namespace {

using enum EFighterKind;
using testing::ElementsAre;

class Collection : public JourneyTest {
 protected:
  static SaveMainData& Data() { return SaveData::Data(); }

  /// Exactly the cards and the gold of that kind's next level.
  static void Afford(EFighterKind kind) {
    // A reference into the save, so the writes below take effect at once. The card count is
    // overwritten while the gold is added: a second call leaves the same cards but more gold. The
    // need and the price are dereferenced unchecked, so the kind must still have a next level.
    FighterLevelData& record = Data().FighterLevel(kind);
    record.numCards = *record.NeedCards();
    Data().Golds().AddFree(*LevelUpPrice(record));
  }

  void OpenTab(EHomeMode mode = EHomeMode::cardInfo) {
    driver.Tap(Service<ICollectionHome>().TabButton(mode));
    driver.Wait(0.5f);
  }

  void OpenDetails(const std::string& kind) {
    driver.Tap("Owned/" + kind);
    driver.Tap("Buttons/Info");
    driver.Wait(0.5f);
  }

  // Expects the collection tab to be open already. "Use" turns the chosen card into the candidate,
  // which is then dragged to the slot; a refused drop leaves the candidate lying there.
  void CarryOn(const std::string& kind, const char* slot) {
    driver.Tap("Owned/" + kind);
    driver.Tap("Buttons/Use");
    driver.Drag("Candidate", slot);
  }
};

TEST_F(Collection, ALevelUpIsPaidOnceAndSavedBeforeItsShow) {
  BootPastTutorials([](SaveMainData& data) {
    // One point short of the threshold, so the experience from this single level-up takes the
    // player to level 2.
    data.TotalExp() = Parameters::Instance().playerExpTable[1] - 1;
    Afford(horse0);
    // Has to follow Afford(), which assigns the card count and would wipe out these extra 100.
    data.FighterLevel(horse0).numCards += 100;
    data.Golds().AddFree(1000);
  });
  OpenTab();
  OpenDetails("horse0");
  // The point is read once, before the first tap, so the second tap lands on the same spot
  // whatever the first one has put there.
  const Vec2 button = driver.Find("Upgrade").WorldRect().Center();
  driver.Tap(button);
  driver.Tap(button);
  driver.Back();
  driver.Wait(1);
  // The stored level counts from zero: 0 is shown as Lv.1, and the 1 expected after the restart is
  // Lv.2.
  driver.Expect("FighterLevelUp/Level", "Lv.1 → Lv.2");
  const int nextNeed = *Data().FighterLevel(horse0).NeedCards();
  driver.Expect("FighterLevelUp/Cards", fmt::format("100 / {}", nextNeed));  // The cards left over.

  // Boots while the level-up show is still open, so the payment and the new levels must have been
  // stored before it ended.
  Boot();
  EXPECT_EQ(Data().FighterLevel(horse0).level, 1);
  EXPECT_EQ(Data().FighterLevel(horse0).numCards, 100);
  EXPECT_EQ(Data().Golds().TotalNum(), 1000);
  EXPECT_EQ(Data().PlayerLevel(), 2);
  // The cat's level follows the player's: entry 1 of the table belongs to player level 2.
  EXPECT_EQ(Data().FighterLevel(primeCat).level, Parameters::Instance().primeCatLevelTable[1]);
}

TEST_F(Collection, TheLastLevelsEndOnMaxAndRefillTheStamina) {
  BootPastTutorials([](SaveMainData& data) {
    // The table holds the step for each level, so its sum is the total for the last one; taking
    // one point off leaves the player just below it.
    for (const int exp : Parameters::Instance().playerExpTable) data.TotalExp() += exp;
    --data.TotalExp();
    // Levels count from zero, so this is the last but one, and a single level-up reaches the
    // maximum. It is set before Afford() because the cards needed depend on the level.
    data.FighterLevel(horse0).level = MAX_UNIT_LEVEL - 2;
    Afford(horse0);
  });
  int levelUps = 0;
  auto& screen = FighterInfoSceneManager::Instance();
  screen.OnLevelUp().Subscribe(screen, [&] { ++levelUps; });
  // Emptied first, so that a full stamina at the end can only come from the refill.
  Data().CurrentStamina() = 0;
  OpenTab();
  OpenDetails("horse0");
  driver.Tap("Upgrade");
  driver.Back();  // Must not take the details from under the level-up.
  driver.Expect("FighterLevelUp/Cards", "MAX");
  driver.Await("FighterLevelUp/Continue");
  driver.Tap("FighterLevelUp");

  driver.Await("PlayerLevelUp/Close");
  driver.Expect("PlayerLevelUp/Badge", "13");
  // The stored level counts from zero, the text from one.
  const int tabby = Data().FighterLevel(primeCat).level + 1;
  EXPECT_THAT(driver.TextOf("Gains/Increase/Text"), testing::EndsWith(fmt::format("→ Lv.{}", tabby)));
  driver.Tap("PlayerLevelUp/Close");
  driver.Expect("PlayerLevel/Exp", "MAX");
  EXPECT_EQ(Data().CurrentStamina(), MAX_STAMINA);
  EXPECT_EQ(levelUps, 1);
  OpenDetails("horse0");
  EXPECT_FALSE(driver.CanTap("Upgrade"));
}

TEST_F(Collection, OneCardOrOneCoinShortDisablesTheLevelUpAndBackClosesItsDetails) {
  BootPastTutorials([](SaveMainData&) { Afford(horse0); });
  OpenTab();
  // The first pair is the control with nothing missing; the others lack one card or one coin.
  for (const auto& [cards, gold] : {std::pair(0, 0), std::pair(1, 0), std::pair(0, 1)}) {
    // Afford() adds gold and nothing is spent here, so without this reset the second round would
    // hold twice the price and a missing coin would not show.
    Data().Golds().Set(0, 0);
    Afford(horse0);
    Data().FighterLevel(horse0).numCards -= cards;
    Data().Golds().Consume(gold);
    OpenDetails("horse0");
    EXPECT_EQ(driver.CanTap("Upgrade"), cards + gold == 0);
    driver.Back();
    driver.AwaitGone("FighterInformation");
  }
  // Back was pressed in three rounds, and none of them reached the game itself.
  EXPECT_FALSE(Service<Device>().IsQuitting());
}

TEST_F(Collection, ANewKindMovesToTheOwnedListAtTheNextVisit) {
  BootPastTutorials();
  OpenTab();
  EXPECT_TRUE(driver.IsVisible("Missing/ninja0"));
  for (const char* unlisted : {"primeCat", "cannon0", "wall0"}) EXPECT_FALSE(driver.IsVisible(unlisted));
  Data().FighterLevel(ninja0).AddCards(1);
  // The kind got its card while the tab was open; opening the tab again is what moves it between
  // the lists.
  OpenTab();
  EXPECT_TRUE(driver.IsVisible("Owned/ninja0"));
  EXPECT_FALSE(driver.IsVisible("Missing/ninja0"));
}

TEST_F(Collection, DropsFillReplaceSwapAndMoveTheCarryOnCards) {
  // Raises the experience point by point until three slots are open, whatever the level tables
  // say. The fourth, "Locked3", stays shut for the refused drop.
  BootPastTutorials([](SaveMainData& data) {
    while (data.GetNumCarryOnCards() < 3) ++data.TotalExp();
  });
  OpenTab();
  CarryOn("horse0", "Locked3");
  EXPECT_TRUE(driver.IsVisible("Candidate")) << "it stays for another try";
  driver.Drag("Candidate", "Slot0");
  EXPECT_FALSE(driver.IsVisible("Candidate"));
  CarryOn("mage0", "Slot1");
  // Dropped on mage0, a card from outside the deck replaces it: horse0, spear0.
  CarryOn("spear0", "Slot1");
  EXPECT_THAT(Data().FirstDecks()[0].cards, ElementsAre(horse0, spear0, none, none));
  // A card that is already carried changes places with the one it is dropped on, so it never
  // stands in the deck twice.
  CarryOn("spear0", "Slot0");
  EXPECT_THAT(Data().FirstDecks()[0].cards, ElementsAre(spear0, horse0, none, none));
  // Moved to an empty slot, the card leaves a gap behind: none, horse0, spear0.
  CarryOn("spear0", "Slot2");

  Boot();
  EXPECT_THAT(Data().FirstDecks()[0].cards, ElementsAre(none, horse0, spear0, none));
  OpenTab();
  driver.Expect("Slot0/Name", "Pony Scout");
}

class CollectionLesson : public Collection {
 protected:
  void BootWithBoxesOpened(int count, std::initializer_list<EFighterKind> affordable) {
    BootPastTutorials([&](SaveMainData& data) {
      using enum ETutorial;
      // BootPastTutorials() has marked these as finished; clearing their bits makes the lesson run
      // again and leaves the other tutorials done.
      const ETutorial open = cardLevelUp1 | cardLevelUp2 | playerLevelUp | tutorialEditCarryOnDeck;
      data.TutorialFinished() =
          ETutorial(static_cast<int>(data.TutorialFinished()) & ~static_cast<int>(open));
      data.OpeningCardBoxCount() = count;
      for (const EFighterKind kind : affordable) Afford(kind);
    });
  }

  /// Does the one thing that the screen asks for, if there is any.
  void Obey() {
    driver.Wait(0.7f);
    // Asked before the general case, because this step wants a drag and a tap in a hole would not
    // complete it.
    if (driver.IsVisible("Tutorial/Pointer")) return driver.Drag("Candidate", "Slot0");
    if (TutorialSceneManager::Instance().IsActive()) {
      // Without a hole there is no target to hit, so a tap at the origin moves the lesson on.
      return driver.Tap(driver.IsVisible("Hole0") ? driver.Find("Hole0").WorldRect().Center() : Vec2(0));
    }
    for (const char* path : {"FighterLevelUp", "PlayerLevelUp/Close"}) {
      if (driver.CanTap(path)) return driver.Tap(path);
    }
  }

  void ObeyUntil(ETutorial finished) {
    for (int step = 0; !SaveData::Instance().HasTutorialFinished(finished); ++step) {
      // Stops a lesson that hangs and prints the node tree. A failed ASSERT leaves this helper but
      // not the test that called it.
      ASSERT_LT(step, 60) << driver.Tree();
      Obey();
    }
  }
};

TEST_F(CollectionLesson, LeadsThroughTwoLevelUpsAndTheCarryOnDeckBackHome) {
  BootWithBoxesOpened(2, {heavyWarrior0, horse0});
  OpenTab();
  driver.Back();
  EXPECT_FALSE(Service<Device>().IsQuitting());
  ObeyUntil(ETutorial::tutorialEditCarryOnDeck);
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(ETutorial::cardLevelUp2 | ETutorial::playerLevelUp));
  EXPECT_EQ(Data().PlayerLevel(), 2);
  EXPECT_EQ(Data().FirstDecks()[0].cards[0], archer1);
  Obey();
  driver.Wait(1);
  EXPECT_TRUE(driver.Find("Hole0").WorldRect().Contains(
      Service<ICollectionHome>().StartButton().WorldRect().Center()));
  driver.Tap(Vec2(0, 400));
  driver.AwaitGone("Tutorial");
}

/// Beside the button of the pair that it points at, inside the margin that its hole is drawn with, a touch
/// reaches neither button; and when the pair goes another way the lesson points at the panel again.
TEST_F(CollectionLesson, OnlyThePointedButtonOfThePairTakesATouchAndAPairGoneIsShownAgain) {
  BootWithBoxesOpened(2, {heavyWarrior0, horse0});
  OpenTab();
  int pairs = 0;
  // Remembers the pair probed last, since the loop can meet the same pair in several steps and
  // must probe it once.
  Handle<Node> lastPair;
  for (int step = 0; !SaveData::Instance().HasTutorialFinished(ETutorial::tutorialEditCarryOnDeck); ++step) {
    ASSERT_LT(step, 90) << driver.Tree();
    if (TutorialSceneManager::Instance().IsActive() && driver.IsVisible("Buttons/Info") &&
        lastPair.Get() != &driver.Find("Buttons")) {
      lastPair = driver.Find("Buttons");
      driver.Wait(0.5f);
      const Rect hole = driver.Find("Hole0").WorldRect();
      // Both points lie 8 units inside the upper and lower edge of the hole: with a hole 100 high,
      // 42 above and below its centre.
      for (const float side : {-1.0f, 1.0f})
        driver.Tap(hole.Center() + Vec2(0, side * (hole.size.y / 2 - 8)));
      driver.Wait(0.5f);
      EXPECT_TRUE(driver.IsVisible("Buttons/Info")) << "pair " << pairs;
      EXPECT_FALSE(driver.IsVisible("FighterInformation")) << "pair " << pairs;
      // Pairs 0, 2 and 4 are dismissed, so their step must be shown again; pairs 1, 3 and 5 are
      // obeyed. That makes six pairs for three steps.
      if (pairs++ % 2 == 0) {
        FighterInfoSceneManager::Instance().HideButtonsPanels();
        driver.AwaitGone("Buttons");
        driver.Wait(0.5f);
        EXPECT_GT(driver.Find("Hole0").WorldRect().size.y, 200) << "points at a panel again, pair " << pairs;
      }
    }
    Obey();
  }
  EXPECT_EQ(pairs, 6) << "three steps, each shown twice";
  EXPECT_EQ(Data().FighterLevel(heavyWarrior0).level, 1);
  EXPECT_EQ(Data().FighterLevel(horse0).level, 1);
  EXPECT_EQ(Data().FirstDecks()[0].cards[0], archer1);
}

TEST_F(CollectionLesson, SkipsTheLevelUpsThatAreDoneAlsoAfterARestart) {
  BootWithBoxesOpened(2, {heavyWarrior0, horse0});
  LevelUpFighter(Data().FighterLevel(heavyWarrior0));
  SaveData::Instance().SetTutorialFinished(ETutorial::cardLevelUp1);
  // Affordable once more, so a lesson that repeated this level-up would end on level 2 instead of
  // the 1 checked below.
  Afford(heavyWarrior0);
  OpenTab();
  ObeyUntil(ETutorial::playerLevelUp);
  Afford(horse0);
  // The cards and gold just given must be in the file, or the boot below would not find them.
  SaveData::SaveMain();

  Boot();
  OpenTab();
  ObeyUntil(ETutorial::tutorialEditCarryOnDeck);
  EXPECT_EQ(Data().FighterLevel(heavyWarrior0).level, 1);
  EXPECT_EQ(Data().FighterLevel(horse0).level, 1);
  EXPECT_EQ(Data().FirstDecks()[0].cards[0], archer1);
}

TEST_F(CollectionLesson, WaitsForTheSecondBoxAndSkipsWhatCannotBePaid) {
  BootWithBoxesOpened(1, {});
  OpenTab();
  OpenDetails("horse0");
  EXPECT_FALSE(TutorialSceneManager::Instance().IsActive());
  driver.Tap("FighterInformation/Close");

  Data().OpeningCardBoxCount() = 2;
  OpenTab();
  ObeyUntil(ETutorial::tutorialEditCarryOnDeck);
  // No experience at all shows that the lesson finished without a single level-up.
  EXPECT_EQ(Data().TotalExp(), 0);
}

}  // namespace
}  // namespace Chainkeep
