/*
 * Plays the home screen as a player would, from the terms of use to quests, notices and settings,
 * against an embedded backend. Many tests change the save data or the backend, act through the
 * driver, then call Boot again, which restarts the game without quitting it: what is checked
 * afterwards must have been saved at the moment it happened. Double taps stand where a charge or a
 * gift must happen only once.
 */
#include "battle/screen/battle_scene_manager.h"
#include "collection/boxes/treasure_box_database.h"
#include "collection/fighters/level_up_rules.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/core/config.h"
#include "framework/layers/layer_manager.h"
#include "framework/sound/sound_manager.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/notices/information_scroll_dialog.h"
#include "home/notices/notice_scene_manager.h"
#include "home/quests/quest_scene_manager.h"
#include "home/settings/request_review_controller.h"
#include "home/world/world_scene_manager.h"
#include "journeys/journey_test.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"
#include "server/embedded/stepped_transport.h"
#include "server/operator/operator.h"

namespace Chainkeep {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

class Home : public JourneyTest {
 protected:
  static SaveMainData& Data() { return SaveData::Data(); }
  static bool IsQuitting() { return Service<Device>().IsQuitting(); }
  static auto OpenLayers() { return Tova::LayerManager::Instance().ActiveNames(); }

  // The progress kept for a quest. `name` must be the className of a quest that already has a
  // record.
  static int Achievement(std::string_view name) {
    const auto& records = Data().LoopsQuestSaveDatas();
    return std::ranges::find(records, name, &LoopsQuestSaveData::className)->currentActualValue;
  }

  /// Taps a button that opens a local page, and returns the address.
  std::string PageOpenedBy(const std::string& button) {
    // Listens before the tap and only until this method returns. The address must name a page that
    // is really in the content folder, so a button that leads to a missing page fails here.
    std::string url;
    Lifetime listening;
    Service<Device>().UrlOpened().Subscribe(listening, [&](const std::string& opened) { url = opened; });
    driver.Tap(button);
    const std::filesystem::path name = std::filesystem::path(url).filename();
    EXPECT_THAT(url, testing::StartsWith("file:///"));
    EXPECT_TRUE(is_regular_file(World::Current().ContentDir() / "pages" / name)) << url;
    return url;
  }

  void AwaitMap() {
    driver.AwaitUntil([] { return std::ranges::count(OpenLayers(), "StageSelect") > 0; }, "the map");
  }

  // Acts on the running game's own backend, so a game must have been booted first.
  Server::Operator Operator() { return Server::Operator(game->Backend().Backend()); }

