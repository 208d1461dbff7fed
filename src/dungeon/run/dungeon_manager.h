#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/runs/dungeon_info.h"
#include "data/runs/dungeon_status.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Holds the run in force, a dungeon's or the daily tower's; every screen of a run changes it through here.
/// The run is the save record's own slot, so any write stores it, with one exception: from the entry of a
/// room until it is left, a write stores the run as it was on entry. A room that is played again after a
/// restart thus cannot grant anything twice.
class DungeonManager final : public Tova::SingletonComponent<DungeonManager> {
 public:
  /// By lane, then by floor.
  using Grid = std::vector<std::vector<StageInfo>>;

  /// Draws the random gimmicks and enemy decks, which then last for the whole run.
  static Grid GenerateStages(const DungeonInfo& info);
  /// The player as a run begins: unhurt, with the carry-on deck and no relics.
  static LeaderStatus CreatePlayerStatus();

  /// Puts a run in force, in the save record's slot for its kind. Nothing is written.
  void SetDungeon(const DungeonStatus& status, DungeonInfo info);
  /// Builds a new run of that dungeon, standing on its starting room, and writes it.
  void ResetParams(int dungeonIndex);
  void ClearDungeonStatus();

  // Reading. All but HasRun throw while no run is in force.

  bool HasRun() const { return dungeonStatus != nullptr; }
  DungeonStatus& Status() const;
  LeaderStatus& PlayerStatus() const { return Status().playerStatus; }
  int Floor() const { return Status().floor; }
  bool IsLastFloor() const { return Floor() == currDungeon.TotalFloor() - 1; }
  bool IsEveryonesTower() const { return Status().IsEveryonesTower(); }
  EDungeonResumeState ResumeState() const { return Status().resumeState; }
  const Grid& StageInfos() const { return Status().stageInfos; }
  const StageInfo& FirstStageInfo() const { return StageInfos().at(CENTER_ROOM_INDEX).front(); }
  int GetRoomIndex(int floor) const { return Status().roomIndexes.at(floor); }
  /// The room that the run stands in.
  const StageInfo& CurrStage() const { return StageInfos().at(GetRoomIndex(Floor())).at(Floor()); }
  const DungeonInfo& CurrDungeon() const { return currDungeon; }
  /// In the player's language; the daily tower has a name of its own.
  std::string DungeonName() const;
  int DungeonRetryCount() const { return Status().dungeonRetryCount; }
  int RewardRandomSeed() const { return Status().rewardCardRandomSeed; }
  int RewardShuffleCount() const { return Status().rewardShuffleCount; }
  Tova::FixedRandomizer& RewardKindsTypeRandomizer() const { return Status().rewardKindsTypeRandomizer; }
  void DumpStageInfos() const;

  // Changes in memory only.

  void SetFloor(int floor) { Status().floor = floor; }
  void SetRoomIndex(int lane) { Status().roomIndexes.at(Floor()) = lane; }
  /// A room's state (`battle`, `occurence`, `rest`) marks its entry; any other ends the room.
  void SetResumeState(EDungeonResumeState state);
  void SetRewardShuffleCount(int count) { Status().rewardShuffleCount = count; }
  void DecrementDugeonRetryCount() { --Status().dungeonRetryCount; }
  void UpdateRewardCardRandomSeed();
  void UpdateTodaysEveryonesTowerBest();
  void AddRelic(ERelicKind kind) { PlayerStatus().relics.push_back(kind); }
  void AddDeck(CardPtr card) { PlayerStatus().deck.Add(std::move(card)); }
  void SetHP(float hp) { PlayerStatus().hp = hp; }
  void RestoreAllHPs();
  /// Commits the run to a room of the map.
  void ChooseRoom(int lane, int floor);

  // The save points. Each writes the record.

  void EnterRoom(EDungeonResumeState state);
  /// Keeps all that the room has granted. The run then resumes on the map.
  void LeaveRoom();
  /// Spends a resurrection: the run is healed and stands on the floor before.
  void Resurrect();

 private:
  void doAwake() override;
  void OnDestroy() override;

  DungeonStatus* dungeonStatus = nullptr;
  DungeonInfo currDungeon;
  std::optional<DungeonStatus> atRoomEntry;
};

}  // namespace Chainkeep
