/*
 * Shows a magic attack effect flying from a player's summoning position to the enemy fortress at
 * each press of a button. The builder places light and target, Start remembers where the light
 * was, and Shot sends it off from there.
 */
#include "battle/view/battlefield_view.h"
#include "battle/view/effects/effect_manager.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// Sends a light from where it was laid out to a target.
class AttackVisualTest final : public Component {
 public:
  AttackVisualTest(Node& pointLight, Node& target) : pointLight(pointLight), target(target) {}

  void Shot() const {
    constexpr float DURATION = 1;
    Node& light = *pointLight;
    // A shot may interrupt the one before. Its tween has to go first, or it would keep moving the
    // light and hide it in mid-flight.
    KillTweens(light);
    light.SetLocalPosition(startPosition).SetActive(true);
    TweenWorldMove(light, target->WorldPosition(), DURATION).OnComplete([&light] { light.SetActive(false); });
  }

 private:
  // The flight moves the light itself, so its place is saved beforehand for later shots.
  void Start() override { startPosition = pointLight->LocalPosition(); }

  Handle<Node> pointLight, target;
  Vec3 startPosition{};
};

}  // namespace

void BuildAttackVisualTest(Node& scene) {
  const FieldStage stage = AddFieldStage(scene);
  Node& light = stage.field.units->AddChild("Light").SetLocalPosition(Field::SummonPos(ETeam::player, 0));
  EffectManager::Instance().BirthBy(EEffect::magicAttackL, light);
  Node& target = stage.field.units->AddChild("Target").SetLocalPosition(Field::FortressPos(ETeam::enemy));
  auto& test = scene.Add<AttackVisualTest>(light, target);
  AddButton(stage.controls, "Shot", "Shot").OnClick(test, [&test] { test.Shot(); });
}

}  // namespace Chainkeep
