#pragma once

#include <vector>

#include "framework/core/singleton.h"

namespace Chainkeep {

class Button;
class DungeonIcon;
class Label;
class SnapList;

/// One dungeon in the list, or the card for those still to come.
class DungeonSelectCell final : public Component {
 public:
  struct Parts {
    DungeonIcon& icon;
    Label &dungeonNameText, &zoneNameText, &dungeonLevelText;
    /// Holds the texts, which show only while the cell is near the middle.
    Node& caption;
    Node &lockMark, &clearedMark;
  };

  explicit DungeonSelectCell(Parts parts) : parts(parts) {}

  void UpdateContent(int index);
  /// In places from the middle of the list.
  void UpdatePosition(float position);

 private:
  Parts parts;
};

/// The list of dungeons, from which the player picks the one for the next run. Each opens once the one before
/// it has been completed.
class DungeonSelectSceneManager final : public Tova::SingletonComponent<DungeonSelectSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "DungeonSelect";

  struct Parts {
    /// Its children are the cells.
    SnapList& scroller;
    Button &confirmButton, &previousButton, &nextButton;
    Node& lockedText;
  };

  explicit DungeonSelectSceneManager(Parts parts) : parts(parts) {}

  void Enter();
  void Confirm();
  void Exit();

 private:
  void doAwake() override;
  void SlectedChanged(int index);

  Parts parts;
  std::vector<DungeonSelectCell*> cells;
};

void BuildDungeonSelectScene(Node& scene);

}  // namespace Chainkeep
