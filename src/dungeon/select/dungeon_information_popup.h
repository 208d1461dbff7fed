#pragma once

#include <vector>

#include "data/runs/dungeon_info.h"
#include "platform/core/node.h"

namespace Chainkeep {

class AppearingRelicViewManager;
class Label;
class PopUpWindow;

/// The relics that a dungeon can give, each once, in the order of its tables.
std::vector<ERelicKind> AppearingRelics(const DungeonInfo& info);

/// Lists the fighters and relics of a dungeon, for one showing. The first also teaches how fighters are
/// unlocked.
class DungeonInformationPopup final : public Component {
 public:
  struct Parts {
    PopUpWindow& window;
    Label& titleText;
    /// The grid of fighters, and the part of the window that the lesson highlights.
    Node &units, &soulsRect;
    AppearingRelicViewManager& relics;
  };

  /// A fresh pop-up over every screen. Set it, then show it.
  static DungeonInformationPopup& Create();
  explicit DungeonInformationPopup(Parts parts) : parts(parts) {}

  /// The daily tower's definition goes by the tower's name.
  void Set(const DungeonInfo& info) { Set(info, info.Name()); }
  void Set(const DungeonInfo& info, const std::string& name);
  void Show();
  void Hide();
  /// Emits as it begins to hide.
  const Stream<>& OnHide() const { return onHide; }

 private:
  Task<> TeachUnlockingSouls();

  Parts parts;
  Subject<> onHide;
};

/// A fighter with the player's level of it, or its silhouette if the player has none.
void AddAppearingUnitView(Node& parent, EFighterKind kind);

}  // namespace Chainkeep
