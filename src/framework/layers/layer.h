#pragma once

#include <string>

#include "platform/core/node.h"
#include "platform/ui/canvas.h"

namespace Chainkeep::Tova {

/// Named for the direction in which the layer travels.
enum class EMoveType { slideLeft, slideRight, slideTop, slideBottom, fade };

/// A component anywhere inside a layer may implement this to hear when the layer enters and leaves.
class IOnLayerEnterExit {
 public:
  virtual ~IOnLayerEnterExit() = default;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
};

/// The root of one screen or overlay: a canvas the size of its parent, known to the LayerManager by its
/// node's name. It starts hidden. Its contents stay active, and go on updating, while it is hidden.
class Layer final : public Component {
 public:
  struct Settings {
    /// Used by every call that names no move, and for the start alpha of every entry.
    EMoveType moveType = EMoveType::fade;
    float moveDuration = 0.5f;
    /// Whether it takes touches while it is entered and at rest.
    bool blocksRaycastsSelf = true;
    bool blockLowLayers = false;
    /// For a layer that several dialogs enter: it stays in view until the last of them has left.
    bool isShared = false;
  };

  Layer();
  explicit Layer(Settings settings) : settings(settings) {}

  const std::string& Name() const { return GetNode().Name(); }
  EMoveType MoveType() const { return settings.moveType; }
  float MoveDuration() const { return settings.moveDuration; }
  bool BlocksRaycastsSelf() const { return settings.blocksRaycastsSelf; }
  bool BlockLowLayers() const { return settings.blockLowLayers; }
  void SetBlockLowLayers(bool value) { settings.blockLowLayers = value; }
  /// Its alpha and its touch switches. Available once it has woken.
  CanvasGroup& Group() const { return *canvasGroup; }

  /// With its own move.
  void Enter();
  void Exit();
  /// Switches drawing alone, leaving the stack and the position as they are.
  void SetEnableCanvas(bool drawn) { canvas->SetDrawn(drawn); }

  /// The back key, while this is the top layer, and its back buttons.
  const Stream<>& OnBack() const { return onBack; }
  /// OnBack, passing at most one event in half a second.
  Stream<> OnBackThrottled() const { return onBack.ThrottleFirst(0.5f); }
  void CallBackEvent() { onBack.Emit(); }

 private:
  friend class LayerManager;

  void Awake() override;

  Settings settings;
  Handle<Canvas> canvas;
  Handle<CanvasGroup> canvasGroup;
  Task<> move;
  Subject<> onBack;
};

}  // namespace Chainkeep::Tova
