#pragma once

#include "platform/ui/pointer.h"

// Small behaviours for the parts of dialogs.
namespace Chainkeep {

class Label;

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

}  // namespace Chainkeep
