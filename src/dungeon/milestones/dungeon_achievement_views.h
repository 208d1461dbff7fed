/*
 * Declares the two views of a milestone, a card and a row of rewards, with the functions that
 * build them; both views are filled through SetData.
 */
#pragma once

#include "dungeon/milestones/dungeon_achivement_database.h"
#include "platform/ui/image.h"
#include "theme/widget.h"

namespace Chainkeep::DungeonAchievementScene {

/// A milestone's card: its dungeon and floor.
class DungeonAchievementInfo final : public Component {
 public:
  // References to nodes inside the card itself, made by AddAchievementInfo.
  struct Parts {
    Image& dungeonImage;
    Label &dungeonText, &floorText;
    Node& receivedMark;
  };

  explicit DungeonAchievementInfo(Parts parts) : parts(parts) {}

  void SetData(const DungeonAchivement& achievement, bool isReceived);

 private:
  Parts parts;
};

/// What a milestone gives, in a row.
class DungeonAchievementRewards final : public Component {
 public:
  // Further items are left out without notice.
  static constexpr int MAX_ITEMS = 5;

  // Replaces whatever the row showed before, so it may be called repeatedly.
  void SetData(const DungeonAchivement& achievement);

 private:
  void AddItem(std::string_view sprite, int quantity);

  // What the last SetData made, kept so that the next one can remove it.
  std::vector<Handle<Node>> items;
};

/// 320 x 420.
Widget<DungeonAchievementInfo> AddAchievementInfo(Node& parent, std::string name);
Widget<DungeonAchievementRewards> AddAchievementRewards(Node& parent);

}  // namespace Chainkeep::DungeonAchievementScene
