#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "platform/core/node.h"

namespace Chainkeep {

class FighterData;
class Image;
class Label;

/// The front of a card, the same in the hand and on every screen: the portrait on its suit's colour in its
/// rarity's frame, the numbers, the suit, the level and one star for each skill slot. It takes no touches.
class CardFace final : public Component {
 public:
  /// Scale its node for another size. The number, the suit and the ribbon overhang it by up to 12 units.
  static constexpr Vec2 SIZE{180, 240};

  /// At the middle of `parent`, and blank until it is set.
  static CardFace& Create(Node& parent, std::string name = "Face");

  struct Parts {
    Image &base, &suitBase, &portrait, &frame, &suit;
    Node& numberPlate;
    Label& number;
    Node& joker;
    Label& level;
    Node& skillRibbon;
    std::vector<Handle<Image>> skillStars;
  };

  explicit CardFace(Parts parts) : parts(std::move(parts)) {}

  void Set(const FighterData& card);
  /// Shows a kind instead of a card: no level or skills, and no plate if `numbers` is empty.
  void SetIllustration(EFighterKind kind, std::string_view numbers);
  /// Takes a card's number string. The joker's "*" is drawn as a jester's cap.
  void SetNumber(std::string_view text);
  const std::string& Number() const;
  /// The digits and the cap: what a change of number shrinks and grows.
  std::array<Handle<Node>, 2> NumberNodes() const;

 private:
  void ShowKind(EFighterKind kind) const;

  Parts parts;
};

}  // namespace Chainkeep
