/*
 * Keeps the home page in step with the save record and carries out its buttons. Each Update method
 * reads the saved state and rewrites its own part of the page; Invalidate runs them all, while
 * events call just the ones they affect. Methods that change the save do so first and refresh
 * afterwards. The selected dungeon is cached in dungeonIndex, which the go button and the
 * information popup use.
 */
#include "home/world/world_scene_manager.h"

#include "collection/boxes/treasure_box_animation.h"
#include "collection/boxes/treasure_box_scene_manager.h"
#include "data/parameters/constants.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/milestones/dungeon_achievement_manager.h"
#include "dungeon/run/run_launcher.h"
#include "dungeon/select/dungeon_icon.h"
#include "dungeon/select/dungeon_information_popup.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "home/entry/first_entry.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/quests/quest_scene_manager.h"
#include "home/world/home_scenery.h"
#include "home/world/niboshi_acquiring_effect.h"
#include "home/world/restore_stamina.h"
#include "platform/core/timers.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/label.h"
#include "services/ads/reward_ad_manager.h"
#include "services/economy/stamina_system.h"
#include "services/help/help_content.h"
#include "services/pop_up_root.h"

namespace Chainkeep {
namespace {

bool HasFinished(ETutorial tutorials) { return SaveData::Instance().HasTutorialFinished(tutorials); }

/// The first two presses of the go button each end a lesson that points at it.
void FinishGoLesson() {
  // In lesson order, and the return stops after the first unfinished one, so a single press never
  // ends both. Once both are finished this does nothing.
  for (const ETutorial lesson : {ETutorial::gotoFirstDungeon, ETutorial::gotoDungeonSecondly}) {
    if (HasFinished(lesson)) continue;
    SaveData::Instance().SetTutorialFinished(lesson);
    return TutorialSceneManager::Instance().Exit();
  }
}

}  // namespace

void WorldSceneManager::doAwake() {
  // Refreshes the parts that other pages can change before this page is shown again. The dungeon
  // and the go button's bonus are left to Invalidate.
  ModeSelectOverlaySceneManager::Instance().ObserveBeforeModeChanged().Subscribe(
      *this, [this](EHomeMode mode) {
        if (mode != EHomeMode::world) return;
        UpdateAchievement();
        UpdateQuest();
        UpdateTreasureTicket();
      });
  // Rewards may have been collected on the quest page, so its badge is checked again when that
  // page closes.
  QuestSceneManager::Instance().OnExit().Subscribe(*this, [this] { UpdateQuest(); });
  Tova::LayerManager::Instance().Find(LAYER_NAME).OnBackThrottled().Subscribe(*this, OnBack);
  // First limits the questions to the first entry; later ones pass without them.
  onEnter.First().Subscribe(*this, [this] { Spawn(*this, AskFirstEntryQuestions()); });
}

void WorldSceneManager::EnterImmediately() {
  Tova::LayerManager::Instance().EnterImmediately(LAYER_NAME);
  // Emitted after the layer has been entered, so subscribers find the page in place.
  onEnter.Emit();
}

void WorldSceneManager::Exit() { Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade); }

void WorldSceneManager::OnBack() {
  // One press undoes one step: an open help page goes first, then the dungeon information, and
  // only with neither open does the application quit.
  if (auto* page = PopUpRoot::Find<HelpContent>()) return page->Exit();
  if (auto* information = PopUpRoot::Find<DungeonInformationPopup>()) return information->Hide();
  ModeSelectOverlaySceneManager::QuitApplication();
}

void WorldSceneManager::Invalidate() {
  UpdateAchievement();
  UpdateQuest();
  UpdateTreasureTicket();
  UpdateDungeon();
  InvalidateGoButton();
}

void WorldSceneManager::UpdateAchievement() {
  using namespace DungeonAchievementManager;
  const DungeonAchivement& next = GetNextAchievement();
  parts.achievementText.SetText(
      IsLastDungeonAchievementReceived()
          ? Tova::GetText("achievement_received")
          : GetTextWith("achievement_notice", next.DungeonNumber(), next.FloorNumber()));
  // One flag drives both the cup's animation and the badge, so they cannot disagree. It does not
  // depend on the text above.
  const bool isWaiting = HasReceivableAchievement();
  isWaiting ? parts.treasureBoxAnimation.Play() : parts.treasureBoxAnimation.Stop();
  parts.missionNotification.SetActive(isWaiting);
}

bool WorldSceneManager::IsPlayingTreasureBoxAnimation() const {
  return parts.treasureBoxAnimation.IsPlaying();
}

void WorldSceneManager::UpdateQuest() {
  parts.questNotification.SetActive(QuestSceneManager::Instance().HasReceivableReward());
}

