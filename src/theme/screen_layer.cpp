/*
 * Turns a new child of a scene into a full-screen layer with its own canvas, whose order decides
 * what it covers. The shorter overload only fills in the settings and passes them on.
 */
#include "theme/screen_layer.h"

namespace Chainkeep {

Node& AddLayer(Node& scene, std::string name, EDrawOrder order, Tova::EMoveType move) {
  return AddLayer(scene, std::move(name), order, {.moveType = move, .moveDuration = LAYER_MOVE_SECONDS});
}

Node& AddLayer(Node& scene, std::string name, EDrawOrder order, Tova::Layer::Settings settings) {
  // Looks through the parents too, so a scene that already has a canvas gets no second one.
  if (!scene.GetInParents<Canvas>()) scene.Add<Canvas>();
  // Only ever switches sharing on, and keeps a caller's true. It has to stand before the name is
  // moved from below.
  settings.isShared |= name == "OverlayDialog";
  Node& layer = scene.AddChild(std::move(name)).SetAnchors({0, 0}, {1, 1});
  layer.Add<Canvas>(static_cast<int>(order));
  layer.Add<CanvasGroup>();
  layer.Add<Tova::Layer>(settings);
  return layer;
}

}  // namespace Chainkeep
