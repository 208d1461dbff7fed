/*
 * Registers the visual test scenes by name and builds the stage that the field scenes share: a
 * layer with a battlefield and a control panel.
 */
#include "devtools/visual_tests/visual_test_scenes.h"

#include "battle/view/battlefield_view.h"
#include "battle/view/hud/fighter_hp_bar.h"
#include "devtools/scene_setup.h"
#include "platform/core/scenes.h"
#include "platform/core/timers.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {

void RegisterVisualTestScenes(Scenes& scenes) {
  scenes.Register("EffectTest", BuildEffectTest);
  scenes.Register("FighterViewTest", BuildFighterViewTest);
  scenes.Register("AttackVisualTest", BuildAttackVisualTest);
  scenes.Register("RelicTest", BuildRelicTest);
  scenes.Register("UnitBattleTest", BuildUnitBattleTest);
}

FieldStage AddFieldStage(Node& scene) {
  InitTexts();
  Node& layer = AddLayer(scene, "FieldStage", EDrawOrder::battle);
  // The wait lets the caller finish adding its own nodes before the layer is entered.
  NextFrame().Subscribe(layer, [] { Tova::LayerManager::Instance().Enter("FieldStage"); });
  BattlefieldView& field = AddBattlefield(layer);
  // 1 of 1 shows both bars full while no battle has set them.
  for (const ETeam team : {ETeam::player, ETeam::enemy}) field.SideOf(team).hpBar->SetHP(1, 1);
  return {layer, field, AddPanel(layer, "Controls", EPanel::plum).Size(700, 370).Bottom(10).GetNode()};
}

}  // namespace Chainkeep
