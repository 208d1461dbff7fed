/*
 * Owns the quest book and drives the window that shows it. On waking it makes the book from the
 * game's events, builds a row for each quest and connects the tabs, the back key and the home
 * screen's mode changes. Quests go on counting while the window is closed, so entering brings rows
 * and badges up to date first. Exiting saves and then tells its listeners.
 */
#include "home/quests/quest_scene_manager.h"

#include "collection/collection_home.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "home/quests/quest_view.h"
#include "platform/tween/node_tweens.h"
#include "theme/controls.h"

namespace Chainkeep {

void QuestSceneManager::doAwake() {
  // Comes before the rows, which are built from the book's quests and refer to them.
  book.emplace(ObserveQuestEvents());
  AddRows(book->Daily(), parts.daily.rows);
  AddRows(book->Achievements(), parts.achievements.rows);

  parts.tabs.Selected().Subscribe(*this, [this](int tab) { ShowList(tab == 1); });
  Tova::LayerManager::Instance().Find(LAYER_NAME).OnBackThrottled().Subscribe(*this, [this] { Exit(); });
  Service<ICollectionHome>().ObserveBeforeModeChanged().Subscribe(*this, [this](EHomeMode mode) {
    // Achievements that read the save record look at it again on the way to the world screen.
    if (mode == EHomeMode::world) book->OnWorldSceneEnter();
  });
}

void QuestSceneManager::AddRows(const QuestBook::Quests& quests, Node& parent) {
  for (const auto& quest : quests) {
    auto& view = parent.Instantiate(quest->Data().className, parts.rowTemplate).Require<QuestView>();
    // A badge covers a whole list, so a row can't settle it alone and calls back here.
    view.Init(*quest, [this] {
      UpdateBadges();
      Service<ICollectionHome>().RollCounters();
    });
    views.push_back(&view);
  }
}

void QuestSceneManager::Enter() {
  for (const QuestView* view : views) view->ApplyState();
  UpdateBadges();
  Tova::LayerManager::Instance().Enter(LAYER_NAME);
}

void QuestSceneManager::Exit() {
  Tova::PlaySe("slide");
  // Also writes the progress of quests whose kind asks for no save of its own.
  SaveData::TrySaveMain();
  Tova::LayerManager::Instance().ExitImmediately(LAYER_NAME);
  onExit.Emit();
}

void QuestSceneManager::ShowList(bool isDaily) {
  parts.questKindName.SetText(Tova::GetText(isDaily ? "daily_quest" : "achievement_quest"));
  Node& strip = parts.questsParent;
  // Without this, a quick change of tabs would leave two tweens pulling the strip to different
  // places.
  KillTweens(strip);
  // With a strip 644 wide, the daily page is in view at x = -644 and the achievements at 0.
  TweenAnchoredMove(strip, EAxis::x, isDaily ? -strip.Size().x : 0, isDaily ? 0.4f : 0.3f)
      .SetEase(EEase::outQuint);
}

void QuestSceneManager::UpdateBadges() const {
  parts.achievements.badge.SetActive(QuestBook::HasReceivableReward(book->Achievements()));
  parts.daily.badge.SetActive(QuestBook::HasReceivableReward(book->Daily()));
}

}  // namespace Chainkeep
