/*
 * Tests the shared dialogs, the offers to pay or watch a video, the spending of diamonds, the
 * loading layer and the name window. Callbacks write words into one list of events, so a test can
 * check which answers came, how often and in what order. The list of open layers shows whether
 * everything has closed again. Diamond tests set the local counts and the backend's balance
 * separately and put faults on the currency request to cut a spend off at a chosen point. Some
 * tests call a button's callback directly, to deliver a press at a moment when a tap might no
 * longer reach the button.
 */
#include "data/backend/backend_manager.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/popups/input_name_popup.h"
#include "data/text/ng_word_database.h"
#include "framework/ads/mediation_ad_listener.h"
#include "framework/sound/sound_manager.h"
#include "journeys/shared_scenes_test.h"
#include "services/ads/confirm_ad_reward_dialog.h"
#include "services/ads/reward_ad_manager.h"
#include "services/economy/diamond_manager.h"
#include "services/house_ads/house_ad_service.h"
#include "services/loading/loading_scene_manager.h"
#include "services/pop_up_root.h"
#include "support/test_backend.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

class Dialogs : public SharedScenesTest {
 protected:
  Dialogs() { BootPastTutorials(); }

  static CommonDialogManager& Common() { return CommonDialogManager::Instance(); }
  static ConfirmAdRewardDialog& Offer() { return ConfirmAdRewardDialog::Instance(); }
  static SaveMainData& Data() { return SaveData::Data(); }
  static auto OpenLayers() { return Tova::LayerManager::Instance().ActiveNames(); }

  // Returns a callback that holds its own copy of the word and a pointer to the fixture, and adds
  // the word at the time it is called.
  auto Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  auto Note(std::string ifTrue, std::string ifFalse) {
    return [=, this](bool which) { events.push_back(which ? ifTrue : ifFalse); };
  }
  // One video and three payments are the upper limits here; the arguments say how many of them are
  // left. The answer is noted as "paid" for gold and "video" for a watched video.
  void OfferForGold(int videosLeft, int paymentsLeft) {
    Offer().Set("Title", "Message", videosLeft, 1, ConfirmAdRewardDialog::EPayWith::gold, paymentsLeft, 3,
                Note("paid", "video"));
    Offer().Enter();
    driver.Wait(1);
  }
  // Returns without waiting, so the caller's own waits count from the start of the five seconds.
  // The first pair of words tells how it was accepted, the second how it ended.
  void OfferToContinue() {
    Offer().SetCountDown("Title", 5, Note("paid", "video"), Note("rewarded", "lapsed"));
    Offer().Enter();
  }

  std::vector<std::string> events;
};

TEST_F(Dialogs, AQuestionIgnoresBackAndGivesOneAnswer) {
  Common().SetExitCompleteCallback(Note("closed"));
  // The action closes the dialog itself; answering alone does not.
  const auto yes = [&] {
    events.emplace_back("yes");
    Common().ExitDialog();
  };
  Common().SetDialog("Really?", yes, Note("no"));
  Common().EnterYesNoDialog();
  driver.Back();
  driver.Tap("CommonDialog/Yes");
  // Both arrive while the dialog is still closing, after its answer has been given, and must add
  // nothing.
  Common().YesButtonCallback();
  Common().NoButtonCallback();
  EXPECT_THAT(events, ElementsAre("yes"));
  driver.Wait(1);

  Common().EnterOkDialog();
  driver.Back();
  driver.Wait(1);
  // The exit action was set once and ran at the end of the first close; the second dialog's close
  // does not run it again.
  EXPECT_THAT(events, ElementsAre("yes", "closed"));
  EXPECT_THAT(OpenLayers(), IsEmpty());
}

