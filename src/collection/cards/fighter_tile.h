#pragma once

#include "data/kinds/fighter_kind.h"
#include "theme/widget.h"

namespace Chainkeep {

class Image;
class Label;

/// A fighter kind as the collection, the store and the card boxes show it: its portrait in its rarity's
/// frame, glowing if it is of the rarest, over a dark strip for a bar or a line of text.
class FighterTile final : public Component {
 public:
  static constexpr Vec2 SIZE{200, 280};

  FighterTile(Node& glory, Image& frame, Image& portrait, Node& strip)
      : glory(glory), frame(frame), portrait(portrait), strip(strip) {}

  void Set(EFighterKind kind);
  /// Dims it, as a kind that is not owned yet.
  void SetLocked(EFighterKind kind);
  Image& Portrait() const { return portrait; }
  /// 168 x 46 and empty.
  Node& Strip() const { return strip; }

 private:
  Node& glory;
  Image &frame, &portrait;
  Node& strip;
};

/// Scale it for another size.
Widget<FighterTile> AddFighterTile(Node& parent, std::string name = "Tile");

/// Has the label name a rarity, in that rarity's colour.
void ShowRarity(Label& label, int rarity);

}  // namespace Chainkeep
