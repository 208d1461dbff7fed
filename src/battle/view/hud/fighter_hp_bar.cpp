/*
 * Lays out and updates the health bars, small ones over units and a large one for a fortress.
 * Birth builds the nodes of a unit's bar, one of the Initialize methods then picks badge or
 * number, and SetValue fits the width to the maximum as values arrive. isCannon has to be set
 * before SetWidth, which takes the height from it. The fortress bar pairs two fills, of which one
 * jumps to the new value and the other catches up after a loss.
 */
#include "battle/view/hud/fighter_hp_bar.h"

#include "theme/controls.h"

namespace Chainkeep {
namespace {

constexpr float SMALL_BAR_WIDTH = 30, MIDDLE_BAR_WIDTH = 60, LARGE_BAR_WIDTH = 90;
constexpr float BAR_HEIGHT = 16, NUMERIC_BAR_HEIGHT = 22;
constexpr float MIDDLE_BAR_MIN_VALUE = 100, MIDDLE_BAR_MAX_VALUE = 500;

/// Halves go to the even neighbour.
std::string Rounded(float value) { return std::to_string(std::lrint(value)); }

}  // namespace

float FighterHpBar::GetBarWidth(float maxHp) {
  // A maximum of 99 gives a width of 30, 100 gives 60, and 500 gives 90.
  if (maxHp < MIDDLE_BAR_MIN_VALUE) return SMALL_BAR_WIDTH;
  return maxHp < MIDDLE_BAR_MAX_VALUE ? MIDDLE_BAR_WIDTH : LARGE_BAR_WIDTH;
}

void FighterHpBar::InitializeCannon(Color barColor, float maxHp) {
  Initialize(barColor, GetBarWidth(maxHp), true);
  parts.hpText.SetText(Rounded(maxHp));
}

void FighterHpBar::InitializeFighter(Color barColor, int level) {
  // Width 0 switches the progress bar off. The first SetValue finds a different width and brings
  // it back.
  Initialize(barColor, 0, false);
  parts.levelText.SetText(std::to_string(level));
}

void FighterHpBar::Initialize(Color barColor, float barWidth, bool isNumeric) {
  isCannon = isNumeric;
  SetWidth(barWidth);
  parts.levelBadge.GetNode().SetActive(!isCannon);
  parts.hpText.GetNode().SetActive(isCannon);
  parts.iconImage.GetNode().SetActive(isCannon);
  parts.progressBar.SetValue(1);
  parts.progressBar.SetTint(barColor);
  parts.levelBadge.SetTint(barColor);
}

void FighterHpBar::SetValue(float value, float maxValue) {
  parts.progressBar.SetValue(value, maxValue);
  if (isCannon) parts.hpText.SetText(Rounded(value));
  // The layout is touched only when the width class changes: a maximum that rises from 90 to 120
  // widens the bar from 30 to 60.
  if (const float width = GetBarWidth(maxValue); width != GetNode().Size().x) SetWidth(width);
}

void FighterHpBar::SetWidth(float width) {
  GetNode().SetSize({width, isCannon ? NUMERIC_BAR_HEIGHT : BAR_HEIGHT});
  parts.progressBar.GetNode().SetActive(width > 0);
  // Alone, the badge is centred over its fighter.
  parts.levelBadge.GetNode().SetAnchoredPosition({width > 0 ? -7 : 0, 0});
}

FighterHpBar& HPBarManager::Birth() const {
  const auto bar = AddNode(*parent, "HpBar");
  FillBar& fill = AddFillBar(bar, "Bar").Stretch();
  const auto badge = AddPicture(bar, "Badge", "battle/level_badge").Size(26, 28);
  badge.GetNode().SetAnchor(Anchor::LEFT);
  Label& level = AddLabel(badge, "Level", {}, Theme::Outlined(16)).Size(30, 26).At(0, 1).OneLine();
  Image& icon = AddPicture(bar, "Icon", "icons/hp").Size(24).Left(-14);
  Label& hp = AddLabel(bar, "Hp", {}, Theme::Outlined(15)).Size(80, 26).At(3, 0).OneLine();
  // Badge, number and icon all exist at this point, and Initialize switches off those the unit
  // does not use.
  return bar.With<FighterHpBar>(FighterHpBar::Parts{fill, badge, level, hp, icon});
}

void BattleLeaderView::SetHP(float hp, float maxHp) {
  constexpr float CATCH_UP_SECONDS = 0.7f;
  hpBar.SetValue(hp, maxHp);
  // The cast cuts the fraction off, so 12.9 shows as 12, while the small bars round.
  hpText.SetText(std::to_string(static_cast<int>(hp)));
  // On a drop from 0.8 to 0.5 the rear bar takes 0.7 s to come down. After a gain it jumps along,
  // as there is no loss to show.
  if (hpBar.Value() < lossBar.Value()) {
    lossBar.AnimateTo(hpBar.Value(), CATCH_UP_SECONDS).SetEase(EEase::inCubic);
  } else {
    lossBar.SetValue(hpBar.Value());
  }
}

BattleLeaderView& AddFortressBar(Node& parent, std::string name, std::string_view icon, Color color) {
  const auto root = AddNode(parent, std::move(name)).Size(260, 32);
  // Made before the fill, so that it lies behind it.
  FillBar& loss = AddFillBar(root, "Loss", Theme::CREAM).Stretch();
  Image& fill = AddImage(AddNode(root, "Inside").Stretch(4), "Fill", "ui/bar_fill").Stretch().Tint(color);
  AddPicture(root, "Icon", icon).Size(46).Left(-22);
  Label& text = AddLabel(root, "Hp", {}, Theme::Outlined(26)).Size(200, 36).OneLine();
  return root.With<BattleLeaderView>(text, *root.With<FillBar>(fill), loss);
}

}  // namespace Chainkeep