TEST_F(Dialogs, OpeningCutsACloseShortWhoseActionThenWaitsForTheNextClose) {
  const Vec2 wide(420, 100);
  for (const float secondsIntoClose : {0.1f, 0.45f}) {  // While it shrinks; while the layer fades.
    events.clear();
    // This action changes the shared dialog's button size. Run too late, after the second dialog
    // has set its own size, it would spoil that dialog.
    Common().SetExitCompleteCallback([this] {
      events.emplace_back("first");
      Common().SetDefaultButtonSize();
    });
    Common().EnterOkDialog();
    driver.Tap("CommonDialog/Close");
    driver.Wait(secondsIntoClose);

    Common().SetDialog("Sure?", [] { Common().ExitDialog(); }, {});
    Common().SetButtonSize(wide, wide);
    Common().SetExitCompleteCallback(Note("second"));
    // Opens in the middle of the first close. The waiting action must neither run now nor get
    // lost.
    Common().EnterYesDialog();
    driver.Wait(2);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(driver.Find("CommonDialog/Yes").Size(), wide) << "the first close's action undid the second's";
    driver.Tap("CommonDialog/Yes");
    driver.Wait(1);
    // The next close to finish runs both actions, the older one first.
    EXPECT_THAT(events, ElementsAre("first", "second"));
    EXPECT_THAT(OpenLayers(), IsEmpty());
  }
}

TEST_F(Dialogs, TheOfferFollowsAllowancesAndMeans) {
  struct Case {
    int gold, videosLeft, paymentsLeft;
    bool canWatch, canPay;
  };
  // With no videos left, 1000 gold is enough to pay; with 5000 but no payments left, paying is
  // off; and 999 falls one coin short although payments are left.
  for (const Case& c : {Case{1000, 0, 3, false, true}, {5000, 1, 0, true, false}, {999, 1, 3, true, false}}) {
    Data().Golds().Set(c.gold, 0);
    OfferForGold(c.videosLeft, c.paymentsLeft);
    EXPECT_EQ(driver.CanTap("Video"), c.canWatch);
    EXPECT_EQ(driver.CanTap("Pay"), c.canPay);
    EXPECT_EQ(driver.TextOf("Pay/Count"), fmt::format("({}/3)", c.paymentsLeft));
    driver.Tap("ConfirmAdRewardDialog/Close");
    driver.Wait(1);
  }
  // Closing an offer with its own button is not an answer, so nothing was noted in any round.
  EXPECT_THAT(events, IsEmpty());
}

TEST_F(Dialogs, AVideoPaysOnlyOnceItHasClosedAtItsEnd) {
  RewardAdManager::Instance().AdWatched().Subscribe(game->GetWorld(), Note("watched"));
  OfferForGold(1, 0);
  driver.Tap("Video");
  // Closed before its end, the video pays nothing, and the music is back at full volume.
  driver.Tap("HouseAd/Close");
  driver.Wait(1);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(Tova::SoundManager::Instance().GetBgmHandle().volume, 1);

  // The offer is still open and still has its video, as the abandoned one did not use it up.
  driver.Tap("Video");
  // Half a second before the end there is no reward yet and the music is muted.
  driver.Wait(HouseAdService::VIDEO_SECONDS - 0.5f);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(Tova::SoundManager::Instance().GetBgmHandle().volume, 0);
  driver.Wait(2);
  // The general signal comes before the offer's own answer.
  EXPECT_THAT(events, ElementsAre("watched", "video"));
  EXPECT_THAT(OpenLayers(), IsEmpty());
}

TEST_F(Dialogs, TheContinueOfferLapsesOrIsPaidOnce) {
  Data().Golds().Set(5000, 0);
  OfferForGold(0, 3);
  // This offer has no countdown, and Back closes it without an event. It also leaves a count of no
  // videos behind, which the next offer must not inherit.
  driver.Back();
  OfferToContinue();
  driver.Wait(2.5f);
  // 2.5 of the 5 seconds are left, and the display rounds up to 3.
  EXPECT_EQ(driver.TextOf("Seconds"), "3");
  EXPECT_TRUE(driver.CanTap("Video"));
  driver.Wait(4);
  EXPECT_THAT(events, ElementsAre("lapsed"));

  OfferToContinue();
  driver.Tap("Pay");
  // Two more presses after the payment: neither may pay again or start a video. The wait that
  // follows is twice the countdown, so a late lapse would show up as well.
  Offer().CoinButtonCallback();
  Offer().AdButtonCallback();
  driver.Wait(10);
  EXPECT_THAT(events, ElementsAre("lapsed", "paid", "rewarded"));
}

