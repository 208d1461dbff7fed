/*
 * Runs the tutorial overlay: Enter opens its layer, Show sets the message and up to two
 * highlighted targets, and Exit closes it, tells the listeners and then records the lesson's flag.
 * Targets are kept as handles, so that LateUpdate can fit the holes to them again each frame and
 * then move the message clear of the holes. Taps on the mask and on the blocker reach the same
 * handler.
 */
#include "data/tutorial/tutorial_scene_manager.h"

#include <algorithm>
#include <cmath>

#include "data/save/save_data.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

Vec2 ToLocalPos(ETutorialMessagePos position) {
  // In the order of ETutorialMessagePos, from Top at 300 to Foot at -540; a new position needs its
  // height here, or at() throws.
  constexpr std::array<float, 6> HEIGHTS{300, 150, 0, -150, -300, -540};
  return {0, HEIGHTS.at(static_cast<size_t>(position))};
}

void TutorialSceneManager::doAwake() {
  // Read before any fade, as this is the alpha that SetTransparent(false) goes back to.
  defaultMaskAlpha = parts.maskImage.Alpha();
  for (const Node* area : {&parts.maskImage.GetNode(), &parts.blocker}) {
    area->Require<ClickArea>().Clicked().Subscribe(*this, [this] { OnTapped(); });
  }
}

void TutorialSceneManager::Enter(bool tapToExit) {
  if (std::exchange(active, true)) return;
  tap2Exit = tapToExit;
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
}

void TutorialSceneManager::Enter(bool tapToExit, ETutorial flag) {
  closeFlag = flag;
  Enter(tapToExit);
}

void TutorialSceneManager::Exit() {
  if (!std::exchange(active, false)) return;
  Log::Info("Tutorial Exit!!!");
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade,
                                      [this] { SetEnableUIBlocker(false); });
  // Tidied before the event, whose listeners may begin the next lesson at once.
  const ETutorial finished = std::exchange(closeFlag, ETutorial::clear);
  SetEnableTouchObj(false);
  StopPointerMove();
  onExit.Emit();
  // Uses the local copy, as a listener may already have put the next lesson's flag in closeFlag.
  if (finished != ETutorial::clear) SaveData::Instance().SetTutorialFinished(finished);
}

void TutorialSceneManager::OnTapped() {
  if (!active) return;
  // A listener may set up a step that closes on a tap, and that means the next one.
  const bool closes = tap2Exit;
  onTap.Emit();
  // Both must hold: the first is false if this tap only led to the closing step, the second if a
  // listener has just switched closing off.
  if (closes && tap2Exit) Exit();
}

void TutorialSceneManager::Show(std::string_view messageId, Handle<Node> target,
                                ETutorialMessagePos messagePos, bool touchObj) {
  Show(messageId, std::move(target), nullptr, messagePos, touchObj);
}

void TutorialSceneManager::Show(std::string_view messageId, Handle<Node> target0, Handle<Node> target1,
                                ETutorialMessagePos messagePos, bool touchObj) {
  // Undoes an earlier Hide.
  GetNode().SetActive(true);
  parts.message.SetActive(!messageId.empty());
  if (!messageId.empty()) {
    parts.messageText.SetText(Tova::GetText(messageId));
    messageOffset = ToLocalPos(messagePos);
  }
  SetEnableTouchObj(touchObj);
  SetHole(0, std::move(target0));
  SetHole(1, std::move(target1));
  // Comes after the holes are set, because the arrow's place depends on the size of the first one.
  ResetArrow();
}

void TutorialSceneManager::Show(std::string_view messageId, Vec2 center, Vec2 size,
                                ETutorialMessagePos messagePos) {
  // The helper node takes the given area and then serves as an ordinary target.
  Show(messageId, parts.rectForFitToRect.SetAnchoredPosition(center).SetSize(size), messagePos);
}

void TutorialSceneManager::UnmaskFitTo(Node& target) {
  SetHole(0, target);
  SetHole(1, nullptr);
  ResetArrow();
}

void TutorialSceneManager::ClearMessageAndHilight() {
  parts.message.SetActive(false);
  SetHole(0, nullptr);
  SetHole(1, nullptr);
}

void TutorialSceneManager::SetHole(size_t index, Handle<Node> target) {
  parts.rectsUnmasked[index]->SetActive(target != nullptr);
  unmaskTargets[index] = std::move(target);
  // Fitted at once, so that callers can use the hole's size before the next LateUpdate.
  FitHole(index);
}

