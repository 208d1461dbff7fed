/*
 * Runs the daily tower's page, from the change of day through the start of a play to the return
 * from the run. Switching to the tab rolls the day over, and a start request leads through the
 * name popup, a free play or a paid offer to BeginPlay and then the launcher. RunTower is the side
 * that the run sees: it supplies the day's dungeon and the rank's scales, and takes the completed
 * run for sending. The pieces share their state through the save record, while isBusy keeps
 * settling a day and setting up a play apart.
 */
#include "dungeon/tower/everyones_tower_scene_manager.h"

#include "collection/collection_home.h"
#include "data/dialogs/common_dialog_manager.h"
#include "data/popups/input_name_popup.h"
#include "data/popups/pop_up_window.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_home.h"
#include "dungeon/run/run_launcher.h"
#include "dungeon/run/run_tower.h"
#include "dungeon/select/dungeon_information_popup.h"
#include "dungeon/tower/mobile_backend_everyones_tower_data_controller.h"
#include "dungeon/tower/tower_play.h"
#include "dungeon/tower/tower_views.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/timers.h"
#include "platform/ui/label.h"
#include "services/ads/confirm_ad_reward_dialog.h"
#include "services/economy/daily_reset_timer.h"
#include "services/loading/loading_scene_manager.h"
#include "services/pop_up_root.h"

namespace Chainkeep {
namespace {

using Manager = EveryonesTowerSceneManager;
using Exchange = MobileBackendEveryonesTowerDataController;

// These helpers read the live record at each call, so a rank or day changed by a settlement is
// seen by the next caller without any refresh.
EveryonesTowerStatus& Day() { return SaveData::Data().EveryonesTowerStatus(); }
int Rank() { return SaveData::Data().EveryonesTowerRank(); }
const EveryonesTowerDatabase& Tables() { return EveryonesTowerDatabase::Instance(); }
Tova::LayerManager& Layers() { return Tova::LayerManager::Instance(); }

/// Writes the record once the run is stored. A newer run of the day may have taken its place meanwhile.
void SendUnsentRun() {
  const UnsentTowerRun& unsent = SaveData::Data().EveryonesTowerUnsentRun();
  if (unsent.IsEmpty()) return;
  const auto stored = [seed = unsent.seed] {
    UnsentTowerRun& left = SaveData::Data().EveryonesTowerUnsentRun();
    if (left.seed == seed) left = {};
    SaveData::RequestSaveMain();
  };
  Exchange::Instance().Send(unsent.run, unsent.seed, Day(), SaveData::TrySaveMain, {}, stored);
}

class RunTower final : public IRunTower {
  DungeonInfo TodaysDungeon() const override { return TodaysTower(); }
  // The rank counts from 0 and indexes the table directly; a rank beyond its end throws instead of
  // reading past it.
  float EnemyScale() const override { return Tables().enemyScaleByRank.at(Rank()); }
  std::span<const float> NumRewardTickets() const override { return Tables().numRewardTickets; }
  float RewardScale() const override { return Tables().rewardScaleByRank.at(Rank()); }

  // The run is kept in the record until the backend has it, since other players meet it only from there.
  void SendCompletedRun() override {
    SaveMainData& record = SaveData::Data();
    UnsentTowerRun& unsent =
        record.EveryonesTowerUnsentRun() = {Day().todaysSeed, record.EveryonesTowerPlayerDataForSending()};
    // Copying the run alone would copy the pointers to its cards, so a later change to a card in
    // the player's own decks would show up in the run that waits to be sent.
    for (Deck& deck : unsent.run.decks) deck = deck.Copy();
    SendUnsentRun();
  }

  void LeaveForRun() override {
    // A run can be entered while this layer is not active, in which case there is nothing to
    // leave.
    if (Layers().IsContainInActives(Manager::LAYER_NAME))
      Layers().Exit(Manager::LAYER_NAME, Tova::EMoveType::fade);
  }

