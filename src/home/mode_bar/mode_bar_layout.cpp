/*
 * Builds the bar's node tree and hands the parts that change to its manager. The header holds the
 * level, the purse and the settings button; the footer holds a row of tabs with the marker over
 * it. The manager is added last, when its parts exist, so the tap handlers look it up when they
 * run.
 */
#include "collection/player_level/player_level_view.h"
#include "data/parameters/parameters.h"
#include "framework/core/message_database.h"
#include "framework/widgets/slide_number_effect_controller.h"
#include "home/mode_bar/mode_select_overlay_scene_manager.h"
#include "platform/storage/enum_name.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

using ModeBar = ModeSelectOverlaySceneManager;

Tova::SlideNumberEffectController& AddPurse(Node& header, std::string name, std::string_view icon,
                                            float width, float right) {
  Label& value = AddCounter(header, std::move(name), icon).Width(width).Right(right, 7);
  auto& counter = value.GetNode().Add<Tova::SlideNumberEffectController>(value);
  counter.defaultDuration = 0.5f;
  counter.bounceScale = 1.3f;
  return counter;
}

Button& AddTab(Node& tabs, EHomeMode mode) {
  // The mode's number picks the icon and the page, so homeIcons and PAGES must keep the order of
  // EHomeMode.
  const auto index = static_cast<size_t>(mode);
  const auto tab = AddPressable(tabs, std::string(EnumName(mode))).Sound("slide");
  // The first tab has no seam, so five tabs get four. Each is 3 wide and moved 1.5 to the left,
  // which centres it on the edge between two tabs.
  if (index > 0) AddImage(tab, "Seam").Tint(Theme::OUTLINE).Alpha(0.5f).Size(3, 92).Left(-1.5f, -6);
  AddPicture(tab, "Icon", Parameters::Instance().homeIcons.at(index)).Size(80).At(0, 10);
  AddLabel(tab, "Name", Tova::GetText(ModeBar::PAGES.at(index).nameKey), Theme::Outlined(20))
      .Tint(Theme::LILAC)
      .Bottom(12)
      .Wide(6)
      .OneLine();
  return tab.OnClick(tabs, [mode] { ModeBar::Instance().GoToMode(mode); });
}

void BuildBar(Node& bar) {
  Node& header = AddImage(bar, "Header", "ui/header").Height(MODE_BAR_TOP).Top().Wide().Touchable();
  PlayerLevelView& level = AddPlayerLevelView(header).Left(8, 7);
  auto& gold = AddPurse(header, "Gold", "icons/gold", 176, 282);
  auto& diamonds = AddPurse(header, "Diamonds", "icons/diamond", 156, 106);
  AddIconButton(header, "Settings", "icons/settings").Size(84).Right(12, 7).Sound("").OnClick(bar, [] {
    ModeBar::Instance().GoToSettings();
  });

  Node& footer = AddImage(bar, "Footer", "home/footer").Height(MODE_BAR_BOTTOM).Bottom().Wide().Touchable();
  Node& tabs = AddRow(footer, "Tabs", {.stretch = true, .share = true}).Stretch();
  // Filled in the order of the modes, because TabButton uses the mode as its index.
  std::vector<Button*> buttons;
  buttons.reserve(ModeBar::PAGES.size());
  for (size_t i = 0; i < ModeBar::PAGES.size(); ++i)
    buttons.push_back(&AddTab(tabs, static_cast<EHomeMode>(i)));

  // Stretched over the whole footer at first; MoveMarker narrows its anchors to the share of one
  // tab.
  Node& marker = AddNode(footer, "Selected").Stretch();
  AddImage(marker, "Plate", "home/selected_tab").Stretch({-2, -12, -2, 0});

  // Braced initialisers run in the order written. The icon and the name thus come after the plate
  // within the marker, and the guard comes after the header and the footer, which it has to cover.
  bar.Add<ModeBar>(ModeBar::Parts{
      .modeSelectPanel = std::move(buttons),
      .selected = marker,
      .selectedIconImage = AddPicture(marker, "Icon", "icons/tab_world").Size(116).At(0, 30),
      .selectedText = AddLabel(marker, "Name", {}, Theme::Outlined(26)).Bottom(10).Wide(8).OneLine(),
      .goldNumText = gold,
      .diamondNumText = diamonds,
      .playerLevelView = level,
      .guardObject = AddNode(bar, "Guard").Stretch().With<ClickArea>()});
}

}  // namespace

void BuildModeSelectOverlayScene(Node& scene) {
  AddLayer(scene, ModeBar::LAYER_NAME, EDrawOrder::modeBar).Instantiate("ModeBar", [](Node& bar) {
    BuildBar(Stretch(bar));
  });
}

}  // namespace Chainkeep
