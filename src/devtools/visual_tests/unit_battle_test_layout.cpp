/*
 * Sets up a battle scene with a fixed line-up on each side and buttons to summon it, kill it and
 * change the scenery. The builder fills the manager's lists and attaches the battlefield view to
 * its battle; the manager starts the battle later. The value overlays hang on the battle's summon
 * signal, so each summoned fighter gets its own.
 */
#include "battle/view/battlefield_view.h"
#include "battle/view/fields/fields_view_manager.h"
#include "devtools/visual_tests/battle_debug_views.h"
#include "devtools/visual_tests/unit_battle_test_scene_manager.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "platform/core/timers.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

void ChooseUnits(UnitBattleTestSceneManager& test) {
  using enum EFighterKind;
  test.relics = {ERelicKind::comboAttackUp};
  // Fields left out keep their defaults. {rikishi1, 1, 0.3f, -1, 2} is lane 1, z 0.3, the first
  // level of its rarity and combo effect level 2.
  test.enemySummons = {{heavyWarrior1, 0, 0.3f}, {rikishi1, 1, 0.3f, -1, 2}, {knight2, 2, 0.3f},
                       {mage1, 0, 0.9f},         {snowman1, 1, 0.9f},        {jellyfish1, 2, 0.9f},
                       {slime1, 0, 0.6f},        {ninja0, 2, 0.6f}};
  test.playerSummons = {{knight1, 0, -0.5f}, {heavyWarrior2, 1, -0.5f}, {kendo1, 2, -0.5f},
                        {archer1, 0, -1.1f}, {healer1, 1, -1.1f},       {spear1, 2, -0.8f},
                        {onion1, 0, -0.8f},  {greatMage, 2, -1.1f}};
}

/// Follows every fighter with its values while the toggle is on.
void AddOverlays(Battle& battle, Node& parent, Toggle& toggle) {
  battle.FighterManager().FighterSummoned().Subscribe(toggle, [&](BattleFighter* summoned) {
    auto& overlay = BattleFighterDebugView::Create(parent);
    // A handle is captured, not a plain reference, since the fighter can go before the overlay;
    // once the handle is empty, the overlay removes itself.
    EveryUpdate().Subscribe(overlay, [&overlay, &toggle, fighter = Handle(*summoned)] {
      if (!fighter) return overlay.GetNode().Destroy();
      overlay.GetNode().SetWorldPosition(fighter->Position()).SetActive(toggle.IsOn());
      if (toggle.IsOn()) overlay.Set(BattleFighterDebugView::Read(*fighter));
    });
  });
}

/// Each tap shows the next kind of room, and after the boss's the next zone.
void AddFieldButton(Node& controls) {
  constexpr int NUM_ZONES = 7, NUM_MODELS = static_cast<int>(EFieldModel::max);
  AddButton(controls, "Field", "Field", EButton::quiet)
      .Bottom(60, -160)
      .OnClick(controls, [shown = 0]() mutable {
        ++shown;
        // Integer division counts the finished rounds of room kinds. If there were 4 kinds, tap 5
        // would give zone 5 / 4 = 1 and kind 5 % 4 = 1, and tap 28 would be back at zone 0, kind
        // 0.
        FieldsViewManager::Instance().LoadZoneModels(shown / NUM_MODELS % NUM_ZONES);
        FieldsViewManager::Instance().SetModel(EFieldModel{shown % NUM_MODELS});
      });
}

}  // namespace

void BuildUnitBattleTest(Node& scene) {
  const FieldStage stage = AddFieldStage(scene);
  auto& test = scene.Add<UnitBattleTestSceneManager>();
  ChooseUnits(test);
  stage.field.Attach(test.GetBattle());

  AddButton(stage.controls, "Summon", "Summon").Top(60, -160).OnClick(test, [&test] { test.Summon(); });
  AddButton(stage.controls, "KillAll", "Kill All", EButton::danger).Top(60, 160).OnClick(test, [&test] {
    test.KillAll();
  });
  AddFieldButton(stage.controls);
  AddLabel(stage.controls, "ValuesCaption", "Values").Size(140, 80).Bottom(68, 90);
  AddOverlays(test.GetBattle(), *stage.field.units, AddToggle(stage.controls, "Values").Bottom(68, 236));
}

}  // namespace Chainkeep
