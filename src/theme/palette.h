#pragma once

#include "platform/graphics/text.h"

/// The interface's colours and text styles.
namespace Chainkeep::Theme {

inline constexpr Color OUTLINE = Color::Hex(0x2b1633);
inline constexpr Color CREAM = Color::Hex(0xfffaf0);
/// Secondary text on dark ground.
inline constexpr Color LILAC = Color::Hex(0xcdbcf2);
/// Text on parchment, and its secondary form.
inline constexpr Color INK = Color::Hex(0x4a2540), FAINT_INK = Color::Hex(0x94694f);
inline constexpr Color GOLD = Color::Hex(0xffd75a), ORANGE = Color::Hex(0xffa23e), RED = Color::Hex(0xff6b66);
inline constexpr Color GREEN = Color::Hex(0x84e05c), BLUE = Color::Hex(0x5fb2ff), MANA = Color::Hex(0x6fe4ff);
inline constexpr Color PURPLE = Color::Hex(0xb083f7), GREY = Color::Hex(0xa9a3b8);
/// What lies over a screen behind a pop-up.
inline constexpr Color DIM = Color::Hex(0x140a1e, 0.72f);

/// Light letters with a dark outline, which read on anything. They shrink to 55 % to fit their box.
constexpr TextStyle Outlined(float size) {
  return {.size = size,
          .color = CREAM,
          .outlineWidth = 1 + size / 14,
          .outlineColor = OUTLINE,
          .minSize = size * 0.55f};
}

/// Dark letters without an outline, for parchment, plates and bubbles.
constexpr TextStyle Inked(float size) { return {.size = size, .color = INK, .minSize = size * 0.55f}; }

inline constexpr TextStyle TITLE = Outlined(46), HEADING = Outlined(36), BODY = Outlined(28),
                           SMALL = Outlined(22);
inline constexpr TextStyle INK_HEADING = Inked(36), INK_BODY = Inked(28), INK_SMALL = Inked(22);

/// Between the edge of the screen and what stands on it, and between neighbours.
inline constexpr float MARGIN = 24, GAP = 16;

}  // namespace Chainkeep::Theme
