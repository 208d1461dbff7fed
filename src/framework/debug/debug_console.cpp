/*
 * Collects lines with a remaining life in frames and paints them in a box. Update rebuilds the
 * text that the overlay paints.
 */
#include "framework/debug/debug_console.h"

#include "framework/core/config.h"
#include "framework/debug/painted_overlay.h"

namespace Chainkeep::Tova {

void DebugConsole::Write(std::string line, int lifeTime) {
  std::erase_if(items, [&](const auto& item) { return item.line == line; });
  items.push_back({std::move(line), lifeTime});
}

bool DebugConsole::IsShown() const { return show && Config::IsDebugBuild(); }

void DebugConsole::doAwake() {
  GetNode().Add<PaintedOverlay>([this](const OverlayPainter& painter) {
    if (!IsShown()) return;
    painter.Box(box);
    painter.Label({box.min + 5.0f, box.size - 10.0f}, text);
  });
}

void DebugConsole::Update() {
  // While hidden, lines do not age.
  if (!IsShown()) return;
  // Expired lines go before the countdown, so a life of 1 still gets one frame.
  std::erase_if(items, [](const auto& item) { return item.life <= 0; });
  text.clear();
  for (auto& [line, life] : items) {
    --life;
    text += line + '\n';
  }
}

}  // namespace Chainkeep::Tova
