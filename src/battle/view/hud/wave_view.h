#pragma once

#include <array>
#include <deque>

#include "battle/engine/field_geometry.h"
#include "platform/ui/label.h"

namespace Chainkeep {

class BattleTimer;
class WavesAI;
struct SpawnUnit;
struct WaveEnemyList;

/// Keeps its node, laid out from the top of the screen, at the same place on the field in a taller window.
class WaveFighterPositionAdjuster final : public Component {
 public:
  explicit WaveFighterPositionAdjuster(float offset) : offset(offset) {}

  /// Also before any wave, where lessons point at the columns, and after the window changes.
  void LateUpdate() override { AdjustPosition(); }
  void AdjustPosition() const;

 private:
  float offset;
};

/// Announces each wave, and shows over each lane the enemies still to come there, the next one at the bottom.
class WaveView final : public Component {
 public:
  using Columns = std::array<Handle<Node>, Field::MAX_LANES>;

  WaveView(Label& waveStartText, Columns fightersLines, WaveFighterPositionAdjuster& adjuster)
      : waveStartText(waveStartText), fightersLines(std::move(fightersLines)), adjuster(adjuster) {}

  /// The clock, which gives the battle's speed, must outlive the AI.
  void Apply(WavesAI& ai, const BattleTimer& clock);
  /// Empties the columns.
  void Reset();
  /// Makes way for the verdict.
  void HideBanner();

  /// Each column's rectangle covers its lowest three icons.
  const Columns& FightersLinesRects() const { return fightersLines; }

 private:
  void ShowBanner(int index, int maxWave, float speed);
  void AddIcon(const SpawnUnit& spawn, float speed);
  void RemoveIcon(int line, float speed);

  Label& waveStartText;
  Columns fightersLines;
  WaveFighterPositionAdjuster& adjuster;
  /// By lane, the next first. One that is fading out has left its queue.
  std::array<std::deque<Handle<Node>>, Field::MAX_LANES> queues;
};

/// Covers the parent.
WaveView& AddWaveView(Node& parent);

}  // namespace Chainkeep
