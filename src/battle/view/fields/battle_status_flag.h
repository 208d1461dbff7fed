#pragma once

#include <vector>

#include "battle/engine/lanes/lane_territory.h"
#include "platform/field/renderers.h"

namespace Chainkeep {

/// One flag, which flies its owner's colours or is not there at all.
class BattleStatusFlag final : public Component {
 public:
  enum class PossessionSide { None, Home, Away };

  explicit BattleStatusFlag(SpriteRenderer& renderer) : renderer(renderer) {}

  void SetPossessionSide(PossessionSide side);
  /// Waves.
  void ChangeSprite();

 private:
  void UpdateSprite();

  SpriteRenderer& renderer;
  PossessionSide possessionSide = PossessionSide::None;
  int spriteIndex = 0;
};

/// Plants three rows of flags by who holds the ground between the fortresses, and waves all flags while the
/// battle's layer is shown.
class BattleStatusFlagManager final : public Component {
 public:
  using PossessionSide = BattleStatusFlag::PossessionSide;
  /// From the player's fortress to the enemy's.
  enum ERow { home, front, center, rear, away, numRows };

  explicit BattleStatusFlagManager(std::string layerName) : layerName(std::move(layerName)) {}

  /// For the three middle rows.
  static PossessionSide GetPossessionSide(ERow row, LaneTerritory::Shares shares);

  void UpdatePossessionSide(LaneTerritory::Shares shares);
  void ResetFlags();
  void StartAnimation();
  void EndAnimation();

  std::array<std::vector<Handle<BattleStatusFlag>>, numRows> flags;

 private:
  void Awake() override;
  void SetRow(ERow row, PossessionSide side);

  std::string layerName;
  Subscription waving;
};

}  // namespace Chainkeep
