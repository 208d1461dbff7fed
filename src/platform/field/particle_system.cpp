/*
 * Draws effects from formulas rather than from stored particles. Play picks a seed and a start
 * time; Draw then goes through the births that may still be alive and rebuilds each particle from
 * a Random seeded with its number. A particle keeps its look from frame to frame only while
 * DrawParticle and its helpers take their random values in the same order. Meanwhile the Watch
 * routine records where the node has been, for trails, until IsPlaying turns false.
 */
#include "platform/field/particle_system.h"

#include <numbers>

#include "platform/core/frame_clock.h"
#include "platform/core/node.h"
#include "platform/core/timers.h"

namespace Chainkeep {
namespace {

float LongestLife(const ParticleEmitter& emitter) { return std::ranges::max(emitter.life); }

// Keys {0, 1, 0} at progress 0.75 give place 1.5, halfway from the second key to the third: 0.5.
// The clamped index makes a lone key both ends at once.
template <class T>
T OverLife(const std::vector<T>& keys, float progress, T fallback) {
  if (keys.empty()) return fallback;
  const float place = progress * static_cast<float>(keys.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - static_cast<float>(before));
}

float Pick(Random& random, ParticleEmitter::Range range) { return random.Range(range[0], range[1]); }

Vec3 InCube(Random& random) { return {random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)}; }

/// A point of the shape at an extent of 1.
Vec3 InShape(Random& random, EEmitterShape shape) {
  // The root spreads points evenly over the disc: a plain random reach would put half of them
  // within half the radius, a quarter of the area.
  const float angle = random.Range(0, 2 * std::numbers::pi_v<float>), reach = std::sqrt(random.Value());
  switch (shape) {
    case EEmitterShape::box:
      return InCube(random);
    case EEmitterShape::sphere:
      return Normalized(InCube(random)) * reach;
    case EEmitterShape::disc:
      return Vec3(std::cos(angle), 0, std::sin(angle)) * reach;
    case EEmitterShape::ring:
      return {std::cos(angle), 0, std::sin(angle)};
    case EEmitterShape::circle:
      return {std::cos(angle), std::sin(angle), 0};
  }
  return {};
}

struct Motion {
  Vec3 position, velocity;
};

Motion MotionAt(const ParticleEmitter& emitter, Random& random, float age) {
  const Vec3 place = InShape(random, emitter.shape);
  const Vec3 scattered = emitter.velocity + emitter.scatter * InCube(random);
  const Vec3 launch = scattered + Normalized(place) * Pick(random, emitter.outwardSpeed);
  const float slowed = std::exp(-emitter.drag * age);
  // The integral of the falling speed: with drag 2 it nears 0.5. Without drag the quotient would
  // be 0 / 0, so the age itself is used.
  const float travelled = emitter.drag > 0 ? (1 - slowed) / emitter.drag : age;
  return {emitter.offset + emitter.extent * place + launch * travelled + emitter.gravity * (age * age / 2),
          launch * slowed + emitter.gravity * age};
}

void DrawParticle(DrawList& list, const ParticleEmitter& emitter, std::span<const Sprite> sprites,
                  Random random, float age, Vec3 origin) {
  const float progress = age / Pick(random, emitter.life);
  // DrawEmitter lets through every birth within the longest life, so a particle with a shorter one
  // ends here.
  if (progress >= 1) return;
  const Motion motion = MotionAt(emitter, random, age);

  const float choice = emitter.flipBook ? progress : static_cast<float>(random.NextDouble());
  // The clamp catches a double just below 1 that rounds to 1 as a float and would index past the
  // end.
  const Sprite& sprite = sprites[std::min(static_cast<size_t>(choice * sprites.size()), sprites.size() - 1)];
  const float width = Pick(random, emitter.size) * OverLife(emitter.sizeOverLife, progress, 1.0f);
  const Vec2 size(width, width * (sprite ? sprite.Size().y / sprite.Size().x : 1) / emitter.stretch);

  Color color = OverLife(emitter.colorOverLife, progress, WHITE);
  if (!emitter.colors.empty()) {
    color = color * emitter.colors[random.Next(0, static_cast<int>(emitter.colors.size()))];
  }
  color.a *= OverLife(emitter.alphaOverLife, progress, 1.0f);

  float degrees = Pick(random, emitter.angle);
  degrees += Pick(random, emitter.spin) * age;
  if (emitter.facing == EParticleFacing::velocity) {
    const Vec2 heading = list.ToCanvas(motion.velocity) - list.ToCanvas({});
    degrees += glm::degrees(std::atan2(heading.y, heading.x));
  }

  const auto saved = list.Save();
  // This comes while the matrix still has the node's axes; FaceViewer replaces them and keeps only
  // their lengths and the position.
  list.Translate(origin + motion.position);
  emitter.facing == EParticleFacing::ground ? list.LieFlat() : list.FaceViewer();
  list.Rotate(degrees);
  list.DrawSprite(sprite, {-size * sprite.Pivot(), size}, color);
}

}  // namespace

