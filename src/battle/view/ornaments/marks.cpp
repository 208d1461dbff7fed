/*
 * Plays small marks through tweens that start when their node is activated. The marks remember
 * their laid-out pose in Awake and start each showing from it, so repeats don't drift. Footprints
 * are pooled and end by deactivating themselves, whereas the magic effect destroys its node.
 */
#include "battle/view/ornaments/marks.h"

#include "platform/field/renderers.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

constexpr float POP_SECONDS = 0.3f;

}  // namespace

void ExclamationView::Awake() {
  orgPos = GetNode().LocalPosition();
  orgScale = GetNode().LocalScale();
}

void ExclamationView::Show() {
  Node& node = GetNode();
  Sequence(node.WhileActive())
      .Append(TweenLocalMove(node, orgPos + Vec3(0, 30, 0), POP_SECONDS).From(orgPos).SetEase(EEase::outBack))
      .Join(TweenScale(node, orgScale, POP_SECONDS).From(Vec3(1)).SetEase(EEase::outBack));
}

void ImpatienceView::Awake() {
  for (size_t i = 0; i < objs.size(); ++i) {
    orgPoses[i] = objs[i]->LocalPosition();
    orgScales[i] = objs[i]->LocalScale();
  }
}

void ImpatienceView::Show() {
  constexpr std::array<Vec3, 2> FLIGHTS{{{-20, 10, 0}, {20, 10, 0}}};
  constexpr float PAUSE_SECONDS = 0.2f;
  Node& node = GetNode();
  if (!node.IsActive()) return node.SetActive(true);  // Which calls this again.
  node.SetWorldPosition(soul->WorldPosition());
  // Set ten units below the soul afresh at each showing, so the offset doesn't add up.
  node.SetLocalPosition(node.LocalPosition() - Vec3(0, 10, 0));

  const Sequence sequence(node.WhileActive());
  // The flights start at 0 and 0.5 seconds and last 0.3, so the node hides after 0.8.
  for (const float start : {0.0f, POP_SECONDS + PAUSE_SECONDS}) {
    for (size_t i = 0; i < objs.size(); ++i) {
      sequence
          .Insert(start, TweenLocalMove(*objs[i], orgPoses[i] + FLIGHTS[i], POP_SECONDS).From(orgPoses[i]))
          .Insert(start, TweenScale(*objs[i], orgScales[i], POP_SECONDS).From(Vec3(1)));
    }
  }
  sequence.OnComplete([&node] { node.SetActive(false); });
}

void FootprintUnit::OnEnable() {
  constexpr float SHRINK_SECONDS = 5;
  // The exchange yields the old value: false the first time, which returns, and true from then on.
  if (!std::exchange(isInitialized, true)) return;
  Node& node = GetNode();
  TweenScale(node, Vec3(0, 0, 1), SHRINK_SECONDS)
      .From(Vec3(1))
      .BindTo(node.WhileActive())
      .OnComplete([&node] { node.SetActive(false); });
}

void FootprintManager::doAwake() {
  pool->CreatePool();
  // This uses up the activation that each FootprintUnit ignores. Without it, the first footprints
  // born would not shrink or return to the pool.
  pool->ForEach([](Node& footprint) { footprint.SetActive(true); });
  Clear();
}

void MagicEffectTmp::Emit() {
  auto& plane = GetNode().Require<PlaneRenderer>();
  plane.SetAlpha(0);
  TweenValue(plane, plane.offset.y, plane.offset.y - 0.1f, 2, [&plane](float y) {
    plane.offset.y = y;
  }).SetEase(EEase::outQuint);
  // The fades end after 1.3 seconds and take the node with them, before the two-second slide is
  // over. By then its easing has covered about 99% of the way.
  Sequence(*this)
      .Append(TweenAlpha(plane, 1, POP_SECONDS).SetEase(EEase::outQuint))
      .Append(TweenAlpha(plane, 0, 1).SetEase(EEase::inOutSine))
      .OnComplete([this] { GetNode().Destroy(); });
}

}  // namespace Chainkeep
