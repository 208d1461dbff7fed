#pragma once

#include "collection/offering/offering.h"
#include "platform/core/node.h"

namespace Chainkeep {

class Button;
class CanvasGroup;
class Image;
class Label;
class PopUpWindow;

/// What an offering's row and its pop-up both show.
struct OfferingFace {
  /// As it stands at its saved level.
  void Set(Offering offering) const;

  Image& image;
  Label &nameText, &explanationText, &increaseText, &levelText, &priceText;
};

/// A row of the offerings' page. A tap opens its pop-up.
class OfferingContent final : public Component {
 public:
  /// The template must add an OfferingConfirmPopUp.
  OfferingContent(OfferingFace face, Template popUp) : face(face), popUp(std::move(popUp)) {}

  void Set(EFighterSkillReinforcement newKind);
  EFighterSkillReinforcement Kind() const { return kind; }
  void OnClick();

 private:
  OfferingFace face;
  Template popUp;
  EFighterSkillReinforcement kind = EFighterSkillReinforcement::offenceUp;
};

/// Shows what the next level of a row's offering gives, and buys it. It lives for one showing.
class OfferingConfirmPopUp final : public Component {
 public:
  struct Parts {
    OfferingFace face;
    PopUpWindow& window;
    CanvasGroup& canvasGroup;
    Button& confirmButton;
  };

  explicit OfferingConfirmPopUp(Parts parts) : parts(parts) {}

  void Set(OfferingContent& row);
  void Show();
  void Hide();
  /// Closes by itself shortly afterwards.
  void Purchase();

 private:
  Parts parts;
  Handle<OfferingContent> offeringContent;
};

}  // namespace Chainkeep