TEST_F(Dialogs, WithoutAVideoTheErrorOpensOnTopAndBackClosesOnlyThat) {
  OfferToContinue();
  // Switched off once the offer is open, so its button can still be tapped and the failure comes
  // at the showing.
  Tova::MediationAdListener::Instance().settings.isEnableRewarded = false;
  driver.Tap("Video");
  driver.Expect("CommonDialog/Message", Tova::GetText("ad_error"));
  driver.Back();
  // Far longer than the five seconds of the offer, which nevertheless stays: its countdown does
  // not run out after the error.
  driver.Wait(10);
  EXPECT_FALSE(driver.IsVisible("CommonDialog/Message"));
  EXPECT_TRUE(driver.CanTap("ConfirmAdRewardDialog/Close"));
  driver.Back();
  EXPECT_THAT(events, ElementsAre("lapsed"));
}

TEST_F(Dialogs, FreeDiamondsAreSpentAtOnceAndPaidOnesThroughTheBackend) {
  const auto spend = [&] {
    const auto grant = [] { ++Data().NumTreasureTickets(); };
    DiamondManager::Instance().ConsumeAsync(10, grant,
                                            [&](const std::string& why) { events.push_back(why); });
  };
  options.isDebugBuild = true;  // Only a developer's backend hands out diamonds.
  // The option takes effect at the next start.
  QuitAndReboot();
  BackendManager::Instance().AddDiamonds(9);
  // 13 free and 9 paid diamonds, the paid ones matching the 9 held by the backend. The first spend
  // of 10 is covered by free ones and leaves 3.
  Data().Diamonds().Set(13, 9);
  spend();
  EXPECT_EQ(Data().Diamonds().FreeNum(), 3);
  EXPECT_THAT(OpenLayers(), IsEmpty());

  // 3 free diamonds cover part of the 10, so 7 paid ones are needed and the backend is asked.
  // Until it answers, the total stays at 3 + 9 = 12.
  spend();
  EXPECT_THAT(OpenLayers(), ElementsAre("Loading"));
  EXPECT_EQ(Data().Diamonds().TotalNum(), 12);
  AwaitBackend();
  EXPECT_THAT(OpenLayers(), IsEmpty());
  int balance = 0;
  // Adding one returns the new balance: 9 - 7 + 1 = 3 proves that the backend took exactly 7.
  BackendManager::Instance().AddDiamonds(1, [&](int total) { balance = total; });
  AwaitBackend();
  EXPECT_EQ(balance, 3);

  // The local total is 2, short of 10, so the spend is refused with a reason and grants nothing.
  spend();
  EXPECT_THAT(events, ElementsAre("Lack of Diamonds"));
  Launch();
  EXPECT_EQ(Data().Diamonds().TotalNum(), 2);
  EXPECT_EQ(Data().NumTreasureTickets(), 2);
}

