#pragma once

#include <string>
#include <string_view>

#include "theme/widget.h"

namespace Chainkeep {

class BattlefieldView;
class Scenes;

/// Registers EffectTest, FighterViewTest, AttackVisualTest, RelicTest and UnitBattleTest.
void RegisterVisualTestScenes(Scenes& scenes);

void BuildEffectTest(Node& scene);
void BuildFighterViewTest(Node& scene);
void BuildAttackVisualTest(Node& scene);
void BuildRelicTest(Node& scene);
void BuildUnitBattleTest(Node& scene);

/// A screen with a battlefield, and a panel for controls where the card table would be.
struct FieldStage {
  Node& layer;
  BattlefieldView& field;
  Widget<> controls;
};

/// It is entered in the next frame.
FieldStage AddFieldStage(Node& scene);

}  // namespace Chainkeep
