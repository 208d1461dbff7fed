/*
 * Assembles the controls that show or take a value. Most builders make the images, labels and
 * nodes first and then add the component that is handed references to them; the toggle is added
 * first, and its parts subscribe to it. Clicks and state changes reach the looks through
 * subscriptions, each with an owner that bounds its life. A tab bar turns on one selected index,
 * which clicks set and to which every tab listens.
 */
#include "theme/controls.h"

#include "framework/core/component_extentions.h"
#include "platform/core/world.h"
#include "platform/graphics/screen.h"
#include "platform/tween/node_tweens.h"
#include "theme/containers.h"

namespace Chainkeep {
namespace {

constexpr float CONTROL_HEIGHT = 80;

/// Greys a control while it is disabled.
void FadeWhenDisabled(Control& control) {
  auto& effect = control.GetNode().Add<DrawEffect>();
  // The effect owns the subscription, so the captured reference is not used after the effect is
  // gone.
  control.StateChanged().Subscribe(effect, [&effect](ESelectionState state) {
    effect.tint = state == ESelectionState::disabled ? Theme::GREY : WHITE;
  });
}

void ClickAloud(Button& button) {
  button.Clicked().Subscribe(button, [] { Tova::PlaySe("click"); });
}

// Builds the open list inside `over`. `AddDropdown` passes this function to the dropdown, and it
// reads the options and the chosen index afresh on each call.
void BuildOptionList(Node& over, Dropdown& dropdown) {
  constexpr float ROW_HEIGHT = 68, RIM = 12;
  constexpr int MOST_ROWS_SHOWN = 7;
  const int count = static_cast<int>(dropdown.Options().size());
  // Three options take 3 * 68 + 24 = 228 units. From seven on the height stays at 500, and the
  // other rows are reached by scrolling.
  const float height = static_cast<float>(std::min(count, MOST_ROWS_SHOWN)) * ROW_HEIGHT + 2 * RIM;
  // World y grows upwards: the list opens below only if its lower edge would stay above that of
  // the canvas.
  const bool fitsBelow = dropdown.GetNode().WorldRect().min.y - height > Service<Screen>().CanvasRect().min.y;

  const auto panel = AddPanel(over, "Panel", EPanel::bubble).Touchable().Height(height).Wide();
  // A negative gap of the panel's full height puts it just outside that edge of `over`, touching
  // it. The height has to be set before this, because pinning reads the node's size.
  fitsBelow ? panel.Bottom(-height) : panel.Top(-height);
  const auto list = AddScrollList(panel, "Options", 0, 0).Stretch(RIM);
  for (int i = 0; i < count; ++i) {
    const auto row = AddPanel(list->Content(), fmt::format("Option{}", i), EPanel::flat).Height(ROW_HEIGHT);
    row.Tint(i == dropdown.Index() ? Theme::GOLD : TRANSPARENT);
    row.With<ThemedButton>().OnClick(dropdown, [&dropdown, i] { dropdown.Choose(i); });
    AddLabel(row, "Label", dropdown.Options()[i], Theme::INK_BODY).Stretch({16, 0}).AlignLeft().OneLine();
  }
  // The rows need their final places before the chosen one can be scrolled into view.
  RebuildLayout(list);
  list->Reveal(list->Content().Child(dropdown.Index()));
}

}  // namespace

Widget<FillBar> AddFillBar(Node& parent, std::string name, Color color) {
  const auto track = AddImage(parent, std::move(name), "ui/bar_track").Size(400, 36);
  // The fill stretches over an inner node and not the track itself, which leaves a rim of 4 units
  // around it.
  return track.With<FillBar>(
      *AddImage(AddNode(track, "Inside").Stretch(4), "Fill", "ui/bar_fill").Stretch().Tint(color));
}

Widget<Slider> AddSlider(Node& parent, std::string name) {
  const auto area = AddNode(parent, std::move(name)).Size(400, CONTROL_HEIGHT);
  FillBar& bar = AddFillBar(area, "Bar", Theme::BLUE).Height(30).Wide(12);
  // The knob's track ends 28 units inside the control and the bar 12, so at a width of 400 they
  // span 344 and 376.
  Node& knob = AddPicture(AddNode(area, "Track").Stretch({28, 0}), "Knob", "ui/knob");
  const auto slider = area.With<Slider>(bar, knob);
  FadeWhenDisabled(slider);
  return slider;
}

Widget<Toggle> AddToggle(Node& parent, std::string name, bool isOn) {
  constexpr float KNOB_TRAVEL = 30, SECONDS = 0.12f;
  const auto toggle = AddNode(parent, std::move(name)).Size(128, CONTROL_HEIGHT).With<Toggle>(isOn);
  Image& track = AddImage(toggle, "Track", "ui/switch_off");
  Node& knob = AddPicture(toggle, "Knob", "ui/knob").At(isOn ? KNOB_TRAVEL : -KNOB_TRAVEL, 0);
  toggle->Shown().Subscribe(knob, [&track, &knob](bool on) {
    track.SetSprite(on ? "ui/switch_on" : "ui/switch_off");
    // Without this, a second flip within 0.12 seconds would leave two tweens pulling the knob in
    // opposite directions.
    KillTweens(knob);
    TweenAnchoredMove(knob, EAxis::x, on ? KNOB_TRAVEL : -KNOB_TRAVEL, SECONDS).UseRealTime();
  });
  FadeWhenDisabled(toggle);
  ClickAloud(toggle);
  return toggle;
}

Widget<Dropdown> AddDropdown(Node& parent, std::string name, std::vector<std::string> options) {
  const auto plate = AddPanel(parent, std::move(name), EPanel::plate).Size(400, CONTROL_HEIGHT);
  // The right margin of 64 keeps a long caption clear of the arrow.
  Label& caption =
      AddLabel(plate, "Caption", "", Theme::INK_BODY).Stretch({24, 4, 64, 12}).AlignLeft().OneLine();
  AddPicture(plate, "Arrow", "ui/dropdown_arrow").Right(20, 3);
  const auto dropdown = plate.With<Dropdown>(caption, BuildOptionList);
  // Resolved in place, in this function's own copy, before the dropdown takes them, since the open
  // list shows the stored options as they are.
  for (std::string& option : options) option = ResolveText(option);
  dropdown->SetOptions(std::move(options));
  FadeWhenDisabled(dropdown);
  ClickAloud(dropdown);
  return dropdown;
}

Widget<TextField> AddTextField(Node& parent, std::string name, std::string_view placeholder) {
  const auto box = AddImage(parent, std::move(name)).Size(480, CONTROL_HEIGHT);
  Node& line = AddNode(box, "Line").Stretch({22, 6}).With<Clip>();
  Label& text = AddLabel(line, "Text", "", Theme::Inked(32)).AlignLeft().Left();
  Node& hint =
      AddLabel(line, "Placeholder", placeholder, Theme::INK_BODY).Stretch().AlignLeft().Tint(Theme::GREY);
  // With the pivot on its left edge, the caret's anchored x is the place of that edge, 0 being the
  // start of the line.
  Node& caret = AddImage(line, "Caret").Size(3, 40).Pivot(Anchor::LEFT).Left().Tint(Theme::INK);
  const auto field = box.With<TextField>(text, caret, hint);
  field->SetStateSprite(ESelectionState::normal, Sprite::Find("ui/field"));
  field->SetStateSprite(ESelectionState::selected, Sprite::Find("ui/field_editing"));
  FadeWhenDisabled(field);
  return field;
}

void TabBar::AddTab(ThemedButton& tab) {
  // Taken before the push, so it equals the tab's place in `tabs`. Both subscriptions below keep
  // this number, so tabs must not be reordered or removed from the middle.
  const int index = static_cast<int>(tabs.size());
  tabs.push_back(&tab);
  tab.Clicked().Subscribe(*this, [this, index] { Select(index); });
  // The stream also delivers its present value on subscribing, so a new tab gets the right look at
  // once: gold for tab 0, quiet for those added after it.
  selected.Subscribe(tab, [&tab, index](int current) {
    tab.SetSelected(current == index);
    tab.SetStyle(current == index ? EButton::gold : EButton::quiet);
  });
}

void TabBar::Select(int index) {
  // An index out of range leaves the selection as it was, whereas `Tab` throws. The signed size
  // lets a negative index compare correctly.
  if (index >= 0 && index < std::ssize(tabs)) selected.Set(index);
}

Widget<TabBar> AddTabs(Node& parent, std::string name, const std::vector<std::string>& captions) {
  const auto row = AddRow(parent, std::move(name), {.spacing = 6, .stretch = true, .share = true});
  const auto bar = row.Size(640, CONTROL_HEIGHT).With<TabBar>();
  for (const std::string& caption : captions) {
    // The children are counted before the button is added, so the names start at Tab0 and match
    // the tab indices.
    const auto tab = AddButton(row, fmt::format("Tab{}", row->ChildCount()), caption);
    tab->GetLabel().SetStyle(Theme::BODY);
    bar->AddTab(tab);
  }
  return bar;
}

}  // namespace Chainkeep
