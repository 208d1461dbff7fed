/*
 * Fills the offerings' page when its mode is first chosen and walks a new player through it.
 */
#include "collection/offering/offering_scene_manager.h"

#include "collection/collection_home.h"
#include "collection/offering/offering_views.h"
#include "data/fighters/skill_database.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {

void OfferingSceneManager::Start() {
  // Listens before the change of mode, so the rows exist by the time the page is entered.
  Service<ICollectionHome>().ObserveBeforeModeChanged().Subscribe(*this, [this](EHomeMode mode) {
    if (mode == EHomeMode::offering) Initialize();
  });
}

void OfferingSceneManager::Initialize() {
  // Yields the old flag while setting it, so later visits add no second set of rows.
  if (std::exchange(isInitialized, true)) return;
  for (const SkillReinforcementData& row : SkillDatabase::Instance().skillReinforcementDatas) {
    contentRoot.Instantiate(EnumName(row.kind), contentTemplate).Require<OfferingContent>().Set(row.kind);
  }
  if (!SaveData::Instance().HasTutorialFinished(ETutorial::tutorialTrainingRoom)) Spawn(*this, DoTutorial());
}

Task<> OfferingSceneManager::DoTutorial() {
  TutorialSceneManager& overlay = TutorialSceneManager::Instance();
  for (const char* message : {"tutorial_training_room0", "tutorial_training_room1"}) {
    overlay.Show(message);
    overlay.SetEnableUIBlocker(true);
    overlay.Enter(false);
    co_await overlay.OnTap();
  }
  overlay.SetEnableUIBlocker(false);
  overlay.Exit();
  // Marked after both messages have been tapped away; a player who quits midway sees them again
  // next time.
  SaveData::Instance().SetTutorialFinished(ETutorial::tutorialTrainingRoom);
  SaveData::TrySaveMain();
}

}  // namespace Chainkeep
