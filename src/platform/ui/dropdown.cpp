/*
 * Builds the list of options as a child node on each opening and destroys it on closing. A choice,
 * a tap outside, new options and disabling all go through Close.
 */
#include "platform/ui/dropdown.h"

#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

constexpr int LIST_DRAW_ORDER = 30000;
/// Covers the screen from wherever the dropdown is.
constexpr Vec2 OUTSIDE_SIZE{8000};

}  // namespace

Dropdown::Dropdown(Label& caption, ListTemplate buildList)
    : caption(caption), buildList(std::move(buildList)) {
  Clicked().Subscribe(*this, [this] { Open(); });
}

void Dropdown::SetOptions(std::vector<std::string> value) {
  Close();
  options = std::move(value);
  index = 0;
  caption.SetText(options.empty() ? "" : options.front());
}

void Dropdown::Choose(int newIndex) {
  Close();
  if (options.empty()) return;
  // Needs the check for empty options above, or the upper bound would be -1, below the lower one.
  newIndex = std::clamp(newIndex, 0, static_cast<int>(options.size()) - 1);
  caption.SetText(options[newIndex]);
  if (std::exchange(index, newIndex) != newIndex) changed.Emit(newIndex);
}

void Dropdown::OnDisable() {
  Button::OnDisable();
  Close();
}

void Dropdown::Open() {
  if (list || options.empty()) return;
  list = GetNode().Instantiate("List", [this](Node& node) {
    Stretch(node).Add<Canvas>(LIST_DRAW_ORDER);
    // Added before the entries, so it lies behind them and gets just the touches they leave.
    auto& outside = node.AddChild("Outside").SetSize(OUTSIDE_SIZE).Add<ClickArea>();
    outside.Clicked().Subscribe(*this, [this] { Close(); });
    buildList(node, *this);
  });
}

void Dropdown::Close() {
  // The handle is cleared first, so closing twice does nothing.
  if (list) std::exchange(list, nullptr)->Destroy();
}

}  // namespace Chainkeep
