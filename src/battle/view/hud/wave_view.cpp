/*
 * Builds one column of enemy icons per lane and keeps it in step with the waves. A started wave
 * shows the banner, empties the columns and queues an icon for each spawn; a spawned enemy then
 * takes the front icon off its lane's queue and moves the rest down a place. The columns' node is
 * realigned with the field's picture separately, in every late update.
 */
#include "battle/view/hud/wave_view.h"

#include "battle/engine/battle_timer.h"
#include "battle/engine/enemies/waves_ai.h"
#include "battle/view/fields/field_picture.h"
#include "data/fighters/fighter_view_data.h"
#include "framework/core/component_extentions.h"
#include "platform/graphics/screen.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/canvas.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

// Icons overlap by 20 units, being 52 tall and 32 apart. Place 0 is centred at 26, place 1 at 58,
// and place -1 at -6.
constexpr float BETWEEN_FIGHTERS = 32, ICON_SIZE = 52, ICON_DROP = 64;

/// Of an icon's centre above its column's bottom edge; the next to come is at place 0.
float HeightOf(std::ptrdiff_t place) { return ICON_SIZE / 2 + BETWEEN_FIGHTERS * static_cast<float>(place); }

}  // namespace

void WaveFighterPositionAdjuster::AdjustPosition() const {
  // The field's picture stays in the middle of the screen, and a taller one shows more above it.
  const float above = (Service<Screen>().CanvasSize().y - Screen::REFERENCE_SIZE.y) / 2;
  // An offset of -172 on a canvas 200 taller than the reference gives -172 - 100 = -272.
  Node& node = GetNode();
  node.SetAnchoredPosition({node.AnchoredPosition().x, offset - above});
}

void WaveView::Apply(WavesAI& ai, const BattleTimer& clock) {
  // Read anew at each event, so a change of speed reaches the next wave or spawn, while the
  // highest wave number is read once.
  const auto speed = [&clock] { return static_cast<float>(clock.BattleSpeedScale()); };
  ai.WaveStarted().Subscribe(*this, [this, speed, maxWave = ai.MaxWave()](const WaveEnemyList& wave) {
    ShowBanner(wave.index, maxWave, speed());
    Reset();
    for (const SpawnUnit& spawn : wave.spawns) AddIcon(spawn, speed());
  });
  ai.Spawned().Subscribe(*this, [this, speed](const SpawnUnit& spawn) { RemoveIcon(spawn.line, speed()); });
  adjuster.AdjustPosition();
}

void WaveView::Reset() {
  queues = {};
  // Icons are taken from the columns and not from the queues, so one that is still fading out goes
  // too.
  for (const Handle<Node>& column : fightersLines) {
    for (Node& icon : column->Children()) icon.Destroy();
  }
}

void WaveView::HideBanner() {
  // A running banner sequence would otherwise go on to write the scale.
  KillTweens(waveStartText.GetNode());
  waveStartText.GetNode().SetLocalScale(0);
}

void WaveView::ShowBanner(int index, int maxWave, float speed) {
  waveStartText.SetText(fmt::format("WAVE\n{} / {}", index + 1, maxWave));
  if (index > 0) Tova::PlaySe("Kalven_101_go");
  Node& banner = waveStartText.GetNode();
  KillTweens(banner);
  // The one-second hold isn't scaled: at speed 2 the banner takes 0.4 + 1 + 0.15 = 1.55 seconds.
  Sequence(banner)
      .Append(TweenScale(banner, 1, 0.8f / speed).From(Vec3(0)).SetEase(EEase::outElastic))
      .AppendInterval(1)
      .Append(TweenScale(banner, 0, 0.3f / speed).SetEase(EEase::inSine));
}

void WaveView::AddIcon(const SpawnUnit& spawn, float speed) {
  auto& queue = queues.at(spawn.line);
  // The icon holds its place in the column, and its face drops into that: the two moves may overlap.
  Node& icon = fightersLines[spawn.line]->AddChild("Icon");
  // The height uses the queue's size before the icon joins it, so the first gets place 0. As first
  // sibling, a later icon lies behind those that come before it.
  icon.SetAnchor(Anchor::BOTTOM).SetAnchoredPosition({0, HeightOf(std::ssize(queue))}).SetAsFirstSibling();
  queue.emplace_back(icon);

  const auto face =
      AddPicture(icon, "Face", "battle/wave_plate").Size(ICON_SIZE).At(0, ICON_DROP).With<CanvasGroup>();
  AddPicture(face, "Fighter", FighterViewData{spawn.fighter}.WaveIcon()).Size(ICON_SIZE - 4).At(0, 3);
  face->SetAlpha(0);
  DelayedCall(*face, 1 / speed, [face, speed] {
    TweenAlpha(*face, 1, 0.4f / speed);
    TweenLocalMove(face, EAxis::y, 0, 0.4f / speed).SetEase(EEase::outQuint);
  });
}

void WaveView::RemoveIcon(int line, float speed) {
  auto& queue = queues.at(line);
  // A spawn in a lane with no icon left changes nothing.
  if (queue.empty()) return;
  const float seconds = 0.5f / speed;
  for (std::ptrdiff_t i = 0; i < std::ssize(queue); ++i) {
    // Targets come from the place in the queue, not from the present height, so an interrupted
    // move adds no error when spawns follow closely.
    KillTweens(*queue[i]);
    TweenAnchoredMove(*queue[i], EAxis::y, HeightOf(i - 1), seconds).SetEase(EEase::outQuint);
  }
  // Taken off the queue at once, so that the next spawn neither moves it again nor counts it as a
  // place.
  Node& leaving = *queue.front();
  queue.pop_front();
  TweenAlpha(leaving.Add<CanvasGroup>(), 0, seconds).OnComplete([&leaving] { leaving.Destroy(); });
}

WaveView& AddWaveView(Node& parent) {
  constexpr float COLUMNS_BELOW_TOP = 172;
  const auto view = AddNode(parent, "Waves").Stretch();
  const auto columns = AddNode(view, "Columns").Top(COLUMNS_BELOW_TOP);
  WaveView::Columns lines;
  for (int lane = 0; lane < Field::MAX_LANES; ++lane) {
    lines[lane] = AddNode(columns, fmt::format("Line{}", lane))
                      .Size(ICON_SIZE, ICON_SIZE + 2 * BETWEEN_FIGHTERS)
                      .Bottom(0, Field::LaneX(lane) * FieldPicture::UNITS_ACROSS);
  }
  TextStyle style = Theme::Outlined(54);
  style.lineHeight = 1;
  style.outlineWidth = 7;
  Label& banner =
      AddLabel(view, "Banner", {}, style).Size(520, 220).At(0, FieldPicture::OnCanvas({0, 430}).y).Scale(0);
  // The same distance as above, negated because heights grow upwards. If the two differed, the
  // columns would shift at the first adjustment.
  return view.With<WaveView>(banner, lines, *columns.With<WaveFighterPositionAdjuster>(-COLUMNS_BELOW_TOP));
}

}  // namespace Chainkeep
