/*
 * Builds the three hit point bars and fills them from a LeaderStatus. AddHpBars makes the widgets
 * and hands references to them to one component, whose UpdateHPBar pushes the numbers into each
 * bar. The bars keep no link to the status, so a change to it shows after the next UpdateHPBar.
 */
#include "dungeon/map/status_hp_bar.h"

#include "theme/kit.h"

namespace Chainkeep {
namespace {

Widget<StatusHpBar> AddHpBar(Node& parent, std::string name, std::string_view icon, Vec2 size, Color color) {
  const auto view = AddNode(parent, std::move(name)).Size(size.x, size.y);
  const auto bar = AddFillBar(view, "Bar", color).Stretch({size.y * 0.6f, 4, 0, 4});
  AddPicture(view, "Icon", icon).Size(size.y * 1.25f).Left(-4);
  return view.With<StatusHpBar>(*bar, *AddLabel(bar, "Value", "", Theme::Outlined(size.y * 0.56f)).Stretch());
}

}  // namespace

void StatusHpBar::SetValue(float hp, float maxHp) {
  progressBar.SetValue(hp, maxHp);
  // The number is clamped at zero and loses its fraction: -12 and 0.7 both read "0". The bar gets
  // the raw value.
  hpText.SetText(std::to_string(static_cast<int>(std::max(hp, 0.f))));
}

void StageSelectCurrentPosition::UpdateHPBar(const LeaderStatus& status) {
  playerHP.SetValue(status.hp, status.maxHp);
  // The status must hold an entry for each bar, since at() checks the index.
  for (size_t i = 0; i < cannonHP.size(); ++i)
    cannonHP[i]->SetValue(status.cannonHPs.at(i), status.maxCannonHp);
}

Widget<StageSelectCurrentPosition> AddHpBars(Node& parent) {
  constexpr Vec2 CANNON_BAR{210, 42};
  const auto bars = AddNode(parent, "HpBars").Size(440, 100);
  StatusHpBar& fortress = AddHpBar(bars, "FortressHp", "icons/fortress", {440, 50}, Theme::GREEN).Top();
  StatusHpBar* right = AddHpBar(bars, "RightCannonHp", "icons/cannon", CANNON_BAR, Theme::BLUE).BottomRight();
  StatusHpBar* left = AddHpBar(bars, "LeftCannonHp", "icons/cannon", CANNON_BAR, Theme::BLUE).BottomLeft();
  return bars.With<StageSelectCurrentPosition>(fortress, std::array{right, left});
}

}  // namespace Chainkeep
