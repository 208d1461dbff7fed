/*
 * Keeps the entered layers in a stack and moves each between an outside pose and rest. An animated
 * entry or exit changes the stack and switches touches off, then starts a move task held by the
 * layer; when the task arrives, its callback gives the touches back. Listeners and streams are
 * told once the move has started, without waiting for it to arrive. The immediate versions use
 * neither task nor stream.
 */
#include "framework/layers/layer_manager.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "framework/animation/easing.h"
#include "platform/core/timers.h"
#include "platform/ui/input.h"

namespace Chainkeep::Tova {
namespace {

void Notify(const Layer& layer, void (IOnLayerEnterExit::*event)()) {
  for (auto* listener : layer.GetNode().GetAllInChildren<IOnLayerEnterExit>()) (listener->*event)();
}

/// Leaves out the layers that have been destroyed.
auto Living(const std::vector<Handle<Layer>>& layers) {
  return layers | std::views::filter([](const auto& layer) { return static_cast<bool>(layer); });
}

}  // namespace

LayerManager::LayerManager() {
  Service<Input>().BackPressed().Subscribe(*this, [this] {
    if (Service<Input>().textFocus) return;  // The key ends the edit, and leaves the screen open.
    if (Layer* top = TopLayer()) top->CallBackEvent();
  });
}

void LayerManager::Register(Layer& layer) {
  // The handle of a destroyed layer tests false, so its name can be taken again.
  Handle<Layer>& entry = layers[layer.Name()];
  if (entry) throw std::invalid_argument("there is already a layer named " + layer.Name());
  entry = layer;
}

Layer& LayerManager::Find(std::string_view name) const {
  if (Layer* layer = TryFind(name)) return *layer;
  throw std::out_of_range(fmt::format("no layer is named {}", name));
}

Layer* LayerManager::TryFind(std::string_view name) const {
  const auto found = layers.find(name);
  return found == layers.end() ? nullptr : found->second.Get();
}

void LayerManager::Enter(Layer& layer, std::optional<EMoveType> move, Callback onComplete) {
  // Negating the out position puts the layer on the side it comes from: slideLeft leaves to x =
  // -960, so it enters from x = 960. The alpha follows the layer's own move: a fade layer entered
  // with slideLeft slides in from alpha 0.
  const Pose from{-OutPose(move.value_or(layer.MoveType())).position, OutPose(layer.MoveType()).alpha};
  activeLayers.emplace_back(layer);
  SuspendTouches();
  layer.SetEnableCanvas(true);
  StartMove(layer, from, {}, [this, &layer, onComplete = std::move(onComplete)] {
    layer.Group().SetBlocksRaycasts(true);
    RestoreTouches();
    if (onComplete) onComplete();
  });
  Notify(layer, &IOnLayerEnterExit::OnEnter);
  onEnterLayer.Emit(layer.Name());
}

void LayerManager::Exit(Layer& layer, std::optional<EMoveType> move, Callback onComplete) {
  // Must come before Remove, while the leaving layer is still listed, or its own touches would
  // stay on during the move out.
  SuspendTouches();
  Remove(layer);
  StartMove(layer, {}, OutPose(move.value_or(layer.MoveType())),
            [this, &layer, onComplete = std::move(onComplete)] {
              Hide(layer);
              RestoreTouches();
              if (onComplete) onComplete();
            });
  Notify(layer, &IOnLayerEnterExit::OnExit);
  onExitLayer.Emit(layer.Name());
}

void LayerManager::ExitTop() {
  if (Layer* top = TopLayer()) Exit(*top);
}

void LayerManager::EnterImmediately(Layer& layer) {
  SetPose(layer, {});
  activeLayers.emplace_back(layer);
  layer.SetEnableCanvas(true);
  RestoreTouches();
  Notify(layer, &IOnLayerEnterExit::OnEnter);
}

void LayerManager::ExitImmediately(Layer& layer) {
  SetPose(layer, {OutPose(EMoveType::slideLeft).position, layer.Group().Alpha()});
  Remove(layer);
  Hide(layer);
  RestoreTouches();
  Notify(layer, &IOnLayerEnterExit::OnExit);
}

bool LayerManager::IsContainInActives(std::string_view name) const {
  return std::ranges::any_of(Living(activeLayers),
                             [name](const auto& layer) { return layer->Name() == name; });
}

Layer* LayerManager::TopLayer() const {
  for (const auto& layer : Living(activeLayers) | std::views::reverse) return layer.Get();
  return nullptr;
}

std::vector<std::string> LayerManager::ActiveNames() const {
  std::vector<std::string> names;
  for (const auto& layer : Living(activeLayers)) names.push_back(layer->Name());
  return names;
}

LayerManager::Pose LayerManager::OutPose(EMoveType move) {
  // The rows are indexed by EMoveType and must keep its order. Positions are where a leaving layer
  // ends.
  static constexpr std::array<Pose, 5> POSES{
      {{{-960, 0, 0}, 1}, {{960, 0, 0}, 1}, {{0, 1280, 0}, 1}, {{0, -1280, 0}, 1}, {{0, 0, 0}, 0}}};
  return POSES.at(static_cast<size_t>(move));
}

void LayerManager::SetPose(Layer& layer, Pose pose) {
  layer.GetNode().SetLocalPosition(pose.position);
  layer.Group().SetAlpha(pose.alpha);
}

void LayerManager::StartMove(Layer& layer, Pose from, Pose to, Callback onArrived) {
  // Drops a running move before the new one begins, so that two tasks do not set the same layer's
  // pose in turn.
  layer.move = {};
  Task<> move = Move(layer, from, to, std::move(onArrived));
  // A move that is over at once may have started the next one from its callback.
  if (move.IsRunning()) layer.move = std::move(move);
}

Task<> LayerManager::Move(Layer& layer, Pose from, Pose to, Callback onArrived) {
  for (float t = 0;; co_await NextFrame()) {
    t = AdvanceProgress(t, Time::FIXED_STEP, layer.MoveDuration());
    const float k = Clamp01(Easing::EaseOutCubic(t));
    SetPose(layer, {Lerp(from.position, to.position, k), Lerp(from.alpha, to.alpha, k)});
    if (t == 1) break;
  }
  // Cleared before the callback, which may start the layer's next move; clearing afterwards would
  // drop that one.
  layer.move = {};
  Guarded(layer, onArrived);
}

void LayerManager::Remove(const Layer& layer) {
  // Takes out the lowest entry alone, so a layer entered twice is still listed once. An unlisted
  // layer changes nothing.
  const auto found = std::ranges::find(activeLayers, &layer, &Handle<Layer>::Get);
  if (found != activeLayers.end()) activeLayers.erase(found);
}

// Must run after Remove, so that the name is found only if another entry remains. With a shared S
// entered twice, the first exit leaves one S, which goes back to rest and stays drawn; the second
// hides it.
void LayerManager::Hide(Layer& layer) const {
  const bool stillInUse = layer.settings.isShared && IsContainInActives(layer.Name());
  if (stillInUse) SetPose(layer, {});
  layer.SetEnableCanvas(stillInUse);
}

void LayerManager::SuspendTouches() const {
  for (const auto& layer : Living(activeLayers)) layer->Group().SetBlocksRaycasts(false);
}

void LayerManager::RestoreTouches() const {
  for (const auto& layer : Living(activeLayers)) {
    layer->Group().SetBlocksRaycasts(layer->BlocksRaycastsSelf());
  }
}

}  // namespace Chainkeep::Tova