void TutorialSceneManager::FitHole(size_t index) {
  const Node* target = unmaskTargets[index].Get();
  if (!target) return;
  Node& hole = *parts.rectsUnmasked[index];
  // Uses the centre of the target's rectangle and not its origin, which differ when the pivot is
  // off centre.
  hole.SetWorldPosition(target->ToWorld({target->LocalRect().Center(), 0}));
  // Cancels the scale of the hole's own parent: a target at world scale 1.5 under a parent at 0.5
  // gives a local scale of 3.
  hole.SetLocalScale({Vec2(target->WorldScale()) / Vec2(hole.Parent()->WorldScale()), 1});
  // With the default margin of 30, a target of 100 by 50 gets a hole of 130 by 80, while its touch
  // area stays 100 by 50.
  hole.SetSize(target->Size() + (expandsHighlight ? expandWidth : 0));
  parts.touchAreas[index]->SetSize(target->Size());
}

void TutorialSceneManager::PlaceMessage() {
  constexpr float GAP = 24;
  // Starts each frame from the place asked for, so shifts do not add up and the message returns
  // once a highlight moves away.
  parts.message.SetLocalPosition({messageOffset, 0});
  if (!parts.message.IsActive()) return;
  const Rect screen = GetNode().WorldRect(), bubble = parts.message.WorldRect();
  // The instructor stands on the bubble to one side, so each is kept off a highlight on its own: the bubble
  // may then pass beside a highlight under the instructor's feet instead of going round both.
  const Rect figure = parts.instructorObj.WorldRect();
  const float foot = bubble.min.y, head = std::max(bubble.Max().y, figure.Max().y);
  std::vector<Rect> spots;
  std::vector<float> shifts{0};
  for (const Handle<Node>& hole : parts.rectsUnmasked) {
    const Rect spot = hole->WorldRect();
    if (!hole->IsActive() || spot.size.y > screen.size.y / 2) continue;
    spots.push_back(spot);
    // Candidates put the foot above the highlight, or the bubble's top or the whole figure's head
    // below it. With the foot at -88, the bubble's top at 88, the head at 290 and a highlight from
    // 0 to 100, they are 212, -112 and -314.
    shifts.push_back(spot.Max().y + GAP - foot);
    for (const float top : {bubble.Max().y, head}) shifts.push_back(spot.min.y - GAP - top);
  }
  // The smallest move is tried first, so 0 leads and the first shift that fits is the least one.
  std::ranges::stable_sort(shifts, {}, [](float shift) { return std::abs(shift); });
  const auto moved = [](Rect rect, float shift) {
    rect.min.y += shift;
    return rect;
  };
  for (const float shift : shifts) {
    const bool onScreen = foot + shift >= screen.min.y && head + shift <= screen.Max().y;
    const bool clear = std::ranges::none_of(spots, [&](const Rect& spot) {
      // At the place asked for, only the bubble has to be clear; the instructor counts once the
      // message is moved.
      return spot.Overlaps(moved(bubble, shift)) || (shift != 0 && spot.Overlaps(moved(figure, shift)));
    });
    // The place asked for is accepted even if it reaches past the screen's edge. If no shift fits,
    // the message stays there.
    if ((shift == 0 || onScreen) && clear) {
      parts.message.SetWorldPosition(parts.message.WorldPosition() + Vec3(0, shift, 0));
      return;
    }
  }
}

void TutorialSceneManager::LateUpdate() {
  for (size_t i = 0; i < unmaskTargets.size(); ++i) FitHole(i);
  PlaceMessage();
}

void TutorialSceneManager::ResetArrow() {
  // The old loop would otherwise keep moving the arrow away from its new starting place.
  arrowBound.Kill();
  // Just outside the lower left corner: a hole of 130 by 80 puts the arrow at -105, -80.
  parts.arrow.SetLocalPosition({parts.rectsUnmasked[0]->Size() * -0.5f - 40.0f, 0});
  arrowBound = TweenLocalMove(parts.arrow, {20, 20, 0}, 0.6f)
                   .SetRelative()
                   .SetEase(EEase::inSine)
                   .SetLoops(LOOP_FOREVER, ELoop::yoyo);
}

void TutorialSceneManager::SetTransparent(bool isTransparent) {
  // Stops a fade still under way, so that the latest request decides the final alpha.
  maskFade.Kill();
  maskFade = TweenAlpha(parts.maskImage, isTransparent ? 0 : defaultMaskAlpha, 0.1f);
}

void TutorialSceneManager::StartPointerMove(Vec3 start, Vec3 end, float seconds) {
  KillTweens(parts.pointer);
  parts.pointer.SetActive(true);
  pointerPath.emplace(start, end);
  TweenWorldMove(parts.pointer, end, seconds).From(start).SetLoops(LOOP_FOREVER);
}

void TutorialSceneManager::StopPointerMove() {
  KillTweens(parts.pointer);
  parts.pointer.SetActive(false);
  pointerPath.reset();
}

void TutorialSceneManager::SetInstructorPos(int index) {
  // Copied once is enough, as the instructor and the poses are children of the message and move
  // with it.
  parts.instructorObj.SetWorldPosition(parts.instructorPoses.at(index)->WorldPosition());
}

}  // namespace Chainkeep
