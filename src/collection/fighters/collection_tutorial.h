#pragma once

#include <string_view>

#include "collection/collection_home.h"
#include "data/kinds/fighter_kind.h"
#include "data/save/tutorial_flags.h"

namespace Chainkeep {

class AcquiredFighterInfoPanel;
class FighterInfoSceneManager;

/// The lesson on the fighters' page: two level-ups, a card for the carry-on deck, and back to the home tab.
/// It stores no progress of its own, and skips what the save record shows to be done or out of reach.
class CollectionTutorial final : public Lifetime {
 public:
  /// Whether the next switch to the fighters' page starts it.
  static bool IsDue();

  explicit CollectionTutorial(FighterInfoSceneManager& screen) : screen(screen) {}

  /// Starts it if it is due and not running. A switch to another page abandons it.
  void OnModeChanging(EHomeMode mode);
  bool IsRunning() const { return routine.IsActive(); }

 private:
  Task<> Run();
  Task<> TeachLevelUp(EFighterKind kind, ETutorial lesson, std::string_view message);
  Task<> TeachCarryOn();
  void PointTheWayHome();

  FighterInfoSceneManager& screen;
  Subscription routine;
};

}  // namespace Chainkeep
