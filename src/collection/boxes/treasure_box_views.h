#pragma once

#include <vector>

#include "collection/boxes/treasure_box.h"
#include "platform/core/node.h"

// The card box screen's views of a box: before it is opened, and after.
namespace Chainkeep {

class FighterTile;
class Image;
class Label;
class ThemedButton;

/// What stands at the top of both views: the box, and the gold and diamonds in it.
struct TreasureBoxSummary {
  void Set(const TreasureBox& box, bool isOpen) const;

  Image& boxImage;
  /// Each is a child of its counter.
  Label &goldValueText, &diamondValueText;
};

/// The offer: how many cards of each rarity the box holds, but not of whom.
class TreasureBoxDetailView final : public Component {
 public:
  struct Parts {
    TreasureBoxSummary summary;
    Label& boxNameText;
    /// By rarity.
    std::vector<Label*> rareValueTexts;
    ThemedButton& openButton;
    /// What the player has of the currency.
    Image& purseIcon;
    Label& purseText;
    Node& closeButton;
  };

  explicit TreasureBoxDetailView(Parts parts) : parts(std::move(parts)) {}

  void SetTreasureBox(const TreasureBox& box, bool canOpen) const;
  void SetPrice(EUserProperty currency, int price, int held) const;
  void SetEnableCloseButton(bool enable) const { parts.closeButton.SetActive(enable); }
  bool HasCloseButton() const { return parts.closeButton.IsActive(); }

 private:
  Parts parts;
};

/// One line of an opened box.
struct TreasureBoxResultCard {
  void SetData(const TreasureBoxItem& line) const;

  FighterTile& tile;
  Label &nameText, &quantityText;
  Node& newText;
};

/// All that an opened box held, side by side.
class TreasureBoxResultView final : public Component {
 public:
  struct Parts {
    TreasureBoxSummary summary;
    /// A row that holds the cards.
    Node& cardRow;
    std::vector<TreasureBoxResultCard> resultCards;
    /// Is moved behind the last card.
    Node& glory;
  };

  explicit TreasureBoxResultView(Parts parts) : parts(std::move(parts)) {}

  /// The cards pop in one after another.
  void SetTreasureBox(const TreasureBox& box) const;

 private:
  Parts parts;
};

}  // namespace Chainkeep
