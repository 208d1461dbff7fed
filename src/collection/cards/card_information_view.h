#pragma once

#include <vector>

#include "data/fighters/fighter_data_source.h"
#include "platform/core/node.h"

namespace Chainkeep {

class Button;
class CardCountBar;
class CardFace;
class FighterStatsView;
class Graphic;
class Label;

/// One card in detail: its stats and skills, and how far the player has come with its kind.
class CardInformationView final : public Component {
 public:
  struct SkillLine {
    Node& background;
    Label &name, &explanation;
  };

  struct Parts {
    CardFace& face;
    Label &nameText, &rarityText, &explanationText, &levelText;
    CardCountBar& progressBar;
    FighterStatsView& stats;
    std::vector<SkillLine> skills;
  };

  explicit CardInformationView(Parts parts) : parts(std::move(parts)) {}

  void Set(CardPtr card);
  const CardPtr& Data() const { return data; }

 private:
  void ShowSkills() const;

  Parts parts;
  CardPtr data;
};

/// A card in detail over a darkened screen, for one showing. A tap closes it, and then it destroys itself.
class CardInformationPopup final : public Component {
 public:
  /// A fresh pop-up that covers `parent`. Set it, then show it.
  static CardInformationPopup& Create(Node& parent);

  CardInformationPopup(CardInformationView& view, Graphic& bg, Button& closeButton)
      : view(view), bg(bg), closeButton(closeButton) {}

  void Set(CardPtr card) { view.Set(std::move(card)); }
  void Show();
  void Hide();

 private:
  CardInformationView& view;
  Graphic& bg;
  Button& closeButton;
  bool isHiding = false;
};

}  // namespace Chainkeep
