#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

/// A reusable pop-up, whose node is active only while it shows. A tap on that node hides it.
class PopUpController final : public Component, public IClickHandler {
 public:
  /// `popUpObj` is the part that scales.
  explicit PopUpController(Node& popUpObj) : popUpObj(popUpObj) {}

  Node& PopUpObj() const { return popUpObj; }
  /// From the end of opening to the end of closing. Show is ignored while it holds, and Hide unless it does.
  bool IsShowing() const { return isShowing; }
  void Show();
  void Hide();

  void OnPointerClick(const PointerEvent&) override { Hide(); }

 private:
  Node& popUpObj;
  Tween sequence;
  bool isShowing = false;
};

}  // namespace Chainkeep
