#pragma once

#include <deque>
#include <vector>

#include "platform/core/random.h"
#include "platform/field/particle_emitter.h"
#include "platform/graphics/drawable.h"

namespace Chainkeep {

/// Plays a list of emitters, first at the back, in the field or on a canvas. It starts whenever it is
/// enabled.
///
/// No particle is stored: each is a function of a seed, its number and its age, worked out when it is drawn.
/// So an effect that nobody sees costs nothing.
class ParticleSystem : public Drawable {
 public:
  explicit ParticleSystem(std::vector<ParticleEmitter> emitters) : emitters(std::move(emitters)) {}

  /// Starts afresh.
  void Play();
  /// No more are born; those alive live out their time.
  void Stop();
  /// Whether any particle may still show.
  bool IsPlaying() const;

  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }

  void OnEnable() override { Play(); }
  void Draw(DrawList& list) const override;

  /// Destroys the node once it has played out.
  bool destroyWhenDone = false;

 private:
  float Seconds() const;
  Task<> Watch();
  void DrawEmitter(DrawList& list, size_t index) const;
  /// Where the node was at that time, in its present local space.
  Vec3 PastOrigin(float seconds) const;

  std::vector<ParticleEmitter> emitters;
  Color tint;
  uint32_t seed = 0;
  double startTime = 0;
  float stopSeconds = INFINITY;
  /// The node's world position by time, for as long as a trail lasts.
  std::deque<std::pair<float, Vec3>> path;
  Subscription watching;
};

}  // namespace Chainkeep
