#pragma once

#include <vector>

#include "framework/core/singleton.h"

namespace Chainkeep::Tova {

/// Flies, slows, grows and fades its node, which has a CanvasGroup, and deactivates it when its life is over.
class SimpleParticle final : public Component {
 public:
  /// Rates are per second; `newDamping` is a factor on all of them, per frame.
  void Init(Node& parent, float life, Vec3 velocity, float alphaRate, float startScale, float scaleRate,
            float newDamping);

 private:
  void Update() override;

  float lifeTime = 3, scale = 0, scaleVel = 1, velAlpha = -1, damping = 0.99f;
  Vec3 vel{};
};

/// A burst for interface screens: throws every free particle of a fixed pool outwards, and deactivates its
/// own node `lifeTime` seconds later.
class SimpleEmitter : public Component {
 public:
  /// The template must add a SimpleParticle and a CanvasGroup.
  explicit SimpleEmitter(Template particleTemplate) : particleTemplate(std::move(particleTemplate)) {}

  virtual void Emit();

  int numParticle = 20;
  float lifeTime = 3, particleLifeTime = 3;
  /// The range of each velocity component's magnitude, in units per second.
  float velMin = 50, velMax = 100;
  float scaleMin = 0, scaleMax = 1;
  float scaleVel = 1, velAlpha = -1, damping = 0.95f;
  bool playOnAwake = true;

 protected:
  /// Activates the first free particle; none if all are flying.
  SimpleParticle* birth();
  void killAll();

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { killAll(); }
  void Update() override;

  Template particleTemplate;
  std::vector<Handle<Node>> pooledParticles;
  float lifeCounter = 0;
};

/// Markers by which a scene's emitters and particle templates can be found.
class EmitterRoot final : public SingletonComponent<EmitterRoot> {};
class SimpleParticleFactory final : public SingletonComponent<SimpleParticleFactory> {};

}  // namespace Chainkeep::Tova
