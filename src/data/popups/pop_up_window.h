#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

class Button;
class Graphic;

/// A window for one showing: it pops in over a background that darkens, and destroys its node once hidden.
class PopUpWindow final : public Component {
 public:
  /// The close button, if any, works only while the window stands still.
  PopUpWindow(Node& content, Graphic& bg, Button* closeButton = nullptr)
      : content(content), bg(bg), closeButton(closeButton) {}

  void Show();
  /// Only the first call counts.
  void Hide();
  bool IsHiding() const { return isHiding; }

 private:
  void SetClosable(bool closable);

  Node& content;
  Graphic& bg;
  Button* closeButton;
  bool isHiding = false;
};

}  // namespace Chainkeep
