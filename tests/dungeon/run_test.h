/*
 * Gives run tests their base: a world whose home screen does nothing, a test backend, a dungeon
 * manager under the root and direct access to the live save record. Members are initialised before
 * the constructor body, so the manager is added before the home is provided.
 */
#pragma once

#include "data/save/save_data.h"
#include "dungeon/run/dungeon_manager.h"
#include "dungeon/run/run_home.h"
#include "support/test_backend.h"
#include "support/world_test.h"

namespace Chainkeep {

/// A new player with a dungeon manager, a backend and no screens.
class RunTest : public WorldTest {
 protected:
  struct NoHome final : IRunHome {
    void LeaveForRun() override {}
    void ReturnFromRun(bool) override {}
    void Invalidate() override {}
    void UpdateDungeon() override {}
    void RollCounters() override {}
    void ShowTicketsGained(int) override {}
    bool AreTicketsFlying() override { return false; }
    void AskToReview() override {}
    Node& CardBoxButton() override { return World::Current().Root(); }
    Node& MilestonesButton() override { return World::Current().Root(); }
  };

  RunTest() {
    world.Provide<IRunHome>(std::make_shared<NoHome>());
    ConnectTestBackend();
  }

  /// The record as a restart would find it.
  static SaveMainData Stored() {
    // Reading the slot overwrites the live data, so a copy is kept and swapped back in place. The
    // reference `record` therefore shows the live values again afterwards.
    const SaveMainData live = SaveData::Data();
    EXPECT_EQ(SaveData::Instance().ReadSlot(false), SaveData::ELoadResult::success);
    return std::exchange(SaveData::Data(), live);
  }

  DungeonManager& run = root.AddChild("DungeonManager").Add<DungeonManager>();
  SaveMainData& record = SaveData::Data();
};

}  // namespace Chainkeep
