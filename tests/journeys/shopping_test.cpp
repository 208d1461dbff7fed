/*
 * Buys boxes, deals, gold packs, free items and offerings by touches and checks what they do to
 * the save. Each test fills the purse through BootWith, which also chooses the lessons still to
 * come, and then taps its way through the screens. Where a test calls Boot again before its last
 * checks, those read what had been written to storage and not what was left in memory. Boxes
 * report their currency to `opened`, which the tests read before any such second Boot.
 */
#include "collection/boxes/treasure_box_database.h"
#include "collection/boxes/treasure_box_scene_manager.h"
#include "data/fighters/skill_database.h"
#include "data/parameters/parameters.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "framework/core/message_database.h"
#include "home/store/store_scene_manager.h"
#include "journeys/journey_test.h"
#include "platform/storage/file_layer.h"
#include "server/embedded/stepped_transport.h"

namespace Chainkeep {
namespace {

using Store::EFreeRewardKind;
using namespace testing;

class Shopping : public JourneyTest {
 protected:
  static SaveMainData& Save() { return SaveData::Data(); }
  static int Gold() { return Save().Golds().TotalNum(); }
  static auto& Deals() { return Save().StoreDaily().dealItemDataArray; }
  static bool IsFinished(ETutorial lesson) { return SaveData::Instance().HasTutorialFinished(lesson); }

  /// Past the first two boxes and every lesson, unless some are named as still to come.
  void BootWith(int gold, int diamonds, int tickets, ETutorial unfinished = ETutorial::clear) {
    BootPastTutorials([&](SaveMainData& save) {
      save.Golds().Set(gold, 0);
      save.Diamonds().Set(diamonds, 0);
      save.NumTreasureTickets() = tickets;
      save.OpeningCardBoxCount() = 2;
    });
    driver.Wait(1);
    // The lessons are bits of one value, so masking with the complement takes back only the named
    // ones, several at once when they are joined with |.
    Save().TutorialFinished() =
        Save().TutorialFinished() & static_cast<ETutorial>(~static_cast<int>(unfinished));
    auto& boxes = TreasureBoxSceneManager::Instance();
    // The subscription goes to the manager of the game just booted. It is not renewed by a plain
    // Boot later in a test.
    boxes.OnOpen().Subscribe(boxes, [this](ECurrency paid) { opened.push_back(paid); });
  }

  // Ends with the result gone from the screen, so that the next tap meets the page beneath it.
  void FinishOpening() {
    driver.Tap("TreasureBox/Skip");
    driver.Await("Result/Close");
    driver.Tap("Result/Close");
    driver.AwaitGone("Result/Close");
  }

