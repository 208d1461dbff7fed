#pragma once

#include "platform/core/task.h"

namespace Chainkeep {

class BattleLeader;

/// The reward for a full combo: three bullets at the opponent's fortress. It runs on scaled time, also while
/// the battle's clock is paused. Its picture follows the streams, with these durations in seconds.
class FullComboCannon final : public Lifetime {
 public:
  static constexpr float RAISE_SECONDS = 0.3f;  ///< And to be lowered.
  static constexpr int NUM_BULLETS = 3;
  static constexpr float BULLET_INTERVAL = 0.2f;
  static constexpr float BULLET_DELAY = 0.2f;  ///< From its launch until it moves.
  static constexpr float BULLET_FLIGHT = 0.7f;

  explicit FullComboCannon(BattleLeader& leader) : leader(leader) {}

  /// For a new battle: lowered, with no bonus and no bullet under way.
  void Init();
  /// Of one bullet, without the bonus.
  float Offence() const;
  /// Replaces the bonus.
  void IncreaseOffenceByRate(float rate) { increaseOffence = Offence() * rate; }

  /// Ends when the cannon is up.
  Task<> Show();
  /// Ends when the last bullet has hit, and the cannon starts to sink.
  Task<> Fire();
  Task<> ShowAndFire();

  const Reactive<bool>& IsRaised() const { return isRaised; }
  /// The bullet's index, from 0.
  const Stream<int>& BulletLaunched() const { return bulletLaunched; }

 private:
  Task<> Launch(int bullet);

  BattleLeader& leader;
  float increaseOffence = 0;
  Reactive<bool> isRaised;
  Subject<int> bulletLaunched;
};

}  // namespace Chainkeep
