#pragma once

#include <array>
#include <span>

#include "dungeon/rewards/reward_roll.h"
#include "theme/widget.h"

namespace Chainkeep {

class DeckInfoCardPanelView;
class Image;
class RelicInformationView;

/// "+3", "-4".
std::string SignedText(int amount);

/// The face of a change of numbers: the amount, and one number changed by it as an example.
class ChangeNumberCardPanelView final : public Component {
 public:
  ChangeNumberCardPanelView(Label& text, Label& from, Label& to) : text(text), from(from), to(to) {}

  void Set(int amount);

 private:
  Label &text, &from, &to;
};

/// Explains a change of numbers.
class ChangeNumberInformationView final : public Component {
 public:
  explicit ChangeNumberInformationView(Label& text) : text(text) {}

  void Set(int amount);

 private:
  Label& text;
};

/// One offer, as an upright card. It takes no touches itself.
class RewardCardPanel final : public Component {
 public:
  struct Parts {
    /// By EBattleRewardKind.
    std::array<Handle<Node>, 4> faces;
    DeckInfoCardPanelView& cardInfoView;
    /// Behind a card, in the colour of its rarity.
    Image& cardGlow;
    RelicInformationView& relicView;
    ChangeNumberCardPanelView& changeNumberView;
    Image& kindTag;
    Label& kindText;
  };

  explicit RewardCardPanel(Parts parts) : parts(std::move(parts)) {}

  void Set(RewardOffer newOffer);
  const RewardOffer& Offer() const { return offer; }

 private:
  Parts parts;
  RewardOffer offer;
};

/// One side of the choice: a panel on a button.
class RewardCardPanelSet final : public Component {
 public:
  enum class EState { waiting, chosen, passedOver };

  RewardCardPanelSet(RewardCardPanel& panel, Node& selectFrame) : panel(panel), selectFrame(selectFrame) {}

  RewardCardPanel& Panel() const { return panel; }
  Stream<> OnClickObservable() const;
  void SetState(EState state);

 private:
  RewardCardPanel& panel;
  Node& selectFrame;
};

/// As large as RELIC_CARD_PANEL_SIZE.
Widget<RewardCardPanelSet> AddRewardCardPanelSet(Node& parent, std::string name);

}  // namespace Chainkeep