  std::vector<ECurrency> opened;
};

// Two boxes at 50 tickets each take 149 down to 49 and the count of opened boxes from 2 to 4.
TEST_F(Shopping, ATicketBoxIsGrantedOnceAndSavedBeforeItsShowBegins) {
  BootWith(0, 0, 149);
  const int gold = TreasureBoxDatabase::Instance().Get(ETreasureBox::normal).Gold(-1);
  driver.Tap("Home/CardBox");
  driver.Expect("Rarity3/Count", "×0~1");
  driver.DoubleTap("Detail/Open");
  // Back must not cut the show short: four seconds later the trap is still up, and the name
  // follows only within the next half second.
  driver.Back();
  driver.Wait(4);
  EXPECT_TRUE(driver.IsVisible("Capture/Trap"));
  EXPECT_FALSE(driver.IsVisible("Reveal/Name"));
  driver.Await("Reveal/Name", 0.5f);
  driver.Await("Result/Close");
  EXPECT_EQ(driver.TextOf("Result/Gold"), fmt::format("×{}", gold));
  driver.Tap("Result/Close");

  driver.Tap("Home/CardBox");
  driver.Tap("Detail/Open");
  EXPECT_THAT(opened, ElementsAre(ECurrency::tickets, ECurrency::tickets));
  // The second box's show has not been watched when the game starts over, so its gold and its
  // price must have been saved at the tap.
  Boot();
  EXPECT_EQ(Gold(), 2 * gold);
  EXPECT_EQ(Save().NumTreasureTickets(), 49);
  EXPECT_EQ(Save().OpeningCardBoxCount(), 4);
}

TEST_F(Shopping, TheFirstBoxesMustBeOpenedIfTheyCanBeAndLeadOnToTheLessons) {
  using enum ETutorial;
  // 49 tickets are one short of a box, so this page cannot insist on being used and has to let the
  // player out again.
  BootWith(0, 0, 49,
           tutorialCardBoxTicket1 | tutorialCardBoxTicket2 | cardLevelUp1 | cardLevelUp2 |
               tutorialEditCarryOnDeck);
  // BootWith has set the count to 2, past the first boxes. Zero makes the next two boxes the first
  // ones again.
  Save().OpeningCardBoxCount() = 0;
  TutorialSceneManager& overlay = TutorialSceneManager::Instance();
  driver.Tap("Home/CardBox");
  driver.Wait(1);
  EXPECT_FALSE(driver.CanTap("Detail/Open"));
  driver.Tap("Detail/Close");
  EXPECT_FALSE(overlay.IsActive());

  // Enough for both boxes. The page now offers no Close and ignores Back, which leaves opening as
  // the only way on.
  Save().NumTreasureTickets() = 100;
  driver.Tap("Home/CardBox");
  driver.Wait(1);
  driver.Back();
  EXPECT_FALSE(driver.IsVisible("Detail/Close"));
  driver.Tap("Detail/Open");
  FinishOpening();
  EXPECT_TRUE(IsFinished(tutorialCardBoxTicket1));
  EXPECT_FALSE(IsFinished(tutorialCardBoxTicket2));
  EXPECT_FALSE(overlay.IsActive());

  driver.Tap("Home/CardBox");
  driver.Tap("Detail/Open");
  FinishOpening();
  EXPECT_TRUE(IsFinished(tutorialCardBoxTicket2));
  driver.Expect("Tutorial/Message", Tova::GetText("tutorial_edit_carryon_deck0"));
  // The lesson holds the player to its own path: Go is blocked, while the card tab leads to the
  // next lesson.
  EXPECT_FALSE(driver.CanTap("Home/Go"));
  driver.Tap("ModeBar/cardInfo");
  driver.Expect("Tutorial/Message", Tova::GetText("tutorial_soul_levelup"));
}

TEST_F(Shopping, LeavingATicketBoxPointsANewPlayerAtTheDungeonsFighters) {
  // Exactly one box's worth of tickets. BootWith counts two boxes as opened already, so this
  // lesson does not depend on the first ones.
  BootWith(0, 0, 50, ETutorial::tutorialUnlockSoul);
  driver.Tap("Home/CardBox");
  driver.Tap("Detail/Open");
  FinishOpening();
  driver.Expect("Tutorial/Message", Tova::GetText("tutorial_unlock_soul0"));
  driver.Wait(0.5f);
  // Position 0 is the middle of the screen. The first message moves on at a tap there, the second
  // at a tap on the button it points to.
  driver.Tap(Vec2(0));
  driver.Expect("Tutorial/Message", Tova::GetText("tutorial_unlock_soul1"));
  driver.Tap("Home/Information");
  driver.Expect("Tutorial/Message", Tova::GetText("tutorial_unlock_soul2"));
}

TEST_F(Shopping, ADiamondBoxCountsOnlyOnceItIsPaidFor) {
  BootWith(0, 0, 0, ETutorial::tutorialCardBoxTicket2);
  const int price = TreasureBoxDatabase::Instance().Get(ETreasureBox::silver).price;
  // The whole price lies in the second amount of Set, and spending it has to go through
  // /v1/currency. With that out of reach the box must stay shut, give no gold and leave its page
  // closable.
  Save().Diamonds().Set(0, price);
  game->Backend().SetFault("/v1/currency", Server::SteppedTransport::EFault::unreachable);
  driver.Tap("ModeBar/store");
  driver.Tap("Box0");
  driver.Tap("Detail/Open");
  driver.Await("CommonDialog/Close");
  driver.Tap("CommonDialog/Close");
  driver.Wait(1);
  EXPECT_THAT(opened, IsEmpty());
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(driver.CanTap("Detail/Close"));

  // Twice the price, now in the first amount. One price left at the end shows that the double tap
  // paid once.
  Save().Diamonds().Set(2 * price, 0);
  driver.DoubleTap("Detail/Open");
  FinishOpening();
  EXPECT_THAT(opened, ElementsAre(ECurrency::diamonds));
  EXPECT_EQ(Save().Diamonds().TotalNum(), price);
  // The lesson is about ticket boxes, so a box paid for with diamonds must not finish it.
  EXPECT_FALSE(IsFinished(ETutorial::tutorialCardBoxTicket2));
}

TEST_F(Shopping, ADealAndAGoldPackAreEachBoughtOnceAndLastUntilMidnight) {
  BootWith(0, 1000, 0);
  // A copy, because the checks after Boot compare the reloaded lineup with the deal as it was
  // before the purchase.
  const auto deal = Deals()[0];
  const int cards = Save().FighterLevel(deal.kind).numCards;
  const StoreGoldData pack = Parameters::Instance().storeGoldDatas[0];
  // One gold short of the deal, so that it cannot be confirmed until the gold pack has been
  // bought.
  Save().Golds().Set(deal.Price() - 1, 0);
  driver.Tap("ModeBar/store");
  driver.Tap("Deal0");
  driver.Wait(1);
  EXPECT_FALSE(driver.CanTap("StoreConfirm/Confirm"));
  driver.Back();

  driver.Tap("Pack0");
  driver.Tap("Pack0");
  driver.Tap("Deal0");
  driver.DoubleTap("StoreConfirm/Confirm");
  driver.Expect("StoreConfirm/Purchased", "Purchased");
  Boot();
  // The purse held Price() - 1, gained the pack's gold once despite two taps, and paid Price()
  // once despite the double tap. That leaves numGolds - 1.
  EXPECT_EQ(Gold(), pack.numGolds - 1);
  EXPECT_EQ(Save().Diamonds().TotalNum(), 1000 - pack.priceDiamonds);
  EXPECT_EQ(Save().FighterLevel(deal.kind).numCards, cards + deal.quantity);
  // The same deal is still in its place after the restart, now marked as bought.
  EXPECT_THAT(Deals()[0], FieldsAre(deal.kind, deal.quantity, true));

  Service<Device>().SkipTime(std::chrono::days(1));
  Boot();
  EXPECT_FALSE(Deals()[0].isPurchased);
}

TEST_F(Shopping, EachKindOfFreeItemIsGivenOnce) {
  BootWith(0, 0, 7);
  const auto take = [this](EFreeRewardKind kind) {
    // Replaces the whole item. Members not named here, isPurchased among them, fall back to their
    // defaults, so another item can be taken on the same day.
    Save().StoreDaily().freeItemData = {.kind = kind, .quantity = 20};
    driver.Tap("ModeBar/store");
    driver.Tap("FreeItem");
    driver.DoubleTap("StoreConfirm/Confirm");
  };
  take(EFreeRewardKind::golds);
  driver.Tap("StoreConfirm/Close");
  take(EFreeRewardKind::gems);
  driver.Tap("StoreConfirm/Close");
  EXPECT_EQ(Gold(), 20);
  EXPECT_EQ(Save().Diamonds().FreeNum(), 20);

  take(EFreeRewardKind::treasurebox);
  FinishOpening();
  // The quantity of 20 does not multiply a box: one is opened, as free, and the 7 tickets stay
  // untouched.
  EXPECT_THAT(opened, ElementsAre(ECurrency::free));
  EXPECT_FALSE(driver.CanTap("FreeItem"));
  driver.Back();
  EXPECT_TRUE(Service<Device>().IsQuitting());
  Boot();
  EXPECT_TRUE(Save().StoreDaily().freeItemData.isPurchased);
  EXPECT_EQ(Save().NumTreasureTickets(), 7);
}

TEST_F(Shopping, TheLineupIsRenewedForAVideoOrGoldAndAtMidnightUnderAnOpenDialog) {
  BootWith(1500, 0, 0);
  const auto renew = [this](const char* way) {
    // Marked as bought by hand, so that finding the mark gone proves that the lineup was replaced.
    Deals()[0].isPurchased = true;
    driver.Tap("Store/Reset");
    driver.Tap(way);
  };
  driver.Tap("ModeBar/store");
  renew("ConfirmAdRewardDialog/Pay");
  EXPECT_FALSE(Deals()[0].isPurchased);
  renew("ConfirmAdRewardDialog/Video");
  driver.Wait(10);
  EXPECT_FALSE(Deals()[0].isPurchased);
  // Only the first renewal cost gold, 1000 of the 1500. The second was paid for by the video.
  EXPECT_EQ(Gold(), 500);
  // These count the renewals still left. A day begins with 1 by video and 3 by gold, as the checks
  // after midnight show, and one of each has been used.
  EXPECT_EQ(Save().CountDailyStoreResetByAds(), 0);
  EXPECT_EQ(Save().CountDailyStoreResetByCoins(), 2);

  driver.Tap("Deal0");
  driver.Wait(1);
  // The place is noted while the dialog is open, because the button may be on its way out after
  // midnight. A tap there must no longer buy the old deal.
  const Vec2 confirm = driver.Find("StoreConfirm/Confirm").WorldRect().Center();
  Service<Device>().SkipTime(std::chrono::days(1));
  driver.Step();
  driver.Tap(confirm);
  driver.AwaitGone("StoreConfirm/Confirm", 1);
  EXPECT_EQ(Gold(), 500);
  EXPECT_EQ(driver.TextOf("Deal0/Quantity"), fmt::format("×{}", Deals()[0].quantity));
  EXPECT_EQ(Save().CountDailyStoreResetByAds(), 1);
  EXPECT_EQ(Save().CountDailyStoreResetByCoins(), 3);
}

TEST_F(Shopping, TheOddsPageQuotesTheTables) {
  BootWith(0, 0, 0);
  std::string url;
  Service<Device>().UrlOpened().Subscribe(StoreSceneManager::Instance(),
                                          [&](const std::string& to) { url = to; });
  driver.Tap("ModeBar/store");
  driver.Tap("Store/Odds");
  EXPECT_THAT(url, EndsWith("/pages/odds.en.html"));
  const TreasureBoxData& box = TreasureBoxDatabase::Instance().Get(ETreasureBox::king);
  // The pages hold the numbers as written text, so a change to the box tables has to be carried
  // into the pages of both languages.
  for (const char* page : {"pages/odds.en.html", "pages/odds.ja.html"}) {
    EXPECT_THAT(ReadFile(World::Current().ContentDir() / page),
                HasSubstr(fmt::format("<td>0<td>{}<td>{}<td>{}<td>", box.Gold(-1), box.diamonds,
                                      box.NumCards(0, -1))));
  }
}

TEST_F(Shopping, OfferingsAreExplainedOnceAndBoughtLevelByLevelToTheTop) {
  BootWith(700, 0, 0, ETutorial::tutorialTrainingRoom);
  // Two prices make two levels, and 200 + 500 is exactly the purse of 700. The other offering
  // costs 1, so that it is out of reach once the purse is empty.
  SkillDatabase::Instance().skillReinforcementDatas[1].prices = {200, 500};
  SkillDatabase::Instance().skillReinforcementDatas[0].prices = {1};
  driver.Tap("ModeBar/offering");
  for (const char* message : {"tutorial_training_room0", "tutorial_training_room1"}) {
    driver.Expect("Tutorial/Message", Tova::GetText(message));
    driver.Wait(0.5f);
    driver.Tap(Vec2(0));
  }
  driver.Tap("ModeBar/offering");
  driver.Tap("hpUp");
  driver.Expect("OfferingConfirm/Increase", "+10%/+20%/+30%\n↓\n+11%/+22%/+33%");
  driver.DoubleTap("OfferingConfirm/Confirm");
  driver.AwaitGone("OfferingConfirm/Confirm", 1);
  // The gold would cover both levels, so a double tap that counted twice would show ×2 here.
  EXPECT_EQ(driver.TextOf("hpUp/Level"), "×1");

  driver.Tap("hpUp");
  driver.DoubleTap("OfferingConfirm/Confirm");
  driver.Expect("hpUp/Price", "MAX");
  driver.Wait(1);
  driver.Tap("offenceUp");
  driver.Wait(1);
  EXPECT_FALSE(driver.CanTap("OfferingConfirm/Confirm"));
  Boot();
  // hpUp is the middle entry, the one whose prices were set at index 1 above.
  EXPECT_THAT(Save().CommonSkillReinforcements(), ElementsAre(0, 2, 0));
  EXPECT_EQ(Gold(), 0);
  EXPECT_TRUE(IsFinished(ETutorial::tutorialTrainingRoom));
}

}  // namespace
}  // namespace Chainkeep