  void ReturnFromRun() override {
    // Refreshed before the layer enters, so the page does not come up with the best floor and play
    // count from before the run.
    Manager::Instance().Invalidate();
    Layers().EnterImmediately(Manager::LAYER_NAME);
  }
};

void ShowErrorAndQuit() {
  CommonDialogManager& dialog = CommonDialogManager::Instance();
  dialog.SetDialog(Tova::GetText("login_error"), {}, {});
  dialog.EnterOkDialog();
  // Quitting waits until the dialog has closed, so the player gets to read the message.
  dialog.SetExitCompleteCallback([] { Service<Device>().Quit(); });
}

// Handles one popup per press, the first found in this order. Backing out of the name popup
// submits nothing, so no play starts, whereas backing out of a day's result counts as collecting
// it.
void OnBack() {
  if (auto* information = PopUpRoot::Find<DungeonInformationPopup>()) return information->Hide();
  if (auto* name = PopUpRoot::Find<InputNamePopup>()) return name->GetNode().Require<PopUpWindow>().Hide();
  if (auto* result = PopUpRoot::Find<EveryonesTowerRankUpPopUp>()) result->OnClick();
}

}  // namespace

void EveryonesTowerSceneManager::doAwake() {
  World::Current().Provide<IRunTower>(std::make_shared<RunTower>());
  // The event comes before the mode changes, so the day is rolled over and the page redrawn by the
  // time the tab shows.
  Service<ICollectionHome>().ObserveBeforeModeChanged().Subscribe(*this, [this](EHomeMode mode) {
    isCurrentTab = mode == EHomeMode::everyonesTower;
    if (isCurrentTab) RollOverDay();
  });
  // The timer ticks on while another tab is open, but the filter then skips the redraw;
  // RollOverDay brings the text up to date on return.
  Interval(1).Where([this] { return isCurrentTab; }).Subscribe(*this, [this] { UpdateLeftTimeText(); });
  Layers().Find(LAYER_NAME).OnBackThrottled().Subscribe(*this, OnBack);
  SendUnsentRun();  // Left over from a game that stopped or failed to send it.
}

void EveryonesTowerSceneManager::RollOverDay() {
  // A date of 0 means that no day has begun yet. One is started first, so a new player is not
  // shown a result for a day that never was.
  if (Day().updateDate == 0) ResetTowerDay();
  // The isBusy check keeps a player who leaves the tab and comes back from opening a second result
  // popup, or from settling the day while a play is being set up.
  if (IsTowerDayOver() && !isBusy) {
    Spawn(*this, ShowRankUp(TowerDayResult::Of(Rank(), Day().todaysBest)));
  }
  Invalidate();
}

Task<> EveryonesTowerSceneManager::ShowRankUp(TowerDayResult result) {
  isBusy = true;
  auto& popup = EveryonesTowerRankUpPopUp::Create(PopUpRoot::Parent());
  popup.Show(result);
  // Nothing is settled before the popup closes, so if the game stops while it is open, the day is
  // still over at the next visit and the result is shown again.
  co_await popup.ObserveOnClose();
  isBusy = false;
  result.Settle();
  SaveData::RequestSaveMain();
  Service<ICollectionHome>().RollCounters();
  // Emitted after the settlement, so a listener that reads the record finds the new rank there
  // too.
  rankChanged.Emit(result.nextRank);
  Invalidate();
}

void EveryonesTowerSceneManager::Invalidate() {
  parts.emblem.Set(Rank());
  parts.leagueText.SetText(LeagueText(Rank()));
  parts.rankUpConditionView.Set(Tables().GetRankUpCondition(Rank()));
  parts.scorePointer.Set(Day().todaysBest);
  UpdateLeftTimeText();
  InvalidateStartButton();
}

void EveryonesTowerSceneManager::UpdateLeftTimeText() {
  const auto span = DailyResetTimer::GetNextResetUtcTime() - ServerClock::Instance().UtcNow();
  // The remainder drops whole days, so the hours stay below 24: a span of 25 hours shows as
  // 01:00:00, and one of 3 hours, 5 minutes and 9 seconds as 03:05:09.
  const std::chrono::hh_mm_ss left(span % std::chrono::days(1));
  const std::string clock =
      fmt::format("{:02}:{:02}:{:02}", left.hours().count(), left.minutes().count(), left.seconds().count());
  parts.leftTimeText.SetText(GetTextWith("left_time_everyones_tower", clock));
}

void EveryonesTowerSceneManager::InvalidateStartButton() {
  parts.challengeCountText.SetText(
      fmt::format("{}/{}", FreeTowerPlaysLeft(), MAX_EVERYONES_TOWER_CHALLENGE_NUM));
}

void EveryonesTowerSceneManager::ShowInformation() const {
  DungeonInformationPopup& popup = DungeonInformationPopup::Create();
  popup.Set(TodaysTower(), Tova::GetText("dungeon_name_tower"));
  popup.Show();
}

void EveryonesTowerSceneManager::StartToEveryonesTower() {
  // Stops a second tap from starting another play while one is being set up, and any start while a
  // result waits or a run exists.
  if (isBusy || DungeonManager::Instance().HasRun()) return;
  if (SaveData::Data().PlayerName().empty()) return AskName();
  if (FreeTowerPlaysLeft() > 0) return StartPlay();
  Spawn(*this, OfferAnotherPlay());
}

void EveryonesTowerSceneManager::AskName() {
  InputNamePopup& popup = InputNamePopup::Create(PopUpRoot::Parent());
  // First limits this to a single submission, so submitting twice cannot start two plays.
  popup.ObserbableOnSubmit().First().Subscribe(*this, [this] { StartPlay(); });
  popup.Show();
}

Task<> EveryonesTowerSceneManager::OfferAnotherPlay() {
  // A bought play is counted in the write that saves its payment, so the opponents are fetched first: a
  // fetch that fails, or a stop during it, costs nothing.
  if (IsNeedUpdateStageData()) {
    // Held only while the opponents are fetched; it is released before the dialog opens, since the
    // player may decline and must then be able to start again.
    isBusy = true;
    co_await SetUpDay();
    isBusy = false;
  }
  // After a video, or once the offer has taken the diamonds; in either case before the write.
  const auto onAnswer = [](bool paid) {
    // Only a video uses up one of the day's video plays; a play bought with diamonds leaves that
    // number alone. The change comes before BeginPlay, so that its write includes it.
    if (!paid) --Day().todaysChallengeCountByAds;
    Service<IRunHome>().LeaveForRun();
    Instance().BeginPlay();
    RunLauncher::Instance().StartEveryonesTower();
  };
  ConfirmAdRewardDialog& dialog = ConfirmAdRewardDialog::Instance();
  dialog.Set(Tova::GetText("ad_title_everyones_tower_play"), Tova::GetText("ad_msg_everyones_tower_play"),
             Day().todaysChallengeCountByAds, MAX_DAILY_EVERYONES_TOWER_BY_ADS,
             ConfirmAdRewardDialog::EPayWith::diamond, 0, 0, onAnswer);
  dialog.Enter();
}

void EveryonesTowerSceneManager::StartPlay() { Spawn(*this, Play()); }

// The play is counted and its run made in BeginPlay before the launcher starts it. If the day's
// data is already there, nothing is awaited and all of this happens in one go.
Task<> EveryonesTowerSceneManager::Play() {
  isBusy = true;
  Service<IRunHome>().LeaveForRun();
  if (IsNeedUpdateStageData()) co_await SetUpDay();
  BeginPlay();
  isBusy = false;
  RunLauncher::Instance().StartEveryonesTower();
}

Task<> EveryonesTowerSceneManager::SetUpDay() {
  LoadingSceneManager& loading = LoadingSceneManager::Instance();
  loading.Enter(MIN_LOADING_TIME_ON_GO);
  Log::Info("resetAndGoToSelectFirstReward");
  const double startTime = Time::Real();

  // Shared by the callback and the wait, so the slot lives as long as either of them still refers
  // to it.
  const auto records = std::make_shared<std::optional<TowerOpponents>>();
  const auto keep = [records](TowerOpponents found) { *records = std::move(found); };
  Exchange::Instance().Get(Rank(), Day().yesterdaysSeed, keep, ShowErrorAndQuit);
  // Ends only when opponents have arrived. After a failed fetch the slot stays empty and the code
  // below is not reached; the error dialog quits the game instead.
  co_await WaitUntil([records] { return records->has_value(); });
  Log::Info("Receiving data takes {:.2f} secs.", Time::Real() - startTime);

  SetUpTowerDay(std::move(**records));
  // The overlay may close within Exit, before the wait has begun.
  NextFrame().Subscribe(loading, [&loading] { loading.Exit(); });
  co_await loading.OnExit();
}

void EveryonesTowerSceneManager::BeginPlay() {
  SaveData::Instance().TurnOffNewFighterLevelData();
  BeginTowerPlay();
  // The free plays left have just changed, so the button is redrawn before listeners hear of the
  // play.
  InvalidateStartButton();
  played.Emit();
}

}  // namespace Chainkeep
