#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/save/tutorial_flags.h"
#include "framework/core/singleton.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class Graphic;
class Label;

/// Foot is lower than Bottom, over the button that a screen shows below what its lesson talks about.
enum class ETutorialMessagePos { Top, Up, Center, Down, Bottom, Foot };

/// The message's offset from the middle of the screen.
Vec2 ToLocalPos(ETutorialMessagePos position);

/// The overlay that every lesson draws on: a dark mask with up to two holes that follow what they highlight,
/// the instructor with a message, an arrow, a hand and a moving pointer.
///
/// While it is active it takes every tap outside the holes. Presses on a hole's target go through to the
/// screen below, unless the blocker is on; a hole's margin takes them, as it may lie over a neighbour.
class TutorialSceneManager final : public Tova::SingletonComponent<TutorialSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Tutorial";

  struct Parts {
    Graphic& maskImage;
    Node& blocker;
    /// The holes, as they are drawn. The arrow is a child of the first.
    std::array<Handle<Node>, 2> rectsUnmasked;
    /// In the middle of each hole, what of it lets touches through: just its target, without the margin.
    std::array<Handle<Node>, 2> touchAreas;
    Node& rectForFitToRect;
    /// Holds the text, the instructor and the instructor's places.
    Node& message;
    Label& messageText;
    Node& instructorObj;
    std::vector<Handle<Node>> instructorPoses;
    Node &touchObject, &pointer, &arrow;
  };

  explicit TutorialSceneManager(Parts parts) : parts(std::move(parts)) {}

  /// Ignored while active. With `tapToExit` a tap closes the overlay.
  void Enter(bool tapToExit);
  /// The flag is marked finished when the overlay closes. It is taken even while active.
  void Enter(bool tapToExit, ETutorial flag);
  void Exit();
  bool IsActive() const { return active; }
  /// Hides the overlay until the next Show, without leaving the layer.
  void Hide() { GetNode().SetActive(false); }

  void OnTapped();
  const Stream<>& OnTap() const { return onTap; }
  const Stream<>& OnExit() const { return onExit; }

  /// Shows the text of a key, or no message for "". A target is a node or null; `touchObj` adds the hand.
  void Show(std::string_view messageId, Handle<Node> target = {},
            ETutorialMessagePos messagePos = ETutorialMessagePos::Center, bool touchObj = false);
  void Show(std::string_view messageId, Handle<Node> target0, Handle<Node> target1,
            ETutorialMessagePos messagePos, bool touchObj = false);
  /// Highlights an area, given in canvas units from the middle of the screen.
  void Show(std::string_view messageId, Vec2 center, Vec2 size,
            ETutorialMessagePos messagePos = ETutorialMessagePos::Center);
  /// Leaves one hole, over the target.
  void UnmaskFitTo(Node& target);
  void ClearMessageAndHilight();

  /// Changes only how the mask looks.
  void SetTransparent(bool isTransparent);
  /// Covers the holes too, until it is switched off or the overlay has closed.
  void SetEnableUIBlocker(bool enable) { parts.blocker.SetActive(enable); }
  void SetEnableTouchObj(bool enable) { parts.touchObject.SetActive(enable); }
  bool UsesArrow() const { return parts.arrow.IsActive(); }
  void SetUsesArrow(bool uses) { parts.arrow.SetActive(uses); }
  /// Between world positions, over and over.
  void StartPointerMove(Vec3 start, Vec3 end, float seconds);
  void StopPointerMove();
  /// Where the moving pointer starts and ends, while it moves.
  std::optional<std::pair<Vec3, Vec3>> PointerPath() const { return pointerPath; }
  /// 0 is on the left of the message, 1 in the middle and 2 on the right.
  void SetInstructorPos(int index);

  bool Tap2Exit() const { return tap2Exit; }
  void SetTap2Exit(bool value) { tap2Exit = value; }
  /// Whether holes are wider and higher than their targets, by ExpandWidth.
  bool ExpandsHighlight() const { return expandsHighlight; }
  void SetExpandsHighlight(bool value) { expandsHighlight = value; }
  float ExpandWidth() const { return expandWidth; }
  void SetExpandWidth(float value) { expandWidth = value; }

  void LateUpdate() override;

 private:
  void doAwake() override;
  void SetHole(size_t index, Handle<Node> target);
  void FitHole(size_t index);
  /// Where it was asked to be, or moved up or down as little as takes it and the instructor off the small
  /// holes that it would cover, still on the screen. A hole higher than half the screen is an area that it
  /// may lie on.
  void PlaceMessage();
  void ResetArrow();

  Parts parts;
  std::array<Handle<Node>, 2> unmaskTargets;
  std::optional<std::pair<Vec3, Vec3>> pointerPath;
  /// The message's place as asked, from the middle of the screen.
  Vec2 messageOffset{};
  Tween arrowBound, maskFade;
  Subject<> onTap, onExit;
  ETutorial closeFlag = ETutorial::clear;
  float defaultMaskAlpha = 0, expandWidth = 30;
  bool tap2Exit = false, active = false, expandsHighlight = true;
};

void BuildTutorialScene(Node& scene);

}  // namespace Chainkeep
