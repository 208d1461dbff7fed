/*
 * Drives the milestone screen from opening it to taking a reward. A fixed set of cards is reused:
 * UpdateRows assigns each card a milestone and its resting place, and SlideNextAchievement then
 * animates the cards towards that place. Taking a reward pays it first, then shows the pop-up and
 * refreshes the screen behind it.
 */
#include "dungeon/milestones/dungeon_achievement_scene_manager.h"

#include "data/popups/pop_motion.h"
#include "data/runs/dungeon_info.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/milestones/dungeon_achievement_manager.h"
#include "dungeon/run/run_home.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"

namespace Chainkeep::DungeonAchievementScene {
namespace {

using namespace DungeonAchievementManager;

constexpr float SCROLL_SECONDS = 0.3f;
constexpr Vec3 SMALL_SCALE{0.6f, 0.6f, 1};
/// The row of the first milestone not taken; those before it show taken ones.
constexpr int NEXT_ROW = 2;

}  // namespace

void DungeonAchievementSceneManager::Enter() {
  UpdateAchievements();
  parts.receivedPanel.SetActive(false);
  Tova::LayerManager::Instance().Enter(LAYER_NAME);
  SaveData& save = SaveData::Instance();
  // The rest runs once per save: it ends the tutorial and marks this one as finished.
  if (save.HasTutorialFinished(ETutorial::dungeonAchivement)) return;
  TutorialSceneManager::Instance().Exit();
  TutorialSceneManager::Instance().SetExpandsHighlight(true);
  save.SetTutorialFinished(ETutorial::dungeonAchivement);
}

void DungeonAchievementSceneManager::Exit() {
  Tova::PlaySe("slide");
  Service<IRunHome>().Invalidate();
  Tova::LayerManager::Instance().Exit(LAYER_NAME);
}

void DungeonAchievementSceneManager::UpdateAchievements() {
  UpdateRows();
  // When all are taken this is the last milestone, so the panel goes on showing a valid one.
  const DungeonAchivement& focus = GetNextAchievement();
  const std::string dungeon = BasicDungeonDatabase::Instance().dungeon.at(focus.dungeon).Name();
  parts.achievementDetailText.SetText(GetTextWith("achievement_detail", dungeon, focus.floor));
  parts.achievementRewards.SetData(focus);
  UpdateReceiveButton();
}

void DungeonAchievementSceneManager::UpdateRows() {
  const std::vector<DungeonAchivement>& table = DungeonAchivementDatabase::Instance().data;
  const int numReceived = static_cast<int>(GetReceivedAchievements().size());
  // With everything taken, the row for the next milestone has nothing to show, so the middle goes
  // to the row before it, which holds the last one taken.
  const int focusRow = IsLastDungeonAchievementReceived() ? NEXT_ROW - 1 : NEXT_ROW;
  for (int row = 0; row < std::ssize(parts.achievementInfos); ++row) {
    DungeonAchievementInfo& info = *parts.achievementInfos[row];
    Node& card = info.GetNode();
    // With 4 taken, rows 0 to 4 show entries 2 to 6. With none taken, rows 0 and 1 come to -2 and
    // -1 and are hidden, as are rows past the end of the table.
    const int index = numReceived + row - NEXT_ROW;
    card.SetActive(index >= 0 && index < std::ssize(table));
    if (card.IsActive()) info.SetData(table[index], row < NEXT_ROW);
    // A slide still running would go on moving the card away from the place and scale set next.
    KillTweens(card);
    // The focused card lies at 0 and the others at multiples of 272: with row 2 focused, row 0 is
    // at -544 and row 3 at 272.
    card.SetAnchoredPosition({static_cast<float>(row - focusRow) * SCROLL_DISTANCE, 0});
    card.SetLocalScale(row == focusRow ? Vec3(1) : SMALL_SCALE);
  }
}

void DungeonAchievementSceneManager::UpdateReceiveButton() {
  parts.receiveButton.SetActive(HasReceivableAchievement());
  parts.cantReceivedText.GetNode().SetActive(!HasReceivableAchievement());
  parts.cantReceivedText.SetText(
      Tova::GetText(IsLastDungeonAchievementReceived() ? "achievement_received" : "not_achieved"));
}

void DungeonAchievementSceneManager::OnClickReceive() {
  // Taken before the payment moves the next milestone on, so that the pop-up shows what was just
  // paid.
  const DungeonAchivement& achievement = GetNextAchievement();
  // The pop-up is tested first, so a press while it is open pays nothing.
  if (parts.receivedPanel.IsActive() || !ReceiveNextAchievement()) return;
  parts.receiveAchievementRewards.SetData(achievement);
  parts.receivedPanel.SetActive(true);
  PopIn(parts.receivedWindow);
  Service<IRunHome>().RollCounters();
  // After the last milestone the focus shifts one row back together with the content, so the same
  // card stays in the middle and there is nothing to slide.
  IsLastDungeonAchievementReceived() ? UpdateAchievements() : SlideNextAchievement();
}

void DungeonAchievementSceneManager::CloseReceiving() {
  Tova::PlaySe("moneyIncrease");
  parts.receivedPanel.SetActive(false);
}

void DungeonAchievementSceneManager::SlideNextAchievement() {
  // Has to come first: it gives every card its new milestone, place and scale, which the tweens
  // below take as their ends.
  UpdateAchievements();
  for (int row = 0; row < std::ssize(parts.achievementInfos); ++row) {
    Node& card = parts.achievementInfos[row]->GetNode();
    const Vec2 place = card.AnchoredPosition();
    // Each milestone has moved one row to the left, so its card starts one step to the right,
    // where that milestone was before. The one now at 0 comes from 272.
    TweenAnchoredMove(card, place, SCROLL_SECONDS)
        .From(place + Vec2(SCROLL_DISTANCE, 0))
        .SetEase(EEase::outSine);
    // The milestone just taken was in the middle at full size and is now one row before it. It
    // shrinks from 1 to 0.6 while the next one grows from 0.6 to 1.
    const Vec3 scaleBefore = row == NEXT_ROW - 1 ? Vec3(1) : SMALL_SCALE;
    TweenScale(card, card.LocalScale(), SCROLL_SECONDS).From(scaleBefore).SetEase(EEase::inOutSine);
  }
}

}  // namespace Chainkeep::DungeonAchievementScene