  // The ids of the listed notices from first to last, after half a second for the board's answer
  // to arrive. Each entry's node is named by its notice's id.
  std::vector<std::string> ListedNotices() {
    driver.Wait(0.5f);
    std::vector<std::string> ids;
    for (const Node& entry : driver.Find("Notice/List").Require<ScrollView>().Content().Children())
      ids.push_back(entry.Name());
    return ids;
  }
};

TEST_F(Home, DecliningTheTermsQuitsAndAsksAgain) {
  options.language = ELanguage::japanese;
  Boot();
  EXPECT_THAT(PageOpenedBy("TermsDialog/Terms"), EndsWith("terms.ja.html"));
  EXPECT_THAT(PageOpenedBy("TermsDialog/Privacy"), EndsWith("privacy.ja.html"));
  driver.Tap("Decline");
  EXPECT_TRUE(IsQuitting());

  // Declining left no answer behind, so the terms come up again. Once they are accepted the
  // tutorial leads the player, and only Go can be touched, not the quests.
  Boot();
  driver.Tap("Agree");
  driver.Tap("CommonDialog/Yes");
  driver.Wait(1);
  EXPECT_FALSE(driver.CanTap("Home/Quests"));
  driver.Tap("Home/Go");
  AwaitMap();
  EXPECT_TRUE(SaveData::Instance().HasTutorialFinished(ETutorial::gotoFirstDungeon));
  EXPECT_THAT(OpenLayers(), testing::Not(Contains("Tutorial")));
}

TEST_F(Home, WhatLeadsOffTheFirstScreenWaitsForTheRestOfTheContent) {
  bool arrived = false;
  const auto isCovered = [&] { return driver.IsVisible("Loading/Wall"); };
  const auto awaitArrival = [&] {
    // Three seconds with the wall still up show that it waits for the content and not for a timer.
    driver.Wait(3);
    EXPECT_TRUE(isCovered());
    arrived = true;
    driver.AwaitUntil([&] { return !isCovered(); }, "the loading screen to go", 3);
  };
  // The fixture's own preparation is copied into the capture before the option is replaced, and
  // runs first. Calling options.prepare from inside would call this function again without end.
  options.prepare = [&, shared = options.prepare](Scenes& scenes) {
    shared(scenes);
    Service<BootPlan>().hasAllContent = [&] { return arrived; };
  };
  // A new player reads the terms and the tutorial's offer meanwhile; the answer waits.
  Boot();
  EXPECT_FALSE(isCovered());
  driver.Tap("Agree");
  driver.Tap("CommonDialog/Yes");
  awaitArrival();
  driver.Tap("Home/Go");
  AwaitMap();

  // One who has played waits on the home screen, before anything leads off it.
  arrived = false;
  BootPastTutorials();
  EXPECT_FALSE(driver.CanTap("Home/Go"));
  awaitArrival();
  EXPECT_TRUE(driver.CanTap("Home/Go"));
}

TEST_F(Home, SkippingTheTutorialGrantsWhatItWouldHave) {
  Boot();
  // A copy, not a reference: the fighters' levels from before the skip are needed below to work
  // out the prices paid.
  const SaveMainData before = Data();
  driver.Tap("Agree");
  driver.DoubleTap("CommonDialog/No");

  Boot();
  EXPECT_TRUE(driver.CanTap("Home/Go"));
  EXPECT_EQ(Data().OpeningCardBoxCount(), 2);
  EXPECT_EQ(Data().PlayerLevel(), 2);
  // The table counts from 0, so index 1 belongs to player level 2.
  EXPECT_EQ(Data().FighterLevel(EFighterKind::primeCat).level, Parameters::Instance().primeCatLevelTable[1]);

  const TreasureBoxData& box = TreasureBoxDatabase::Instance().Get(ETreasureBox::normal);
  // Skipping grants the gold of two boxes and pays for one level-up of each of two fighters. With
  // 100 gold a box and prices of 20 and 30, 150 would be left. A double tap that granted twice
  // would break this sum.
  int gold = 2 * box.baseGold;
  for (const EFighterKind kind : {EFighterKind::heavyWarrior0, EFighterKind::horse0}) {
    const FighterLevelData& old = before.backedUp.fighterLevelDatas.at(static_cast<size_t>(kind));
    gold -= *LevelUpPrice(old);
    EXPECT_EQ(Data().FighterLevel(kind).level, old.level + 1);
    EXPECT_GE(Data().FighterLevel(kind).numCards, 0);
  }
  EXPECT_EQ(Data().Golds().TotalNum(), gold);
  EXPECT_EQ(Data().Diamonds().TotalNum(), 2 * box.diamonds);

  // The choice of a first relic shows that Go leads to an ordinary run, not to the tutorial's.
  driver.Tap("Home/Go");
  driver.Await("SelectFirstReward/Set1");
}

TEST_F(Home, ANewerVersionLeavesNoWayButTheStorePage) {
  BootPastTutorials();
  // One above this build's own version. It is set on the running backend and takes effect at the
  // next boot.
  Operator().SetTitleData("latestVersion", std::to_string(CurrentBundleVersion::versionInt + 1));
  Boot();
  driver.Back();
  EXPECT_FALSE(driver.IsVisible("CommonDialog/No"));
  EXPECT_FALSE(IsQuitting());
  EXPECT_THAT(PageOpenedBy("CommonDialog/Yes"), EndsWith("store.en.html"));
  EXPECT_TRUE(IsQuitting());
}

TEST_F(Home, ATabSwitchShutsOutEverythingElseAndLeavesOnePage) {
  BootPastTutorials();
  auto& bar = ModeSelectOverlaySceneManager::Instance();
  // The two calls after the tap come while the switch is under way and must be ignored: the page
  // that opens is still the tapped tab's, FighterInfo.
  driver.Tap("Tabs/cardInfo");
  bar.GoToMode(EHomeMode::world);
  bar.GoToSettings();
  EXPECT_FALSE(driver.CanTap("Home/Go"));
  driver.Wait(0.5f);
  EXPECT_THAT(OpenLayers(), ElementsAre("ModeSelectOverlay", "FighterInfo"));
  EXPECT_FALSE(driver.IsVisible("Home/Go"));

  // Tapping the same tab twice must not open World twice. The first Back then closes only the
  // information; with nothing but the page left, the next one quits.
  driver.Tap("Tabs/world");
  driver.Tap("Tabs/world");
  driver.Tap("Home/Information");
  driver.Wait(0.5f);
  driver.Back();
  driver.Wait(1);
  EXPECT_THAT(OpenLayers(), ElementsAre("ModeSelectOverlay", "World"));
  EXPECT_FALSE(IsQuitting());
  driver.Back();
  EXPECT_TRUE(IsQuitting());
}

TEST_F(Home, BoughtStaminaIsSavedAtOnceAndStartsNoRun) {
  BootPastTutorials([](SaveMainData& data) { data.Diamonds().AddFree(25); });
  for (const std::string_view way : {"Pay", "Video"}) {
    // Saved before the boot, so that Go finds no stamina and offers the two ways to get some.
    Data().CurrentStamina() = 0;
    SaveData::SaveMain();
    Boot();
    driver.Tap("Home/Go");
    driver.Tap(fmt::format("ConfirmAdRewardDialog/{}", way));
    driver.AwaitUntil([] { return Data().CurrentStamina() > 0; }, "the stamina");
    // Booted as soon as the stamina is there, so it lasts only if it was saved at once. The player
    // is back at home with no run to go on with.
    Boot();
    driver.Expect("Home/Stamina", "5/25");
    EXPECT_FALSE(SaveData::HasContinueNormalDungeonData());
  }
  // Of the 25 diamonds 10 are spent over both rounds, and both the payment and the video count for
  // the AdOrPurchase quest.
  EXPECT_EQ(Data().Diamonds().TotalNum(), 15);
  EXPECT_EQ(Data().CountDailyRestoreStaminaByAds(), 3);
  EXPECT_EQ(Achievement("AdOrPurchase"), 2);
}

TEST_F(Home, GoChargesOnceSpendsTheVideosBonusAndFeedsTheQuests) {
  BootPastTutorials();
  // Without the choice of a first relic Go leads straight to the map, and the only relic in the
  // run is the one from the video.
  Parameters::Instance().enableFirstSelectReward = false;
  driver.Tap("Home/Bonus");
  driver.Await("Home/BonusEarned");
  EXPECT_FALSE(driver.IsVisible("Home/Bonus"));

  // The second tap must not charge again: the stamina is down by a single run's cost.
  driver.DoubleTap("Home/Go");
  AwaitMap();
  DungeonManager& run = DungeonManager::Instance();
  EXPECT_EQ(Data().CurrentStamina(), MAX_STAMINA - DUNGEON_STAMINA_CONSUMPTION);
  EXPECT_THAT(run.PlayerStatus().relics, ElementsAre(ERelicKind::comboAttackUpMinor));

  // A deck of one kind makes the suits certain, whatever is drawn: all four cards count as spades
  // and none as clubs.
  for (CardPtr& card : run.PlayerStatus().deck.cards)
    card = FighterDatabase::Instance().Create(EFighterKind::knight0, 0);
  // The room must be chosen first, since CurrStage is what the battle is then entered with.
  run.ChooseRoom(CENTER_ROOM_INDEX, 1);
  StageSelectSceneManager::Instance().GoToBattle(run.CurrStage());
  driver.Wait(5);
  BattleSceneManager::Instance().SetEnablePlayerAuto(1);
  driver.AwaitUntil([] { return Achievement("NumCardsInABattle") == 2; }, "two cards");
  // Emptying the field must not restart the count: it goes on from 2 to 4 over the whole battle.
  BattleSceneManager::Instance().GetChantField().ClearSummons();  // As a deck reset does.
  driver.AwaitUntil([] { return Achievement("NumCardsInABattle") == 4; }, "four cards");
  EXPECT_GE(Achievement("Combo"), 1);
  EXPECT_EQ(Achievement("PutOnSpade"), 4);
  EXPECT_EQ(Achievement("PutOnClub"), 0);
}

TEST_F(Home, TicketsAreSavedBeforeTheyLandAndOpeningABoxCompletesADailyQuest) {
  BootPastTutorials([](SaveMainData& data) { data.NumTreasureTickets() = 49; });
  const int today = Parameters::DateTimeNowInt();
  // Dated today, so the next boot keeps these three quests and draws no others. Opening a box
  // completes DailyCatchSoul.
  Data().DailyQuestSaveDatas() = {
      {"DailyCatchSoul", today}, {"DailyOccurence", today}, {"DailySynthesis", today}};
  // The fiftieth ticket. The badge waits for it to land, between 1.4 and 1.8 seconds after it sets
  // off.
  WorldSceneManager::Instance().AddTicket(1, true);
  driver.Wait(1.4f);
  EXPECT_FALSE(driver.IsVisible("CardBox/Badge"));
  driver.Await("CardBox/Badge", 0.4f);
  // Booted while these are still in the air: 49 + 1 + 30 = 80 must already be saved.
  WorldSceneManager::Instance().AddTicket(30, true);

  Boot();
  driver.Expect("CardBox/Tickets", "80");
  EXPECT_FALSE(driver.IsVisible("Home/Quests/Badge"));
  driver.Tap("Home/CardBox");
  driver.Tap("TreasureBox/Open");

  Boot();
  // Read after the box has been opened, so the box's own gold is not mistaken for the quest's
  // reward.
  const int gold = Data().Golds().TotalNum();
  EXPECT_TRUE(driver.IsVisible("Home/Quests/Badge"));
  driver.Tap("Home/Quests");
  driver.Tap("Quest/Tab1");
  // Two taps, one reward: the gold shown is the earlier sum plus the reward once.
  driver.DoubleTap("DailyCatchSoul/Collect");
  const int reward = QuestSceneManager::Instance().Book().Daily().front()->Data().rewardGolds;
  driver.Expect("ModeBar/Gold", std::to_string(gold + reward));
  driver.Tap("Quest/Close");
  EXPECT_FALSE(driver.IsVisible("Home/Quests/Badge"));

  // A day later the quests are dated anew, while the gold stays as it was: the reward is neither
  // lost nor paid again.
  Service<Device>().SkipTime(std::chrono::days(1));
  Boot();
  EXPECT_EQ(Data().Golds().TotalNum(), gold + reward);
  EXPECT_EQ(Data().DailyQuestSaveDatas().front().date, today + 1);
}

TEST_F(Home, NoticesListTheUnreadFirstAndGiveTheirGiftOnce) {
  BootPastTutorials();
  // The board already holds a welcome notice, so two are listed. The tag in the title must be
  // shown as plain text, not taken as markup.
  Operator().PostNotice({.id = "gift", .title = "<b>Gift", .body = "Take it", .golds = 70});
  driver.Tap("Home/Notices");
  const std::vector<std::string> first = ListedNotices();
  ASSERT_EQ(first.size(), 2);
  driver.Tap("List/" + first[0]);
  driver.Tap("NoticeDialog/Close");
  driver.Tap("Notice/Back");
  driver.Tap("Home/Notices");
  // The notice that was read has moved behind the unread one.
  EXPECT_THAT(ListedNotices(), ElementsAre(first[1], first[0]));

  driver.Tap("List/gift");
  driver.Expect("NoticeDialog/Title", "<b>Gift");
  driver.DoubleTap("NoticeDialog/Collect");
  driver.Back();
  driver.Tap("Notice/Back");
  driver.Expect("ModeBar/Gold", "70");

  // After a restart the notice still knows that its gift was taken: it says so and offers no
  // button.
  Boot();
  driver.Tap("Home/Notices");
  driver.Tap("List/gift");
  driver.Await("NoticeDialog/Received");
  EXPECT_FALSE(driver.IsVisible("NoticeDialog/Collect"));
  EXPECT_EQ(Data().Golds().TotalNum(), 70);
}

TEST_F(Home, AnUnreachableNoticeBoardSaysSoAndListsAgainOnTheNextVisit) {
  using EFault = Server::SteppedTransport::EFault;
  BootPastTutorials();
  game->Backend().SetFault("/v1/title/news", EFault::unreachable);
  driver.Tap("Home/Notices");
  EXPECT_THAT(ListedNotices(), testing::IsEmpty());
  driver.Expect("Notice/Status", Tova::GetText("notice_failed"));

  // With the fault lifted, the next visit must ask the board again instead of keeping the failed
  // answer.
  game->Backend().SetFault("/v1/title/news", EFault::none);
  driver.Tap("Notice/Back");
  driver.Tap("Home/Notices");
  EXPECT_THAT(ListedNotices(), ElementsAre("welcome"));
}

TEST_F(Home, LateAnswersForAnEarlierNoticeOrVisitAreDropped) {
  BootPastTutorials();
  // Two visits in a row ask twice, but the list must hold the notice once, not once for each
  // answer.
  NoticeSceneManager::Instance().Enter();
  NoticeSceneManager::Instance().Enter();
  EXPECT_THAT(ListedNotices(), ElementsAre("welcome"));

  driver.Tap("List/welcome");
  // Replaces the welcome notice while its picture may still be on its way. A picture that comes
  // late must not appear on a notice that has none.
  InformationScrollDialog::Instance().Show({.id = "plain", .title = "No picture"});
  driver.Wait(2);
  EXPECT_FALSE(driver.IsVisible("NoticeDialog/Picture"));
  driver.Back();
  // Opened on its own the notice does show its picture, so the check above did not pass merely
  // because no picture ever comes.
  driver.Tap("List/welcome");
  driver.Await("NoticeDialog/Picture");
}

TEST_F(Home, SettingsAndTheAnswerAboutAReviewSurviveARestart) {
  BootPastTutorials();
  EXPECT_TRUE(RequestReviewController::AskToReview());
  driver.Tap("CommonDialog/No");
  driver.Tap("ModeBar/Settings");
  driver.Tap("Vibration/Switch");
  // A tap in the middle of the slider sets about half the volume, hence 0.5 with some slack after
  // the restart.
  driver.Tap("Music/Slider");
  driver.Tap("Configure/Staff");
  // The second Back follows with no wait between. It must not close the settings along with the
  // staff list.
  driver.Back();
  driver.Back();
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("StaffList"));
  EXPECT_TRUE(driver.IsVisible("Music/Slider"));

  // This time the game is quit properly before it starts again. The declined review, the vibration
  // switch and the music volume must all come back from storage.
  QuitAndReboot();
  EXPECT_FALSE(RequestReviewController::AskToReview());
  driver.Tap("ModeBar/Settings");
  EXPECT_FALSE(Service<Device>().hapticsEnabled);
  EXPECT_FALSE(driver.Await("Vibration/Switch").Require<Toggle>().IsOn());
  EXPECT_NEAR(Tova::SoundManager::Instance().Volume().bgm, 0.5f, 0.05f);
}

}  // namespace
}  // namespace Chainkeep
