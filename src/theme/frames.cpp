/*
 * Builds the surroundings of full screens and pop-ups and returns references to the parts that a
 * caller fills or subscribes to. Both screen variants first lay their background over the whole
 * node, then share one helper that puts header and body inside the safe area.
 */
#include "theme/frames.h"

#include "theme/sky.h"

namespace Chainkeep {
namespace {

ScreenFrame AddHeaderAndBody(Node& screen, std::string_view title) {
  Node& safe = AddNode(screen, "Frame").Stretch().With<SafeArea>();
  Node& body = AddNode(safe, "Body").Stretch({0, ScreenFrame::HEADER_HEIGHT, 0, 0});
  Node& header = AddNode(safe, "Header").Height(ScreenFrame::HEADER_HEIGHT).Top().Wide();
  // The bottom margin of -12 lets the bar hang 12 units below the header, over the top of the
  // body.
  AddImage(header, "Bar", "ui/header").Stretch({0, 0, 0, -12}).Touchable();
  return {.body = body,
          .header = header,
          .title = AddLabel(header, "Title", title, Theme::TITLE).Stretch({120, 8, 120, 16}).OneLine(),
          .back = AddIconButton(header, "Back", "icons/back", EButton::secondary).Left(Theme::GAP, 4)};
}

}  // namespace

ScreenFrame AddScreenFrame(Node& screen, std::string_view title, EBackground tint) {
  AddBackground(screen, tint);
  return AddHeaderAndBody(screen, title);
}

ScreenFrame AddScreenFrame(Node& screen, std::string_view title, ESky sky) {
  AddSky(screen, sky);
  return AddHeaderAndBody(screen, title);
}

PopupFrame AddPopupFrame(Node& screen, std::string_view title, Vec2 size, EPanel kind) {
  constexpr float RIM = 36, BELOW_RIBBON = 76;
  ClickArea& backdrop = AddBackdrop(screen).With<ClickArea>();
  // Touchable, so that taps on the window do not reach the backdrop behind it and count as clicks
  // beside it.
  Node& window = AddPanel(screen, "Window", kind).Size(size.x, size.y).Touchable();
  Node& body = AddNode(window, "Body").Stretch({RIM, title.empty() ? RIM : BELOW_RIBBON, RIM, RIM});
  // A window 600 wide gets a ribbon of 480; from 640 on it stays at 520. The negative gap raises
  // it 36 units above the window's top edge.
  const auto ribbon = AddRibbon(window, "Title", title).Width(std::min(520.0f, size.x - 120)).Top(-36);
  // Hidden rather than left out, because the returned frame needs a label to refer to.
  if (title.empty()) ribbon.Hidden();
  return {backdrop, window, body, ribbon, AddCloseButton(window).TopRight(-18, -22)};
}

}  // namespace Chainkeep
