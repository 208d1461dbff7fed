/*
 * Throws bursts of particles from a pool made once in Awake. A particle's active flag tells
 * whether it is in use: birth takes an inactive one and switches it on, and the particle switches
 * itself off when its life runs out.
 */
#include "framework/animation/simple_emitter.h"

#include "platform/core/random.h"
#include "platform/ui/canvas.h"

namespace Chainkeep::Tova {

void SimpleParticle::Init(Node& parent, float life, Vec3 velocity, float alphaRate, float startScale,
                          float scaleRate, float newDamping) {
  lifeTime = life;
  vel = velocity;
  velAlpha = alphaRate;
  scale = startScale;
  scaleVel = scaleRate;
  damping = newDamping;
  GetNode().SetParent(parent);
  GetNode().SetLocalPosition({0, 0, 0}).SetLocalScale(scale).Require<CanvasGroup>().SetAlpha(1);
}

void SimpleParticle::Update() {
  const float seconds = Time::Delta();
  Node& node = GetNode();
  lifeTime -= seconds;
  if (lifeTime < 0) return node.SetActive(false);

  // Damping comes before the move and works per frame: at 0.95, a speed of 100 becomes 95, then
  // 90.25.
  vel *= damping;
  scaleVel *= damping;
  velAlpha *= damping;
  scale += scaleVel * seconds;
  node.SetLocalPosition(node.LocalPosition() + vel * seconds).SetLocalScale(scale);
  auto& group = node.Require<CanvasGroup>();
  group.SetAlpha(Clamp01(group.Alpha() + velAlpha * seconds));
}

void SimpleEmitter::Awake() {
  // The pool takes its size here, so changing `numParticle` later has no effect.
  for (int i = 0; i < numParticle; ++i) {
    pooledParticles.emplace_back(GetNode().Instantiate("Particle", particleTemplate, false));
  }
}

void SimpleEmitter::OnEnable() {
  if (playOnAwake) Emit();
}

void SimpleEmitter::Update() {
  lifeCounter -= Time::Delta();
  // Deactivating the node also kills its particles through OnDisable, even those with life left.
  if (lifeCounter < 0) GetNode().SetActive(false);
}

void SimpleEmitter::Emit() {
  lifeCounter = lifeTime;
  Random& random = Random::Looks();
  const auto speed = [&] {
    // A draw of 0 gives -1 and a draw of 1 gives 1, so either direction is possible while the
    // magnitude stays between velMin and velMax.
    const int sign = 2 * random.Next(0, 2) - 1;
    return static_cast<float>(sign) * random.Range(velMin, velMax);
  };
  // Ends when no particle is free. Those still flying from an earlier burst are left alone, so a
  // quick second Emit throws fewer.
  while (SimpleParticle* particle = birth()) {
    const Vec3 velocity{speed(), speed(), 0};
    particle->Init(GetNode(), particleLifeTime, velocity, velAlpha, random.Range(scaleMin, scaleMax),
                   scaleVel, damping);
  }
}

// The particle still holds the values of its last flight, so the caller must Init it at once.
SimpleParticle* SimpleEmitter::birth() {
  const auto free = std::ranges::find_if(pooledParticles, [](const auto& node) { return !node->IsActive(); });
  if (free == pooledParticles.end()) return nullptr;
  (*free)->SetActive(true);
  return &(*free)->Require<SimpleParticle>();
}

void SimpleEmitter::killAll() {
  for (const auto& node : pooledParticles) node->SetActive(false);
}

}  // namespace Chainkeep::Tova