TEST_F(Dialogs, APaidSpendCutOffAnywhereIsGrantedOnceOrGivenBackAsFreeDiamonds) {
  struct Case {
    const char* what;
    EFault spend;  ///< On the request that takes the diamonds.
    EFault check;  ///< On the balance read that follows a failure.
    bool killed;   ///< Just after it was asked; or else the game quits once the spend has failed.
    bool granted;
    int free, paid;
  };
  // Every case spends 10 from 3 free and 7 paid. If the balance read shows that the 7 are gone,
  // the goods are granted and 0 and 0 remain. If they were taken but nothing could be granted
  // before the restart, all 10 come back as free ones. If they never left the backend, 3 and 7
  // stay as they were.
  const Case cases[] = {
      {"answer lost, balance read", EFault::lost, EFault::none, false, true, 0, 0},
      {"answer and balance lost", EFault::lost, EFault::lost, false, false, 10, 0},
      {"killed once it was taken", EFault::none, EFault::none, true, false, 10, 0},
      {"killed before it arrived", EFault::silent, EFault::none, true, false, 3, 7},
      {"refused", EFault::unreachable, EFault::none, false, false, 3, 7},
  };
  // Subtracting nothing leaves the balance alone and returns it. The -1 would remain if no answer
  // came.
  const auto balance = [] {
    int held = -1;
    BackendManager::Instance().SubtractDiamonds(0, [&](int value) { held = value; });
    AwaitBackend();
    return held;
  };
  options.isDebugBuild = true;  // Only a developer's backend hands out diamonds.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    QuitAndReboot();
    // Rounds leave different balances behind, 0 or 7, so this tops up what is missing to 7.
    if (const int wanted = 7 - balance(); wanted > 0) BackendManager::Instance().AddDiamonds(wanted);
    Data().Diamonds().Set(3, 7);
    const int tickets = Data().NumTreasureTickets();
    DiamondManager::Instance().ConsumeAsync(10, [] { ++Data().NumTreasureTickets(); });
    game->Backend().SetFault("/v1/currency", test.spend);  // The first balance read has gone already.
    // 7 is the paid part of the 10. Once it is noted in the save, a restart can settle the spend,
    // so the game must not be cut off earlier.
    driver.AwaitUntil([] { return Data().PendingSpend().amount == 7; }, "the note of the spend");
    // Replaces the first fault, so the balance read after a failure meets its own.
    game->Backend().SetFault("/v1/currency", test.check);
    if (test.killed) {
      Boot();
    } else {
      AwaitBackend();
      driver.Wait(1);
      EXPECT_EQ(driver.IsVisible("CommonDialog/Message"), !test.granted);
      QuitAndReboot();
    }
    AwaitBackend();
    // The flag counts as 0 or 1, so a double grant fails as well as a missing one.
    EXPECT_EQ(Data().NumTreasureTickets(), tickets + test.granted);
    EXPECT_EQ(Data().Diamonds().FreeNum(), test.free);
    EXPECT_EQ(Data().Diamonds().PaidNum(), test.paid);
    // The local count of paid diamonds and the backend's balance must agree after every ending.
    EXPECT_EQ(balance(), test.paid);
    EXPECT_EQ(Data().PendingSpend().amount, 0);
  }
}

TEST_F(Dialogs, AFailedSpendChangesNothingAndItsErrorOutlastsTheOffer) {
  game->Backend().SetFault("/v1/currency", EFault::unreachable);
  Data().Diamonds().Set(3, 7);
  // The offer's answer starts the spend, so the error arrives when the offer is already on its way
  // out and must not be closed along with it.
  Offer().Set("Title", "Message", 0, 0, ConfirmAdRewardDialog::EPayWith::diamond, 0, 0,
              [&](bool) { DiamondManager::Instance().ConsumeAsync(10, Note("granted")); });
  Offer().Enter();
  driver.Tap("Pay");
  driver.Wait(3);
  EXPECT_THAT(driver.TextOf("CommonDialog/Message"), StartsWith(Tova::GetText("purchase_failed") + "\n\n"));
  driver.Tap("CommonDialog/Close");
  driver.Wait(1);
  EXPECT_THAT(OpenLayers(), IsEmpty());
  EXPECT_THAT(events, IsEmpty());
  EXPECT_EQ(Data().Diamonds().TotalNum(), 10);
}

TEST_F(Dialogs, AnOfferIsPaidAndCountedOnlyOnceTheSpendHasGoneThrough) {
  struct Case {
    const char* what;
    int free, paid;  ///< When the offer is made.
    // Differs from the first count when diamonds go elsewhere while the offer is open.
    int freeAtPress;
    EFault spend;
    bool granted;
  };
  // The price is 10. The first case pays it from free diamonds alone, the second needs 7 paid ones
  // from a backend that cannot be reached, and the third has 9 left at the press.
  const Case cases[] = {
      {"free diamonds", 10, 0, 10, EFault::none, true},
      {"refused by the backend", 3, 7, 3, EFault::unreachable, false},
      {"spent elsewhere before the press", 10, 0, 9, EFault::none, false},
  };
  Offer().PropertyConsumed().Subscribe(game->GetWorld(), Note("counted"));
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    events.clear();
    game->Backend().SetFault("/v1/currency", test.spend);
    Data().Diamonds().Set(test.free, test.paid);
    Offer().Set("Title", "Message", 0, 0, ConfirmAdRewardDialog::EPayWith::diamond, 0, 0,
                Note("paid", "video"));
    Offer().Enter();
    driver.Wait(1);
    Data().Diamonds().Set(test.freeAtPress, test.paid);
    Offer().CoinButtonCallback();
    driver.Wait(3);
    // A granted offer takes 10, so the first case ends at 0; the others keep 10 and 9.
    EXPECT_EQ(Data().Diamonds().TotalNum(), test.freeAtPress + test.paid - (test.granted ? 10 : 0));
    if (test.granted) {
      // The answer comes first and the count after it, each once.
      EXPECT_THAT(events, ElementsAre("paid", "counted"));
    } else {
      EXPECT_THAT(events, IsEmpty());
      EXPECT_THAT(driver.TextOf("CommonDialog/Message"), StartsWith(Tova::GetText("purchase_failed")));
      driver.Tap("CommonDialog/Close");
      driver.Wait(1);
    }
    EXPECT_THAT(OpenLayers(), IsEmpty());
  }
}

