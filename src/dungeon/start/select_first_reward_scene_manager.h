#pragma once

#include <vector>

#include "data/runs/dungeon_info.h"
#include "data/runs/leader_status.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class CarryOnCardIntegratingAnimation;
class RelicInformationView;
class StageSelectCurrentPosition;

/// The screen before a run's first floor: the carry-on cards join the deck, and the player picks one of a few
/// relics to start with.
class SelectFirstRewardSceneManager final : public Tova::SingletonComponent<SelectFirstRewardSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "SelectFirstReward";

  struct Parts {
    Node& charactorRoot;
    StageSelectCurrentPosition& hpBars;
    Node& panelsRoot;
    /// The parent of each is its set, which is tapped.
    std::vector<RelicInformationView*> panels;
    Node& selectFrameObj;
    /// Stands where the description will, until a set is chosen.
    Node& hint;
    RelicInformationView& relicInformationView;
    Node& confirmButton;
    CarryOnCardIntegratingAnimation& carryOnCardIntegratingAnimation;
  };

  explicit SelectFirstRewardSceneManager(Parts parts) : parts(std::move(parts)) {}

  /// For the run in force.
  void Enter(const LeaderStatus& playerStatus, const FirstRewardCandidate& candidates);
  void Select(size_t set);
  void OnClickConfirm();
  /// Emits before the relic is added, so a listener may still build the run anew.
  const Stream<>& ObservableOnExit() const { return onExit; }

 private:
  Task<> PlayEntry(std::vector<EFighterKind> deck);

  Parts parts;
  std::vector<ERelicKind> offers;
  ERelicKind selected = ERelicKind::none;
  Subject<> onExit;
};

void BuildSelectFirstRewardScene(Node& scene);

}  // namespace Chainkeep
