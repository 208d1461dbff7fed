/*
 * A state change runs the base transition, then the press sound, then one pass that sinks and
 * greys the contents or restores them.
 */
#include "framework/widgets/button_ex.h"

#include "framework/core/component_extentions.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace Chainkeep::Tova {
namespace {

constexpr float cDeltaY = -3;
constexpr Color cGray{0.7f, 0.7f, 0.7f};

// Keeps the graphic's present alpha, so that tinting does not undo a fade.
void Recolor(Graphic& graphic, Color color) { graphic.SetTint(color.WithAlpha(graphic.Alpha())); }

}  // namespace

ButtonEx::ButtonEx(const std::vector<Node*>& contentNodes, std::string seName) : seName(std::move(seName)) {
  for (Node* node : contentNodes) contents.push_back({node});
}

void ButtonEx::DoStateTransition(ESelectionState newState, bool instant) {
  Button::DoStateTransition(newState, instant);
  if (newState == ESelectionState::pressed && !seName.empty()) PlaySe(seName);
  // Selection leaves the look of the preceding state in place.
  if (newState == ESelectionState::selected) return;
  Show(newState == ESelectionState::pressed || newState == ESelectionState::disabled);
}

void ButtonEx::Show(bool sunk) {
  for (auto& [node, defaults] : contents) {
    auto* graphic = node->Get<Graphic>();
    if (!graphic) continue;
    // Captured once, before the first change below, so that repeated sunk passes do not add up: a
    // node resting at y 10 goes to 7 each time.
    if (!defaults) defaults = {node->AnchoredPosition().y, graphic->Tint()};
    Recolor(*graphic, sunk ? cGray : defaults->color);
    node->SetAnchoredPosition({node->AnchoredPosition().x, defaults->y + (sunk ? cDeltaY : 0)});
    if (sunk && node->Get<Image>()) Log::Info("pos.y{}", node->AnchoredPosition().y);
  }
  if (auto* mainImage = GetNode().Get<Image>()) Recolor(*mainImage, sunk ? cGray : WHITE);
}

}  // namespace Chainkeep::Tova
