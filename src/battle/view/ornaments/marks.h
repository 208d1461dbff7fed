#pragma once

#include <array>

#include "framework/core/singleton.h"
#include "framework/pools/scene_object_pool.h"

// Small things that play by themselves whenever their node is activated.
namespace Chainkeep {

/// Pops up from where it was laid out.
class ExclamationView final : public Component {
 public:
  void Show();

 private:
  void Awake() override;
  void OnEnable() override { Show(); }

  Vec3 orgPos{}, orgScale{1};
};

/// Two drops that fly off a soul twice; then it hides itself.
class ImpatienceView final : public Component {
 public:
  ImpatienceView(Node& leftMark, Node& rightMark, Node& soul) : objs{leftMark, rightMark}, soul(soul) {}

  void Show();

 private:
  void Awake() override;
  void OnEnable() override { Show(); }

  std::array<Handle<Node>, 2> objs;
  Handle<Node> soul;
  std::array<Vec3, 2> orgPoses{}, orgScales{};
};

/// Shrinks away and so returns to its pool. Its first activation, by the manager, does not count.
class FootprintUnit final : public Component {
  void OnEnable() override;

  bool isInitialized = false;
};

class FootprintManager final : public Tova::SingletonComponent<FootprintManager> {
 public:
  explicit FootprintManager(Tova::SceneObjectPool& pool) : pool(pool) {}

  /// Null if all are in use.
  Node* Birth() const { return pool->Birth(); }
  void Clear() const { pool->KillAll(); }

 private:
  void doAwake() override;

  Handle<Tova::SceneObjectPool> pool;
};

/// Keeps its node on another, for as long as that one exists.
class FollowingParticle final : public Component {
 public:
  void Follow(Node& target) { follower = target; }

  void Update() override {
    if (follower) GetNode().SetWorldPosition(follower->WorldPosition());
  }

 private:
  Handle<Node> follower;
};

/// Fades its node's PlaneRenderer in and out while the picture slides a little, and then destroys the node.
class MagicEffectTmp final : public Component {
 public:
  void Emit();

 private:
  void Start() override { Emit(); }
};

}  // namespace Chainkeep
