#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

class Battle;
class CanvasGroup;
class CaptureScreen;
class Image;

/// The verdict in large letters, and after it the blurred still that the next screen stands on. It takes
/// every touch from the verdict until it is cleared.
class BattleEndView final : public Component {
 public:
  struct Parts {
    /// Each has a CanvasGroup.
    Node &allEnemiesCleared, &leaderKilled, &leaderDead;
    Node& knockDownBonus;
    Image &bokehBlocker, &bgCover;
    CanvasGroup& bgCanvasGroup;
    CaptureScreen& captureScreen;
  };

  BattleEndView(Battle& battle, Parts parts) : battle(battle), parts(parts) {}

  void OnPlayerDied();
  /// `isComplete`: the win completes the dungeon.
  void OnEnemyKilled(bool isComplete);
  void OnAllFightersKnockedDown(bool isComplete);
  /// Also takes away a banner that is still up.
  void ClearBlocker();

 private:
  struct Motion;

  void Begin(Node& banner, const Motion& motion, bool isComplete);
  Task<> Show(Handle<Node> banner, Motion motion);
  void StartBokeh();

  Battle& battle;
  Parts parts;
  Lifetime showing;
};

}  // namespace Chainkeep
