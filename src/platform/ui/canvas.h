#pragma once

#include <optional>

#include "platform/core/node.h"
#include "platform/graphics/drawable.h"

namespace Chainkeep {

/// The root of a tree of interface nodes, drawn parents first and in sibling order. The outermost canvas
/// takes the size of the screen. One inside another adds a draw switch, and with an order of its own it
/// leaves the tree order and any clip above it.
class Canvas final : public RenderPass {
 public:
  explicit Canvas(std::optional<int> drawOrder = {}) : order(drawOrder) {}

  /// An undrawn canvas shows nothing and takes no touches, but its nodes stay active and go on updating.
  bool IsDrawn() const { return drawn; }
  void SetDrawn(bool value) { drawn = value; }
  /// Higher is in front. Without an order of its own it has that of the canvas around it, or 0.
  int DrawOrder() const override;
  void SetDrawOrder(std::optional<int> value) { order = value; }
  /// Whether it is sorted among the canvases instead of being a part of the one around it.
  bool StandsAlone() const { return order || !Outer(); }

  void Awake() override;
  void Render(DrawList& list) const override;

 private:
  const Canvas* Outer() const;

  std::optional<int> order;
  bool drawn = true;
};

/// Fades its subtree and decides what touches do there.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) { alpha = value; }
  /// Switched off, the subtree still swallows touches, but nothing in it reacts.
  bool IsInteractable() const { return interactable; }
  void SetInteractable(bool value) { interactable = value; }
  /// Switched off, touches pass through to whatever is behind.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { blocksRaycasts = value; }

 private:
  float alpha = 1;
  bool interactable = true, blocksRaycasts = true;
};

/// Cuts its subtree off at the node's rectangle, for drawing and for touches.
class Clip final : public Component {};

/// Changes how its subtree is drawn and nothing else, so that a passing reaction, such as a button's to a
/// press, disturbs neither touches nor the tweens of the node itself.
class DrawEffect final : public Component {
 public:
  /// About the centre of the rectangle.
  float scale = 1;
  Color tint;
};

/// Keeps a node, whose parent covers the screen, clear of notches.
class SafeArea final : public Component {
 public:
  void Awake() override;
};

/// The alpha that a node is shown with: that of all its groups, or 0 if it is inactive or on no drawn canvas.
float ShownAlpha(const Node& node);

}  // namespace Chainkeep
