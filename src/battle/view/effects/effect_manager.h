#pragma once

#include "data/kinds/effect_kind.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Makes effects from their recipes, in the field or on a canvas; it needs no scene. An effect that does not
/// loop destroys itself when it has played out, so hold on to one only by a handle. Each call gives an absent
/// one for `none` and for a kind without a recipe.
class EffectManager : public Tova::Singleton<EffectManager> {
 public:
  /// In the field, for the caller to place.
  Handle<Node> Birth(EEffect effect);
  Handle<Node> BirthAt(EEffect effect, Vec3 worldPos);
  /// Upright on a node of the field, which it follows.
  Handle<Node> BirthBy(EEffect effect, Node& parent);
  /// At the origin of an interface node. At scale 1 the sparkles suit a card of 180 x 240.
  Handle<Node> BirthOnCanvas(EEffect effect, Node& parent, float scale = 1);
  /// The grander, the higher the combo that the summon makes.
  Handle<Node> BirthSummonEffect(Vec3 pos, int combo);

  /// Moves an effect of the field onto a node, at its present size and a little towards the camera.
  static void SetParent(const Handle<Node>& effect, Node& parent);
  /// Destroys the effect, if it is still there, and forgets it.
  static void Dismiss(Handle<Node>& effect);

 private:
  Handle<Node> home;
};

}  // namespace Chainkeep
