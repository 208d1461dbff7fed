#pragma once

#include "platform/ui/pointer.h"

// Small behaviours for the parts of dialogs.
namespace Chainkeep {

class Image;

/// Makes the vertical ScrollView on its node a wheel of the digits, from 0 at the top to 9 at the bottom. Add
/// it after the view.
class NumberPicker final : public Component, public IDragHandler {
 public:
  int Num() const { return num; }
  void OnEndDrag(const PointerEvent&) override;

 private:
  int num = 0;
};

/// An area behind a dialog, a tap on which puts both away.
class DialogCloseArea final : public Component, public IClickHandler {
 public:
  explicit DialogCloseArea(Node& dialog) : dialog(dialog) {}

  void Open() { GetNode().SetActive(true); }
  void Close() { GetNode().SetActive(false); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  Handle<Node> dialog;
};

/// Writes the amount and the maximum of the FillBar above its node into its node's Label, as "7/10".
class ProgressorDenomSuffix final : public Component {
  void Awake() override;
};

/// A patterned background whose tiles keep their size on a screen of any shape. Its node covers the screen,
/// and `pattern` is a child with a tiled picture.
class StandardUIBGView final : public Component {
 public:
  explicit StandardUIBGView(Image& pattern) : pattern(pattern) {}

  /// How many tiles go across and down a screen of that width over height.
  static Vec2 Tiling(float aspect);

  void Start() override { OnRectChanged(); }
  void OnRectChanged() override;

 private:
  Image& pattern;
};

}  // namespace Chainkeep
