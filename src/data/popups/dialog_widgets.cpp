/*
 * Holds the small behaviours that dialogs attach to their parts. Each reaches its widgets through
 * its own node and reacts to one event: the end of a drag, a tap, a change of a watched value or a
 * change of size.
 */
#include "data/popups/dialog_widgets.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/core/timers.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"

namespace Chainkeep {

void NumberPicker::OnEndDrag(const PointerEvent&) {
  constexpr float LAST_DIGIT = 9;
  auto& wheel = GetNode().Require<ScrollView>();
  const float fromBottom = LAST_DIGIT * Clamp01(wheel.NormalizedPosition());
  // With the view at 0.7, fromBottom is 6.3 and 2.7 rounds to 3, so the wheel then settles at 1 -
  // 3/9.
  num = static_cast<int>(std::nearbyint(LAST_DIGIT - fromBottom));
  // By the digit chosen: half-way between two, rounding the position too could show the other one.
  wheel.SetNormalizedPosition(1 - static_cast<float>(num) / LAST_DIGIT);
}

void DialogCloseArea::OnPointerClick(const PointerEvent&) {
  // The handle is empty once the dialog has been destroyed. A tap then, or while the dialog is
  // inactive, leaves this area open.
  if (!dialog || !dialog->IsActive()) return;
  dialog->SetActive(false);
  Close();
}

void ProgressorDenomSuffix::Awake() {
  const Handle<FillBar> bar = GetNode().GetInParents<FillBar>();
  if (!bar) return;
  Watch([bar] {
    // The pair is watched as a whole, so a new maximum refreshes the text even if the amount stays
    // the same.
    return Vec2(std::round(bar->Value() * bar->Maximum()), bar->Maximum());
  }).Subscribe(*this, [this](Vec2 shown) {
    GetNode().Require<Label>().SetText(fmt::format("{}/{}", shown.x, shown.y));
  });
}

Vec2 StandardUIBGView::Tiling(float aspect) {
  constexpr Vec2 REFERENCE_TILING{5.237069f, 10};
  constexpr float REFERENCE_ASPECT = 9.0f / 16;
  // Only the longer side gains tiles. At 3:4 the widening is 1.33, giving about 6.98 by 10; at 1:2
  // it is 0.89, giving about 5.24 by 11.25.
  const float widening = aspect / REFERENCE_ASPECT;
  return REFERENCE_TILING * (widening > 1 ? Vec2(widening, 1) : Vec2(1, 1 / widening));
}

void StandardUIBGView::OnRectChanged() {
  const Vec2 size = GetNode().Size();
  // Both sides are divisors below, directly or through the tiling.
  if (size.x <= 0 || size.y <= 0) return;
  const Vec2 unscaled = pattern.GetSprite().Size() * Tiling(size.x / size.y);
  // The node is sized to whole sprites at their own size, then scaled to cover the screen exactly.
  pattern.GetNode().SetSize(unscaled).SetLocalScale({size / unscaled, 1});
}

}  // namespace Chainkeep
