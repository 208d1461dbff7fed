#pragma once

#include <vector>

#include "platform/ui/dropdown.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text_field.h"
#include "theme/buttons.h"

// Widgets that show or take a value.
namespace Chainkeep {

/// 400 x 36 and empty; any height from 14 up looks right. For a number on it, add a stretched label.
Widget<FillBar> AddFillBar(Node& parent, std::string name, Color color = Theme::GREEN);
/// 400 x 80, from 0 to 1.
Widget<Slider> AddSlider(Node& parent, std::string name);
/// An on/off switch, 128 x 80.
Widget<Toggle> AddToggle(Node& parent, std::string name, bool isOn = false);
/// 400 x 80. In its open list, option i is the button "Option<i>".
Widget<Dropdown> AddDropdown(Node& parent, std::string name, std::vector<std::string> options = {});
/// 480 x 80.
Widget<TextField> AddTextField(Node& parent, std::string name, std::string_view placeholder = {});

/// A row of buttons, "Tab0" and on, of which one is selected.
class TabBar final : public Component {
 public:
  /// Appends a tab. The first is selected.
  void AddTab(ThemedButton& tab);
  ThemedButton& Tab(int index) const { return *tabs.at(index); }

  int Index() const { return selected.Value(); }
  void Select(int index);
  /// The selected index, now and whenever it changes.
  const Stream<int>& Selected() const { return selected; }

 private:
  std::vector<ThemedButton*> tabs;
  Reactive<int> selected;
};

/// 640 x 80, shared equally.
Widget<TabBar> AddTabs(Node& parent, std::string name, const std::vector<std::string>& captions);

}  // namespace Chainkeep
