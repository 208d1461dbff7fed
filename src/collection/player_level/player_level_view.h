#pragma once

#include <functional>

#include "platform/tween/tween.h"
#include "theme/widget.h"

namespace Chainkeep {

class FillBar;

/// The mode bar's display of the player's level and experience. It plays gains, and opens the level-up screen
/// when one crosses a level.
class PlayerLevelView final : public Component {
 public:
  using Callback = std::function<void()>;

  static constexpr int ParticleCount = 10, ParticleRadius = 50;

  struct Parts {
    Label &playerLevelText, &playerExpText;
    FillBar& playerExpBar;
    /// Swells as particles land on it.
    Node& badge;
    /// Particles fly to its origin.
    Node& particleRoot;
    Template particleObject;
  };

  explicit PlayerLevelView(Parts parts) : parts(std::move(parts)) {}

  /// Shows the saved state at once.
  void Invalidate();
  void SetPlayerLevel(int totalExp);
  /// Plays a gain that the save record already holds. The callback does not run if it shows the top level.
  void IncreasingExp(Vec2 cardWorldPosition, Callback callback);

 private:
  void Awake() override { Invalidate(); }
  void ExpressIncreasingExp(Vec2 fromPosition, Callback callback);
  void BirthParticle(Vec2 fromPosition);
  Task<> UpdatePlayerLevel(int totalExp, Callback callback);
  void ShowLevel(int level);
  void ShowExp(int exp);
  Tween CountExp(int to, float seconds);
  void Bump(float scale) const;

  Parts parts;
  int playerLevel = 1, currentExp = 0;
};

/// 230 x 80.
Widget<PlayerLevelView> AddPlayerLevelView(Node& parent);

}  // namespace Chainkeep
