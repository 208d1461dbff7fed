/*
 * Shows a mana gauge as a continuous bar, a row of lit cells and a number. From Awake on, the
 * gauge's mana drives all three, and its bonus time switches the blinking of the bar. The cells
 * and the number change only when the count of whole units does.
 */
#include "battle/table/meters/chant_bar.h"

#include "battle/engine/lanes/mana_gauge.h"
#include "platform/tween/node_tweens.h"
#include "theme/controls.h"

namespace Chainkeep {
namespace {

constexpr Color BAR_COLOR = Color::Hex(0x2f6fc0), BLINK_COLOR{1, 0.92f, 0.016f, 1};
constexpr float BLINK_SECONDS = 0.4f, POP_SECONDS = 0.1f;

}  // namespace

void ChantBar::StartBarBlink() {
  // Puts the plain colour back first, so that a restarted blink swings from it and not from a
  // half-blended one.
  StopBarBlink();
  blink = TweenColor(progressBar, BLINK_COLOR, BLINK_SECONDS)
              .SetEase(EEase::inOutCubic)
              .SetLoops(LOOP_FOREVER, ELoop::yoyo);
}

void ChantBar::StopBarBlink() {
  blink.Kill();
  progressBar.SetTint(BAR_COLOR);
}

void ChantBar::Awake() {
  gauge.Mana().Subscribe(*this, [this](float mana) {
    progressBar.SetValue(mana, gauge.ManaMax());
    // The fraction is cut off: at 3.9 mana three cells are lit, while the bar is filled almost to
    // the fourth.
    ShowUnits(static_cast<int>(mana));
  });
  gauge.InBonusTime().Subscribe(*this, [this](bool isBonus) { isBonus ? StartBarBlink() : StopBarBlink(); });
}

void ChantBar::ShowUnits(int count) {
  const int before = std::exchange(shownUnits, count);
  if (count == before) return;
  for (int i = 0; const auto& unit : barUnits) unit->SetActive(i++ < count);
  numberText.SetText(std::to_string(count));
  // Spending mana updates the number without a pop; only a gain goes on to the animation.
  if (count < before) return;
  pop.Kill();
  // Two yoyo loops take the number from scale 1 to 2 and back in 0.2 s. From makes a pop that
  // interrupts another start at 1 again.
  pop = TweenScale(numberText.GetNode(), 2, POP_SECONDS)
            .From(Vec3(1))
            .SetEase(EEase::outCubic)
            .SetLoops(2, ELoop::yoyo);
}

Widget<ChantBar> AddChantBar(Node& parent, std::string name, const ManaGauge& gauge) {
  const auto root = AddNode(parent, std::move(name)).Size(680, 64);
  const auto bar = AddFillBar(root, "Bar", BAR_COLOR).Size(622, 38).Right(0, -4);
  const auto cells = AddNode(bar, "Cells").Stretch(4);
  // Rounded before the cast, which would otherwise turn a maximum of 9.99 into 9 cells. The cells
  // are counted once, when the bar is built.
  const float count = std::round(gauge.ManaMax());
  std::vector<Handle<Node>> units;
  for (int n = 0; n < static_cast<int>(count); ++n) {
    const auto i = static_cast<float>(n);
    // Anchors are fractions of the row: with 10 cells, the one at index 3 spans 0.3 to 0.4.
    Node& cell = cells.GetNode().AddChild("Cell").SetAnchors({i / count, 0}, {(i + 1) / count, 1});
    units.emplace_back(
        AddImage(cell, "Unit", "ui/bar_fill").Stretch({1, 0}).Tint(Theme::MANA).Hidden().GetNode());
    // Notches lie between cells, so the first cell has none at its left edge.
    if (i > 0) AddImage(cell, "Notch").Size(3, 30).Left(-1.5f).Tint(Theme::OUTLINE).Alpha(0.7f);
  }
  const auto drop = AddPicture(root, "Drop", "table/mana_full").Size(60, 75).Left(4, 4);
  Label& number = AddLabel(drop, "Amount", "0", Theme::Outlined(32)).Size(56, 44).At(0, -9).OneLine();
  return root.With<ChantBar>(gauge, *bar, std::move(units), number);
}

}  // namespace Chainkeep
