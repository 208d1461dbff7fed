#pragma once

#include "collection/boxes/treasure_box.h"
#include "platform/core/node.h"
#include "platform/core/task.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class CardCountBar;
class FighterTile;
class Image;
class Label;

/// The card that is being revealed, with its flight out of the trap. The rarest cards keep the player
/// waiting: they spin as a silhouette to a drum roll.
class TreasureBoxItemInfo final : public Component {
 public:
  struct Parts {
    FighterTile& tile;
    Image& rays;
    /// Holds all the texts and the bar.
    Node& captions;
    Label &nameText, &quantityText, &rarityText, &levelText;
    CardCountBar& progressBar;
    /// Covers the screen, and is active only while it fades.
    Image& flash;
  };

  /// Its node must be in its resting place.
  explicit TreasureBoxItemInfo(Parts parts) : parts(parts) {}

  /// Flies the line in from a point of the parent's space, and ends once it has been on show for a moment.
  /// The save record must already hold its cards.
  Task<> Reveal(TreasureBoxItem line, Vec3 from);

 private:
  void Awake() override { rest = GetNode().LocalPosition(); }
  void SetItemData(const TreasureBoxItem& line, float barDelay);
  Task<> TeaseAndLand();
  Sequence FlyTo(Vec3 position, float scale, float seconds, EEase ease);
  void Celebrate();

  Parts parts;
  Vec3 rest{};
  int rarity = 0;
  Handle<Node> sparkleEffect;
};

}  // namespace Chainkeep
