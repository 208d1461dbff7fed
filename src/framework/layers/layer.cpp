/*
 * Gives a layer its canvas and the size of its parent as it wakes, hides it, and passes its
 * entering and leaving on to the LayerManager.
 */
#include "framework/layers/layer.h"

#include "framework/layers/layer_manager.h"

namespace Chainkeep::Tova {

Layer::Layer() = default;

void Layer::Enter() { LayerManager::Instance().Enter(*this); }

void Layer::Exit() { LayerManager::Instance().Exit(*this); }

void Layer::Awake() {
  Node& node = GetNode();
  canvas = node.Get<Canvas>() ? node.Require<Canvas>() : node.Add<Canvas>();
  canvasGroup = node.Get<CanvasGroup>() ? node.Require<CanvasGroup>() : node.Add<CanvasGroup>();
  node.SetAnchors({0, 0}, {1, 1}).SetSizeDelta({0, 0});
  // Uses `canvas`, so it must follow the lookup above.
  SetEnableCanvas(false);
  LayerManager::Instance().Register(*this);
}

}  // namespace Chainkeep::Tova
