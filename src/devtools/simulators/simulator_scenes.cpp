/*
 * Builds the two simulator scenes in code and registers them by name. Both builders start from
 * AddStage, which sets up the battle screen and an overlay above it, and then add their manager
 * and controls. The managers are components of the scene, so the callbacks can refer to them after
 * the builder has returned. In an unattended run the end of the battles quits the program, and
 * AddStage adds a component that quits on errors.
 */
#include "devtools/simulators/simulator_scenes.h"

#include "devtools/scene_setup.h"
#include "devtools/simulators/auto_battle_scene_manager.h"
#include "devtools/simulators/auto_dungeon_battle_scene_manager.h"
#include "platform/core/device.h"
#include "platform/core/scenes.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr const char* LAYER_NAME = "AutoBattle";
constexpr float ENTER_DELAY = 0.5f;

const AutoBattlesInfo DEFAULT_SERIES{
    {.leadersHP = 1000, .leadersOffence = 8, .leadersSpeed = 100, .leadersMaxCombo = 10},
    1,
    {"初期デッキ", "townGuard", "royalKnights"}};

const AutoDungeonBattleConfig DEFAULT_DUNGEONS{
    {.dungeons = {0, 1, 2, 3, 4, 5}, .numBattlesPerStage = 10, .playerCardSpeed = 100, .playerMaxCombo = 10}};

// Holds references, so the const copies that the builders unpack still give them nodes they can
// change.
struct Stage {
  BattleSceneManager& screen;
  /// Covers the battle, so that nobody touches the AI's cards.
  Node& overlay;
};

// Shared by both scenes. The battle scene must contain a node named "Pause" and a
// BattleSceneManager, as both are looked up here.
Stage AddStage(Node& scene) {
  Node& battle = scene.AddChild("BattleScene");
  BuildBattleScene(battle);
  battle.Find("Pause")->SetActive(false);
  Node& overlay = AddLayer(scene.AddChild("Overlay"), LAYER_NAME, EDrawOrder::overBattle);
  AddNode(overlay, "Shield").Stretch().With<ClickArea>();
  // Both layers are entered in one delayed call, the battle's first and the overlay's second.
  DelayedCall(scene, ENTER_DELAY, [] {
    Tova::LayerManager::Instance().EnterImmediately(BattleSceneManager::LAYER_NAME);
    Tova::LayerManager::Instance().EnterImmediately(LAYER_NAME);
  });
  if (Service<DeveloperOptions>().isUnattended) scene.Add<QuitOnError>();
  return {battle.Require<BattleSceneManager>(), overlay};
}

// The panel is laid out at the off-screen position of AutoBattleResultSceneManager, so it is out
// of sight until it is moved in.
AutoBattleResultSceneManager& AddResultPanel(Node& overlay) {
  const auto panel =
      AddPanel(overlay, "Results").Size(660, 960).At(AutoBattleResultSceneManager::OFF_SCREEN_X, 0);
  AddRibbon(panel, "Title", "Results", ERibbon::blue).Top(-36);
  const auto list = AddScrollList(panel, "List").Stretch({32, 80, 32, 150});
  Label& text = AddLabel(list->Content(), "Text", {}, Theme::INK_BODY).Literal().AlignLeft().AutoHeight();
  return panel.With<AutoBattleResultSceneManager>(text, *AddButton(panel, "Restart", "Run Again").Bottom(40));
}

void BuildAutoBattle(Node& scene) {
  const DeveloperOptions& options = Service<DeveloperOptions>();
  const AutoBattlesInfo series = Configured(DEFAULT_SERIES, options);
  const auto [screen, overlay] = AddStage(scene);
  auto& manager = scene.Add<AutoBattleSceneManager>(screen, series);
  scene.Add<AutoBattleLayerSwitcher>(manager, AddResultPanel(overlay));
  // An attended run stops here and leaves its results to the panel. An unattended one prints them
  // to standard output before it quits.
  if (!options.isUnattended) return;
  manager.BattlesEnd().Subscribe(scene, [](const AutoBattlesResultInfo& results) {
    fmt::print("{}\n", results.ToString());
    Service<Device>().Quit();
  });
}

void BuildAutoDungeonBattle(Node& scene) {
  const DeveloperOptions& options = Service<DeveloperOptions>();
  // The manager takes its own copy of this, so the local may end with the builder.
  const AutoDungeonBattleConfig config = Configured(DEFAULT_DUNGEONS, options);
  const auto [screen, overlay] = AddStage(scene);
  const auto info = AddPanel(overlay, "Info", EPanel::well).Size(210, 140).TopLeft(8, 8);
  Label& text =
      AddLabel(info, "Text", "Ready", Theme::SMALL).Stretch({14, 8}).Literal().AlignLeft().OneLine();
  auto& manager = scene.Add<AutoDungeonBattleSceneManager>(
      screen, *info.With<AutoDungeonBattleDebugInfoView>(text), config);

  // Small, in the corner above the enemy's right cannon, whose hit points stay in sight.
  const auto start = [&manager] { manager.StartBattles(); };
  AddButton(overlay, "Start", "Start").Size(104, 50).TopRight(6, 6).OnClick(manager, start);
  // Sits right below Start: 58 is that button's top of 6 plus its height of 50 and a gap of 2.
  AddButton(overlay, "WriteCsv", "CSV", EButton::secondary)
      .Size(104, 50)
      .TopRight(6, 58)
      .OnClick(manager, [&manager] { manager.WriteToCSV(); });
  if (!options.isUnattended) return;
  // The delay also lets the subscription below be made before the run begins. Otherwise a run
  // without battles, which emits its results at once, could end unheard.
  DelayedCall(scene, ENTER_DELAY, start);
  manager.BattlesEnd().Subscribe(scene, [] { Service<Device>().Quit(); });
}

}  // namespace

void RegisterSimulatorScenes(Scenes& scenes) {
  scenes.Register("AutoBattle", BuildAutoBattle);
  scenes.Register("AutoDungeonBattle", BuildAutoDungeonBattle);
}

}  // namespace Chainkeep
