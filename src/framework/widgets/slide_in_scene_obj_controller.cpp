/*
 * The slide commands only record the wanted state and lock the input. Update adopts that state,
 * then steps alpha and position each frame until both have arrived. It then goes idle, sets the
 * input to suit the end position and runs the callback.
 */
#include "framework/widgets/slide_in_scene_obj_controller.h"

#include "framework/values/mathf.h"

namespace Chainkeep::Tova {
namespace {

constexpr float LONGEST_STEP_SECONDS = 0.05f;
// Each step normally covers only a share of the remaining way, so the panel snaps onto its target
// once it is within about 2.2 units.
constexpr float SNAP_DISTANCE_SQUARED = 5;

}  // namespace

// Also cancels a running slide, and drops its callback without running it.
void SlideInSceneObjController::Init(bool isEnable, bool isVisible, bool isPosIn) {
  GetNode().SetSize(GetNode().Parent()->Size()).SetLocalPosition({0, 0, 0});
  slideInObj.SetLocalPosition(isPosIn ? slideInPos : slideOutPos);
  nextState = EState::idle;
  completeCallback = nullptr;
  SetEnable(isEnable, isVisible);
}

void SlideInSceneObjController::SetEnable(bool isEnable, bool isVisible) {
  Group().SetInteractable(isEnable);
  Group().SetBlocksRaycasts(isEnable);
  Group().SetAlpha(isVisible ? 1 : 0);
}

SlideInSceneObjController& SlideInSceneObjController::SlideIn(Vec3 from) {
  slideInObj.SetLocalPosition(slideOutPos = from);
  return SlideIn();
}

// Still goes through Update, so the finished flag and the callback come as after a real slide,
// only with nothing left to move.
SlideInSceneObjController& SlideInSceneObjController::SlideInImmediately() {
  Group().SetAlpha(1);
  slideInObj.SetLocalPosition(slideInPos);
  return SlideIn();
}

SlideInSceneObjController& SlideInSceneObjController::SlideOut(Vec3 to) {
  slideOutPos = to;
  return SlideOut();
}

SlideInSceneObjController& SlideInSceneObjController::SlideOutImmediately() {
  Group().SetAlpha(0);
  slideInObj.SetLocalPosition(slideOutPos);
  return SlideOut();
}

SlideInSceneObjController& SlideInSceneObjController::OnComplete(CompleteCallback callback) {
  completeCallback = std::move(callback);
  return *this;
}

void SlideInSceneObjController::doCompleteCallback() {
  // Emptied before the call, so that the callback can register a new one for a following slide.
  if (completeCallback) std::exchange(completeCallback, nullptr)();
}

SlideInSceneObjController& SlideInSceneObjController::Request(EState next) {
  nextState = next;
  finished = EState::idle;
  Group().SetInteractable(false);
  Group().SetBlocksRaycasts(true);
  return *this;
}

void SlideInSceneObjController::Update() {
  const bool changed = std::exchange(state, nextState) != nextState;
  stateCounter = changed ? 0 : stateCounter + 1;
  stateTimer = changed ? 0 : stateTimer + Time::FIXED_STEP;
  if (IsStateIdle()) return doUpdateIdle();

  const bool in = state == EState::slideIn;
  // A long frame counts as 0.05 seconds at most: at a speed of 10 the panel then covers half of
  // the remaining way instead of jumping.
  const float seconds = std::min(Time::Delta(), LONGEST_STEP_SECONDS);
  // Stepped before the test below, whose early return would otherwise hold up the fade until the
  // panel has arrived.
  const bool faded = StepAlpha(in ? 1 : 0, seconds);
  if (!StepPosition(in ? slideInPos : slideOutPos, seconds) || !faded) return;

  finished = state;
  // All of this precedes the callback, which may request another slide that these lines would
  // otherwise overwrite.
  nextState = EState::idle;
  Group().SetInteractable(in);
  Group().SetBlocksRaycasts(in);
  doCompleteCallback();
}

bool SlideInSceneObjController::StepAlpha(float target, float seconds) {
  const float step = (target == 1 ? seconds : -seconds) * alphaSpeed;
  Group().SetAlpha(alphaSpeed == 0 ? 1 : Clamp01(Group().Alpha() + step));
  // Clamping lands exactly on 0 or 1, so testing for equality is enough.
  return alphaSpeed == 0 || Group().Alpha() == target;
}

bool SlideInSceneObjController::StepPosition(Vec3 target, float seconds) {
  bool reached = false;
  slideInObj.SetLocalPosition(Mathf::Approach(reached, target, slideInObj.LocalPosition(),
                                              seconds * slideInSpeed, SNAP_DISTANCE_SQUARED));
  return reached;
}

}  // namespace Chainkeep::Tova
