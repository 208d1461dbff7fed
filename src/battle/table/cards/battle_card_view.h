#pragma once

#include <string_view>

#include "platform/core/node.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class CanvasGroup;
class CardFace;
class FighterData;
class Image;
class Label;

/// A card with two sides, and the marks that it wears in the hand. It knows only which side is up.
class BattleCardView final : public Component {
 public:
  struct Parts {
    CanvasGroup& canvasGroup;
    Node& shadowImage;
    Image& luminousImage;
    CardFace& face;
    Node &invalidImage, &backImage;
    /// The combo-up mark, and its arrow and percentage.
    Node &comboParamUp, &upImage;
    Label& percentText;
  };

  explicit BattleCardView(Parts parts) : parts(parts) {}

  /// Leaves the side that is up, the dimming and the alpha as they are.
  void Set(const FighterData& card);
  void SetNumber(std::string_view text);
  /// `onChange` writes the new numbers while the old ones are shrunk away.
  Sequence ChangeNumber(Tween::Callback onChange);

  bool IsBack() const { return isBack; }
  void SetFront() { SetSide(false); }
  void SetBack() { SetSide(true); }
  /// A flip takes 0.3 s at any battle speed. If that side is up already, `onComplete` does not run.
  void TurnFront(Tween::Callback onComplete = {}) { Turn(false, std::move(onComplete)); }
  void TurnBack(Tween::Callback onComplete = {});

  /// An invalid card is dimmed.
  void SetValid(bool isValid);
  void SetAlpha(float alpha);
  void SetShadow(bool isShown);
  void EnableLuminous(Color color);
  void DisableLuminous();
  /// Counts the combo-up mark from one percentage to the other. At 0 it then goes.
  void SetComboEffect(float startPercent, float endPercent, Color color);
  void ClearComboEffect();

 private:
  void SetSide(bool back);
  void ShowSide();
  void Turn(bool back, Tween::Callback onComplete);

  Parts parts;
  Tween turn, glowPulse, comboAnimation;
  bool isBack = false;
};

/// As large as CardFace::SIZE, face up and blank.
BattleCardView& AddBattleCardView(Node& parent, std::string name);

}  // namespace Chainkeep
