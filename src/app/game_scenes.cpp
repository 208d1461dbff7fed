/*
 * Connects the game's parts before its first scene loads. The table pairs each scene's name with
 * the function that builds it, and RegisterGameScenes copies it both into the scene registry and
 * into the boot plan's loading list. It also provides the services that are asked for by interface
 * and fills the plan's hooks for entering the home and checking on content. All of this goes into
 * the current world, so that world must exist before the call.
 */
#include "app/game_scenes.h"

#include "battle/screen/battle_scene_manager.h"
#include "collection/boxes/treasure_box_scene_manager.h"
#include "collection/collection_scenes.h"
#include "collection/offering/offering_scene_manager.h"
#include "data/relic_views/relic_views_layout.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "dungeon/events/occurence_scene_manager.h"
#include "dungeon/finish/dungeon_finish_scene_manager.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/milestones/dungeon_achievement_scene_manager.h"
#include "dungeon/rest/rest_scene_manager.h"
#include "dungeon/rewards/battle_result_scene_manager.h"
#include "dungeon/run/battle_run.h"
#include "dungeon/run/overlay_dungeon_ui_view.h"
#include "dungeon/select/dungeon_select_scene_manager.h"
#include "dungeon/start/select_first_reward_scene_manager.h"
#include "dungeon/tower/everyones_tower_scene_manager.h"
#include "home/home_services.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "home/notices/notice_scene_manager.h"
#include "home/quests/quest_scene_manager.h"
#include "home/settings/configure_scene_manager.h"
#include "home/store/store_scene_manager.h"
#include "home/world/world_scene_manager.h"
#include "platform/core/scenes.h"
#include "platform/storage/content_arrival.h"
#include "services/ads/confirm_ad_reward_dialog.h"
#include "services/boot/boot_animation_controller.h"
#include "services/help/help_scene_manager.h"
#include "services/house_ads/house_ad_service.h"
#include "services/loading/loading_scene_manager.h"
#include "services/pop_up_root.h"

namespace Chainkeep {
namespace {

// Plain function pointers let the whole table be constexpr. A builder receives the node that it
// fills.
struct GameScene {
  const char* name;
  void (*build)(Node&);
};

/// Start-up loads these after the login, one a frame, so a scene may use those above it as soon as it wakes.
constexpr GameScene GAME_SCENES[] = {
    // Shared by every screen.
    {"Dialogs", BuildOverlayDialogScene},
    {"PopUps", BuildPopUpScene},
    {"LoadingScene", BuildLoadingScene},
    {"TutorialScene", BuildTutorialScene},
    {"RelicListScene", BuildRelicListInfoScene},
    {"HelpScene", BuildHelpScene},
    {"ModeSelectOverlayScene", BuildModeSelectOverlayScene},

    // The battle.
    {"BattleScene", BuildBattleScene},

    // The collection.
    {"CardSelectScene", BuildCardSelectScene},
    {"DeckInfoScene", BuildDeckInfoScene},
    {"FighterInfoScene", BuildFighterInfoScene},
    {"PlayerLevelUpScene", BuildPlayerLevelUpScene},
    {"TreasureBoxScene", BuildTreasureBoxScene},
    {"OfferingScene", BuildOfferingScene},

    // Runs and the tower.
    {"DungeonScene", BuildDungeonScene},
    {"StageSelectScene", BuildStageSelectScene},
    {"SelectFirstRewardScene", BuildSelectFirstRewardScene},
    {"BattleResultScene", BuildBattleResultScene},
    {"OccurenceScene", BuildOccurenceScene},
    {"RestScene", BuildRestScene},
    {"DungeonFinishScene", BuildDungeonFinishScene},
    {"DungeonSelectScene", BuildDungeonSelectScene},
    {"DungeonAchievementScene", DungeonAchievementScene::BuildDungeonAchievementScene},
    {"EveryonesTowerScene", BuildEveryonesTowerScene},

    // The home screens. The last two listen to all the others.
    {"StoreScene", BuildStoreScene},
    {"ConfigureScene", BuildConfigureScene},
    {"NoticeScene", BuildNoticeScene},
    {"QuestScene", BuildQuestScene},
    {"WorldScene", BuildWorldScene},
};

}  // namespace

void RegisterGameScenes(Scenes& scenes) {
  // Registered under the interface, so code that asks for the ad service or the battle run need
  // not know which class answers.
  World::Current().Provide<Tova::IAdService>(std::make_shared<HouseAdService>());
  World::Current().Provide<IBattleRun>(std::make_shared<BattleRun>());
  ProvideHomeServices();

  // Only these hooks and the loading list are filled here; Game's constructor sets prepareRecord
  // on the same plan after this call.
  BootPlan& plan = Service<BootPlan>();
  plan.enterHome = EnterHome;
  plan.hasFirstContent = HasFirstContent;
  plan.hasAllContent = HasAllContent;
  plan.shareOfContent = ShareOfContent;
  // Registered but left out of the loading list: this is the default first scene, the one that
  // start-up itself runs in, so it must not be loaded again with the rest.
  scenes.Register("Boot", BuildBootScene);
  // Table order becomes loading order, so a new scene belongs below those it uses on waking. The
  // list is appended to and never cleared: a second call in the same world would enter each scene
  // twice.
  for (const auto& [name, build] : GAME_SCENES) {
    scenes.Register(name, build);
    plan.loadScens.emplace_back(name);
  }
}

}  // namespace Chainkeep