void WorldSceneManager::UpdateTreasureTicket() {
  const int tickets = SaveData::Data().NumTreasureTickets();
  // The bar stops at full while the number keeps counting. If the price were 10, 7 tickets would
  // fill 0.7 of the bar, and 13 would fill it and read 13/10. The cast avoids an integer division,
  // which would give 0 for 7.
  parts.treasureTicketBar.AnimateTo(Clamp01(static_cast<float>(tickets) / NUM_TICKETS_FOR_TREASURE));
  parts.treasureTicketBarValue.SlideToNumber(tickets);
  parts.gachaNotification.SetActive(tickets >= NUM_TICKETS_FOR_TREASURE);
}

void WorldSceneManager::UpdateDungeon() {
  // Has to run after the selection changes, or the go button would start the dungeon cached
  // before.
  dungeonIndex = SaveData::Data().CurrDungeon();
  const DungeonInfo& info = BasicDungeonDatabase::Instance().dungeon.at(dungeonIndex);
  // Indices count from 0 and the page from 1, so index 4 is shown as 5. The recommended level
  // below is shifted the same way.
  parts.dungeonIndexText.SetText(std::to_string(dungeonIndex + 1));
  parts.dungeonNameText.SetText(info.Name());
  parts.dungeonImage.Set(info.iconSprites);
  parts.recommendLevelText.SetText(
      fmt::format("{} {}", Tova::GetText("recommend_level"), info.recommendLevel + 1));
  parts.scenery.SetZone(info.zone);
}

void WorldSceneManager::InvalidateGoButton() {
  const int bonus = SaveData::Data().DungeonStartBonus();
  // The video is offered only while no bonus is held, the second go lesson is done and an ad is
  // ready.
  parts.goAdRewardObj.SetActive(bonus == 0 && HasFinished(ETutorial::gotoDungeonSecondly) &&
                                RewardAdManager::Instance().IsAdReady());
  parts.relicPlusOneObj.SetActive(bonus == 1);
}

void WorldSceneManager::AddTicket(int count, bool isEnableEffect) {
  SaveData::Data().NumTreasureTickets() += count;
  // Saved before any effect starts, so the tickets are kept even if the player leaves during the
  // animation.
  SaveData::TrySaveMain();
  isEnableEffect ? ShowTicketsGained(count) : UpdateTreasureTicket();
}

void WorldSceneManager::ShowTicketsGained(int count) {
  // The bar keeps its old value until the first ticket has landed, 1.6 seconds later. With a count
  // of 0 there is no shower and the callback never runs.
  ticketShower = NiboshiAcquiringEffect::Play(PopUpRoot::Front(), parts.treasureBoxRect.WorldPosition(),
                                              count, [this] { UpdateTreasureTicket(); });
}

void WorldSceneManager::OnClickGoButton() {
  // Comes before the stamina check, so the lesson ends even when the press only leads to the
  // restore dialog.
  FinishGoLesson();
  // On success the stamina is already spent when the run starts. Otherwise the dialog opens, and
  // the player has to press go again after restoring.
  if (!StaminaSystem::TryConsumeDungeon()) return ShowRestoreStaminaDialog();
  Tova::PlaySe("click");
  SaveData::Instance().TurnOffNewFighterLevelData();
  RunLauncher::Instance().StartDungeon(dungeonIndex);
}

void WorldSceneManager::OnClickGoAdRewardButton() {
  RewardAdManager::Instance().ShowRewardedVideo([this] {
    // Granted only in the callback given to the ad, then saved, so the bonus outlasts a restart.
    // It is set rather than added to, so it does not pile up.
    SaveData::Data().DungeonStartBonus() = 1;
    SaveData::TrySaveMain();
    InvalidateGoButton();
  });
}

void WorldSceneManager::OnClickCardBoxButton() {
  // While either of the two card box lessons is open, the tutorial is left before the box page
  // shows. Neither lesson is marked as finished here.
  if (!HasFinished(ETutorial::tutorialCardBoxTicket1) || !HasFinished(ETutorial::tutorialCardBoxTicket2))
    TutorialSceneManager::Instance().Exit();
  TreasureBoxSceneManager::Instance().Show(ETreasureBox::normal, ECurrency::tickets,
                                           NUM_TICKETS_FOR_TREASURE);
}

void WorldSceneManager::OnClickShowDungeonInformation() const {
  DungeonInformationPopup& popup = DungeonInformationPopup::Create();
  // Filled before it is shown, from the cached index, so the popup describes the dungeon that the
  // page displays.
  popup.Set(BasicDungeonDatabase::Instance().dungeon.at(dungeonIndex));
  popup.Show();
}

}  // namespace Chainkeep
