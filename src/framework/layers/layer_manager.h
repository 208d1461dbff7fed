#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "framework/layers/layer.h"

namespace Chainkeep::Tova {

/// Opens and closes every screen. It keeps the stack of entered layers, moves them in and out with touches
/// switched off meanwhile, and sends the back key to the one on top. The stack does not decide what is drawn
/// in front: each layer's canvas does. A name that no layer has throws.
class LayerManager : public Singleton<LayerManager>, public Lifetime {
 public:
  using EMoveType = Tova::EMoveType;
  using Callback = std::function<void()>;

  LayerManager();

  /// Throws if a living layer has the same name.
  void Register(Layer& layer);
  Layer& Find(std::string_view name) const;
  /// Null if no loaded scene has it.
  Layer* TryFind(std::string_view name) const;

  /// Pushes the layer, even if it is already on the stack, and moves it in; by default with its own move. A
  /// move that it interrupts never calls back.
  void Enter(Layer& layer, std::optional<EMoveType> move = {}, Callback onComplete = {});
  void Enter(std::string_view name, std::optional<EMoveType> move = {}, Callback onComplete = {}) {
    Enter(Find(name), move, std::move(onComplete));
  }

  /// Takes the layer off the stack at once, and hides it when it has moved out.
  void Exit(Layer& layer, std::optional<EMoveType> move = {}, Callback onComplete = {});
  void Exit(std::string_view name, std::optional<EMoveType> move = {}, Callback onComplete = {}) {
    Exit(Find(name), move, std::move(onComplete));
  }
  void ExitTop();

  /// Without motion or event. A running move goes on.
  void EnterImmediately(Layer& layer);
  void EnterImmediately(std::string_view name) { EnterImmediately(Find(name)); }
  void ExitImmediately(Layer& layer);
  void ExitImmediately(std::string_view name) { ExitImmediately(Find(name)); }

  bool IsContainInActives(std::string_view name) const;
  Layer* TopLayer() const;
  /// Bottom first.
  std::vector<std::string> ActiveNames() const;

  /// The layer's name, when its animated move starts.
  const Stream<std::string>& OnEnterLayer() const { return onEnterLayer; }
  const Stream<std::string>& OnExitLayer() const { return onExitLayer; }

 private:
  struct Pose {
    Vec3 position{};
    float alpha = 1;
  };

  static Pose OutPose(EMoveType move);
  static void SetPose(Layer& layer, Pose pose);
  static void StartMove(Layer& layer, Pose from, Pose to, Callback onArrived);
  static Task<> Move(Layer& layer, Pose from, Pose to, Callback onArrived);
  void Remove(const Layer& layer);
  /// Hides a layer that has left, unless other users of it remain.
  void Hide(Layer& layer) const;
  void SuspendTouches() const;
  void RestoreTouches() const;

  std::map<std::string, Handle<Layer>, std::less<>> layers;
  std::vector<Handle<Layer>> activeLayers;  // Bottom first.
  Subject<std::string> onEnterLayer, onExitLayer;
};

}  // namespace Chainkeep::Tova
