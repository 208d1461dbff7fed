#pragma once

#include "dungeon/events/occurence_rules.h"
#include "theme/widget.h"

namespace Chainkeep {

class Image;

/// A chest with a relic or coins, which float above it while it is open.
class OccurenceTreasureChest final : public Component {
 public:
  struct Parts {
    Image& chestImage;
    /// Holds the picture and the caption.
    Node& content;
    Image& contentImage;
    Label& caption;
  };

  explicit OccurenceTreasureChest(Parts parts) : parts(parts), startPos(parts.content.LocalPosition()) {}

  /// Stands open, showing that content; `none` is coins.
  void Init(ERelicKind kind);
  /// Changes the content where it is.
  void SetContent(ERelicKind kind);
  ERelicKind RelicKind() const { return relicKind; }
  void Close();
  void Open();

  /// Describes its relic, but only until the chest closes: later that would give it away.
  void OnClickRelic() const;
  Stream<> OnClick() const;

 private:
  Parts parts;
  Vec3 startPos;
  ERelicKind relicKind = ERelicKind::none;
  bool isOnShow = false;
};

/// The three chests of the treasure event.
class OccurenceChests final : public Component {
 public:
  explicit OccurenceChests(std::array<OccurenceTreasureChest*, 3> chests);

  void Fill(const ChestContents& newContents);
  /// Closes and shuffles them, and deals the contents anew.
  Task<> Shuffle();
  /// Opens the first chest to be tapped, and gives its content.
  Task<ERelicKind> Pick();

 private:
  std::array<OccurenceTreasureChest*, 3> chests;
  std::array<Vec3, 3> chestPositions{};
  ChestContents contents{};
};

/// 640 wide; the contents float up to 230 above its centre.
Widget<OccurenceChests> AddOccurenceChests(Node& parent);

}  // namespace Chainkeep
