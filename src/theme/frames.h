#pragma once

#include "theme/buttons.h"

// The two standard surroundings of a screen. Neither button does anything until it is subscribed to.
namespace Chainkeep {

struct ScreenFrame {
  static constexpr float HEADER_HEIGHT = 120;

  /// All of the screen below the header.
  Node& body;
  /// Has room for one icon button at its right end.
  Node& header;
  Label& title;
  /// "Back", at the header's left end.
  ThemedButton& back;
};

/// Fills `screen` with a patterned wall and a header.
ScreenFrame AddScreenFrame(Node& screen, std::string_view title, EBackground tint = EBackground::plum);

struct PopupFrame {
  /// Its clicks are those beside the window.
  ClickArea& backdrop;
  /// The window with all that is on it: the thing to scale or move.
  Node& window;
  /// The room inside the window's frame and below its title.
  Node& body;
  Label& title;
  /// "Close", on the window's top right corner. Deactivate it where the player must choose.
  ThemedButton& close;
};

/// Dims `screen` and centres a window of that size on it, with the title on a ribbon unless it is empty. The
/// body is 72 units narrower than the window, and 112 lower (72 without a title).
PopupFrame AddPopupFrame(Node& screen, std::string_view title, Vec2 size, EPanel kind = EPanel::parchment);

}  // namespace Chainkeep