void ParticleSystem::Play() {
  seed = Random::Looks().NextBits();
  startTime = Time::Now();
  stopSeconds = INFINITY;
  // Its times count from the old start, and PastOrigin's search needs them rising.
  path.clear();
  watching.Dispose();
  watching = StartRoutine(Watch());
}

void ParticleSystem::Stop() { stopSeconds = std::min(stopSeconds, Seconds()); }

float ParticleSystem::Seconds() const { return static_cast<float>(Time::Now() - startTime); }

// A looping emitter plays until Stop; stopped at 4 seconds with lives up to 1.5, it ends by 5.5.
bool ParticleSystem::IsPlaying() const {
  return IsLive() && std::ranges::any_of(emitters, [this](const ParticleEmitter& emitter) {
           return Seconds() < std::min(emitter.PlayingSeconds(), stopSeconds + LongestLife(emitter));
         });
}

Task<> ParticleSystem::Watch() {
  float trailSeconds = 0;
  for (const ParticleEmitter& emitter : emitters) {
    if (emitter.leavesTrail) trailSeconds = std::max(trailSeconds, LongestLife(emitter));
  }
  // The first frame is skipped: whoever made the node has yet to place it and to set `destroyWhenDone`.
  do {
    co_await NextFrame();
    if (trailSeconds > 0) path.emplace_back(Seconds(), GetNode().WorldPosition());
    while (!path.empty() && path.front().first < Seconds() - trailSeconds) path.pop_front();
  } while (IsPlaying());
  if (destroyWhenDone) GetNode().Destroy();
}

Vec3 ParticleSystem::PastOrigin(float seconds) const {
  const auto after = std::ranges::lower_bound(path, seconds, {}, &std::pair<float, Vec3>::first);
  // Born since the last sample: the node's present place, which is its local origin.
  if (after == path.end()) return {};
  if (after == path.begin()) return GetNode().ToLocal(after->second);
  const auto& [time, position] = after[-1];
  return GetNode().ToLocal(Lerp(position, after->second, (seconds - time) / (after->first - time)));
}

void ParticleSystem::Draw(DrawList& list) const {
  const auto saved = list.Save();
  list.Tint(tint);
  for (size_t i = 0; i < emitters.size(); ++i) DrawEmitter(list, i);
}

void ParticleSystem::DrawEmitter(DrawList& list, size_t index) const {
  const ParticleEmitter& emitter = emitters[index];
  const float now = Seconds(), oldest = now - LongestLife(emitter);
  // An emitter without sprites gets one empty sprite, drawn as a square, so that DrawParticle has
  // one to index.
  std::vector<Sprite> sprites(std::max<size_t>(emitter.sprites.size(), 1));
  std::ranges::transform(emitter.sprites, sprites.begin(), Sprite::Find);
  list.state.blend = emitter.blend;

  const auto cycleAt = [&](float seconds) {
    return emitter.loop ? static_cast<int>(std::max(seconds - emitter.delay, 0.0f) / emitter.duration) : 0;
  };
  // Rounded up, as 2.5 a second for 1 second makes births at 0, 0.4 and 0.8.
  const int perCycle = emitter.burst + static_cast<int>(std::ceil(emitter.rate * emitter.duration));
  for (int cycle = cycleAt(oldest); cycle <= cycleAt(now); ++cycle) {
    for (int i = 0; i < perCycle; ++i) {
      // An index past the burst exists only if the rate is above zero, so nothing is divided by
      // zero.
      const float intoCycle = i < emitter.burst ? 0 : static_cast<float>(i - emitter.burst) / emitter.rate;
      const float birth = emitter.delay + static_cast<float>(cycle) * emitter.duration + intoCycle;
      if (birth < oldest || birth > std::min(now, stopSeconds)) continue;
      const int64_t number = int64_t{cycle} * perCycle + i;
      // Numbers interleave the emitters: of 3, the second one's particle 4 gets 4 * 3 + 1 = 13.
      // The shift puts that above the 32 bits of the seed.
      const Random random((number * std::ssize(emitters) + static_cast<int64_t>(index)) << 32 | seed);
      DrawParticle(list, emitter, sprites, random, now - birth,
                   emitter.leavesTrail ? PastOrigin(birth) : Vec3());
    }
  }
}

}  // namespace Chainkeep
