/*
 * Stages a capture as one sequence of moves, timed callbacks and picture changes. Play resets the
 * scene, then appends the soul's approach and the basket's fall, about 4.25 seconds in all. Kill
 * completes that sequence and sets the closing scene directly. Sibling order decides whether the
 * soul is in front of the basket or under it, and the soul's node is activated by whichever
 * animation is played first.
 */
#include "collection/boxes/trap_view_controller.h"

#include "collection/boxes/treasure_box_database.h"
#include "framework/animation/sprite_animator.h"
#include "framework/core/component_extentions.h"
#include "platform/storage/enum_name.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"

namespace Chainkeep {
namespace {

using EStyle = Tova::SpriteAnimator::EStyle;

constexpr int OPEN_TRAP = 0, CLOSED_TRAP = 3;
constexpr Vec3 ENTRANCE{-500, 100, 0}, LOOKOUT{-300, 20, 0}, AT_BAIT{0, 20, 0};

/// The fallen basket bounces, and the soul with it.
struct Bounce {
  int picture;
  float soulY, seconds;
};
// Three quick steps up and two slower ones down, 0.75 seconds together.
constexpr Bounce BOUNCES[] = {{3, 20, 0.05f}, {4, 40, 0.05f}, {5, 50, 0.05f}, {4, 40, 0.1f}, {3, 30, 0.5f}};

}  // namespace

void TrapViewController::Play(ETreasureBox kind, std::function<void()> onComplete) {
  // Completed before the scene is reset, so that nothing the old capture does at its end can
  // disturb the new one.
  sequence.Kill(true);
  SetScene(OPEN_TRAP);
  parts.baitImage.SetSprite(TreasureBoxDatabase::Instance().Get(kind).baitSprite);
  Soul().SetAsLastSibling();
  // Hidden until the walk begins 0.2 seconds later; PlaySoulAnim shows it again.
  Soul().SetActive(false);

  const Sequence steps(*this);
  AppendApproach(steps);
  AppendSnap(steps);
  sequence = steps.OnComplete(std::move(onComplete));
}

void TrapViewController::AppendApproach(const Sequence& steps) {
  steps.AppendInterval(0.2f)
      .AppendCallback([this] { PlaySoulAnim(ESoulAnim::walk); })
      .Append(TweenLocalMove(Soul(), LOOKOUT, 0.5f).From(ENTRANCE).SetEase(EEase::linear))
      .AppendCallback([this] {
        parts.noticeObj.SetActive(true);
        PlaySoulAnim(ESoulAnim::wait);
      })
      .AppendInterval(0.5f)
      .AppendCallback([this] { parts.noticeObj.SetActive(false); })
      .AppendInterval(0.2f)
      .AppendCallback([this] {
        PlaySoulAnim(ESoulAnim::walk);
        Tova::PlaySe("trap_1");
      })
      .Append(TweenLocalMove(Soul(), AT_BAIT, 0.3f).SetEase(EEase::outCubic))
      .AppendCallback([this] {
        parts.exclamationObj.SetActive(true);
        PlaySoulAnim(ESoulAnim::surprised);
      })
      .AppendInterval(0.9f);
}

void TrapViewController::AppendSnap(const Sequence& steps) {
  // SetScene, unlike the ShowTrap of the bounces, also removes the bait and the exclamation mark
  // as the basket starts to fall.
  for (const int picture : {1, 2}) {
    steps.AppendCallback([this, picture] { SetScene(picture); }).AppendInterval(0.05f);
  }
  steps.AppendCallback([this] {
    Tova::PlaySe("trap_2");
    // Behind its siblings from here on, so the basket covers the soul.
    Soul().SetAsFirstSibling();
  });
  for (const Bounce bounce : BOUNCES) {
    // The bounce is captured by value, because the callback runs long after this loop has ended.
    steps.AppendCallback([this, bounce] {
      ShowTrap(bounce.picture);
      Soul().SetLocalPosition({0, bounce.soulY, 0});
    });
    steps.AppendInterval(bounce.seconds);
  }
  steps.AppendCallback([this] {
    PlaySoulAnim(ESoulAnim::captured);
    parts.impatienceObj.SetActive(true);
  });
  steps.AppendInterval(0.8f).AppendCallback([this] { StopSoulCapturedAnim(); });
}

void TrapViewController::Kill() {
  // Completion comes first, so the closed scene set below has the last word.
  sequence.Kill(true);
  SetScene(CLOSED_TRAP);
  Soul().SetLocalPosition(AT_BAIT).SetAsFirstSibling();
  PlaySoulAnim(ESoulAnim::captured);
  // Must follow PlaySoulAnim, which sets the captured pictures looping.
  StopSoulCapturedAnim();
  Log::Info("killed!!");
}

void TrapViewController::Jolt() const {
  TweenScale(parts.trapImage.GetNode(), 1, 0.4f).From(Vec3(1.15f, 0.8f, 1)).SetEase(EEase::outElastic);
}

void TrapViewController::SetScene(int trapPicture) const {
  ShowTrap(trapPicture);
  // The bait shows with the open trap alone; any later picture hides it.
  parts.baitImage.GetNode().SetActive(trapPicture == OPEN_TRAP);
  for (Node* mark : {&parts.noticeObj, &parts.exclamationObj, &parts.impatienceObj}) mark->SetActive(false);
}

void TrapViewController::ShowTrap(int picture) const {
  parts.trapImage.SetSprite(fmt::format("boxes/trap{}", picture));
}

void TrapViewController::PlaySoulAnim(ESoulAnim anim) const {
  const std::string name = "boxes/soul_" + EnumName(anim);
  // Surprise has a single picture, "boxes/soul_surprised". The others alternate two, such as
  // "boxes/soul_walk0" and "boxes/soul_walk1".
  const bool isStill = anim == ESoulAnim::surprised;
  Soul().SetActive(true);
  parts.soulAnimator.SetSprites(isStill ? std::vector{Sprite::Find(name)}
                                        : std::vector{Sprite::Find(name + "0"), Sprite::Find(name + "1")});
  parts.soulAnimator.SetStyle(isStill ? EStyle::Once : EStyle::Loop);
  parts.soulAnimator.Play();
}

void TrapViewController::StopSoulCapturedAnim() const { parts.soulAnimator.SetStyle(EStyle::Once); }

Node& TrapViewController::Soul() const { return parts.soulAnimator.GetNode(); }

}  // namespace Chainkeep