TEST_F(Dialogs, AVideoThatEndsWithinItsShowingPaysInTheNextFrame) {
  Tova::MediationAdListener::Instance().settings.isDebugSkipAds = true;
  const auto frame = [] { return World::Current().Clock().frame; };
  std::vector<std::int64_t> frames;
  // Asks for a video once, in the input phase, and notes the frame of the request and then that of
  // the reward.
  game->GetWorld().On(EPhase::input).First().Subscribe(game->GetWorld(), [&] {
    frames.push_back(frame());
    RewardAdManager::Instance().ShowRewardedVideo([&] { frames.push_back(frame()); });
  });
  driver.Step(3);
  // Guards the access below and also shows that the reward came once within three frames.
  ASSERT_THAT(frames, SizeIs(2));
  EXPECT_EQ(frames[1], frames[0] + 1);
}

TEST_F(Dialogs, LoadingStaysItsLeastTimeWhateverTheClocksDo) {
  LoadingSceneManager& loading = LoadingSceneManager::Instance();
  loading.OnExit().Subscribe(loading, Note("exit"));
  loading.Enter(1);
  // Neither the device's clock, set back an hour, nor a stopped game time may stretch or shorten
  // the least time of one second.
  Service<Device>().SetUtcNow(Service<Device>().UtcNow() - std::chrono::hours(1));
  Time::SetScale(0);
  driver.Step(6);
  // Asked after 6 frames, the exit has to wait. After 6 + 23 = 29 frames it has not happened;
  // after 31 it has.
  loading.Exit();
  driver.Step(23);
  EXPECT_THAT(events, IsEmpty());
  driver.Step(2);
  EXPECT_THAT(events, ElementsAre("exit"));
}

TEST_F(Dialogs, TheNameWindowTakesOnlyAValidName) {
  InputNamePopup& popup = InputNamePopup::Create(PopUpRoot::Parent());
  popup.ObserbableOnSubmit().Subscribe(popup, Note("submitted"));
  popup.Show();
  // Clears the field with more backspaces than the names here need, types the text, confirms it
  // and tells whether it could be submitted.
  const auto type = [&](const std::string& text) {
    driver.Tap("InputNamePopup/Name");
    for (int i = 0; i < 12; ++i) driver.PressKey(EKey::backspace);
    driver.Type(text);
    driver.PressKey(EKey::enter);
    return driver.CanTap("Submit");
  };
  NGWordDatabase::Instance().words = {"bad"};
  // An ordinary and a full-width space: a name of nothing but blanks is refused.
  EXPECT_FALSE(type(" \u3000"));
  // The forbidden word is split by a full-width space, and the check finds it all the same.
  EXPECT_FALSE(type("a b\u3000ad"));
  // The line break is dropped and the inner space kept, which gives the "A b" read back after the
  // restart.
  EXPECT_TRUE(type("A\n b"));
  driver.Tap("Submit");
  driver.Wait(0.6f);
  EXPECT_THAT(events, ElementsAre("submitted"));
  EXPECT_EQ(PopUpRoot::Find<InputNamePopup>(), nullptr);
  Launch();
  EXPECT_EQ(Data().PlayerName(), "A b");
}

}  // namespace
}  // namespace Chainkeep
