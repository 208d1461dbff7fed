/*
 * Builds runs, puts them in force and decides what a write of the save record stores of them. The
 * live run is a pointer into the record's slot for its kind, so a change to it needs no copying
 * back. Two hooks tie it to the save data: one hands out the live run, the other puts the copy
 * taken on entering a room over the slot in what is written. SetDungeon must come before anything
 * that reads the run. After that, ChooseRoom moves it, EnterRoom takes the copy and LeaveRoom
 * drops it, so that the room's gains are stored.
 */
#include "dungeon/run/dungeon_manager.h"

#include "battle/engine/continue_data_saver.h"
#include "battle/engine/enemies/enemy_database.h"
#include "data/parameters/debug_parameters.h"
#include "data/save/save_data.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/message_database.h"
#include "platform/core/device.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

// The tower and the dungeons have separate slots, so a run of one kind does not overwrite a saved
// run of the other.
DungeonStatus& SlotFor(const DungeonStatus& run, SaveMainData& record) {
  return run.IsEveryonesTower() ? record.EveryonesTowerDungeonStatus() : record.BasicDungeonStatus();
}

StageInfo MakeStage(const DungeonInfo& info, const DungeonRoomBaseData& room, int floor) {
  StageInfo stage{.type = room.stageType, .nextRoomIndexes = room.nextRoomIndices};
  const DebugParameters& debug = DebugParameters::Instance();
  const bool isForced = Service<Device>().isDebugBuild && debug.debugStage;
  if (isForced) stage.type = debug.debugStageType;
  if (!IsBattle(stage.type)) return stage;

  // A room that a developer has made into a battle borrows the floor's enemy.
  const bool hasOwn = IsBattle(room.stageType);
  // A rest room forced into a battle has no enemy of its own and gets the floor's, with a random
  // gimmick. A battle room forced into another kind of battle keeps its own enemy.
  stage.enemyName = hasOwn ? room.enemyName : info.GetEnemyName(stage.type, floor);
  const bool isRandom = !hasOwn || room.gimmickName == "random";
  // From the rules' generator, so that a seed gives the same gimmicks however many fresh generators other
  // code has made.
  stage.gimmickName =
      isRandom ? Tova::CollectionExtension::Random(info.gimmicks, Random::Global()) : room.gimmickName;
  // The deck belongs to the enemy, so the name must be settled by now.
  stage.deck = info.MakeEnemyDeck(EnemyDatabase::Instance().Get(stage.enemyName).deckName, floor);
  return stage;
}

}  // namespace

DungeonManager::Grid DungeonManager::GenerateStages(const DungeonInfo& info) {
  Grid grid(NUM_ROOM_IN_FLOOR);
  // Lane by lane, then floor by floor: the random draws follow this order, so swapping the loops
  // would give other rooms for the same seed.
  for (int lane = 0; lane < NUM_ROOM_IN_FLOOR; ++lane) {
    for (int floor = 0; floor < info.TotalFloor(); ++floor) {
      const DungeonRoomBaseData* room = info.GetRoomData(lane, floor);
      if (!room) Log::Error("RoomData is not found.");
      // A missing room still takes a place, so that [lane][floor] stays aligned for the floors
      // above it.
      grid[lane].push_back(room ? MakeStage(info, *room, floor) : StageInfo{.type = EStageType::none});
    }
  }
  return grid;
}

LeaderStatus DungeonManager::CreatePlayerStatus() {
  SaveMainData& record = SaveData::Data();
  return LeaderStatus::CreatePlayerStatus(record.PlayerLevel(), record.FirstDecks().front().MakeFirstDeck(),
                                          record.FighterLevelDatas(), record.CommonSkillReinforcements());
}

void DungeonManager::doAwake() {
  SaveData& save = SaveData::Instance();
  save.currentRun = [this] { return dungeonStatus; };
  // The slot is chosen by the copy's own kind. Without a copy the record goes out with the live
  // run as it is.
  save.amendBeforeWrite = [this](SaveMainData& record) {
    if (atRoomEntry) SlotFor(*atRoomEntry, record) = *atRoomEntry;
  };
}

void DungeonManager::OnDestroy() {
  // Both hooks capture this object, so they must go with it. An instance that is not the current
  // one leaves them alone, as they belong to the other.
  if (FindInstance() != this) return;
  SaveData::Instance().currentRun = {};
  SaveData::Instance().amendBeforeWrite = {};
}

DungeonStatus& DungeonManager::Status() const {
  if (!dungeonStatus) throw std::logic_error("no run is in force");
  return *dungeonStatus;
}

void DungeonManager::SetDungeon(const DungeonStatus& status, DungeonInfo info) {
  dungeonStatus = &SlotFor(status, SaveData::Data());
  // A continued run is passed in as the slot itself and needs no copy.
  if (dungeonStatus != &status) *dungeonStatus = status;
  currDungeon = std::move(info);
  // A copy left from an earlier run would otherwise replace the new one at the next write.
  atRoomEntry.reset();
}

void DungeonManager::ResetParams(int dungeonIndex) {
  const DungeonInfo& info = BasicDungeonDatabase::Instance().dungeon.at(dungeonIndex);
  DungeonStatus run;
  run.dungeonIndex = dungeonIndex;
  run.stageInfos = GenerateStages(info);
  run.playerStatus = CreatePlayerStatus();
  run.floor = 0;
  // -1 marks a floor with no room chosen yet. With four floors the list starts as the center room,
  // -1, -1, -1, and CurrStage throws on a floor that still has -1.
  run.roomIndexes.assign(info.TotalFloor(), -1);
  run.roomIndexes.front() = CENTER_ROOM_INDEX;
  SetDungeon(run, info);
  SaveData::TrySaveMain();
}

void DungeonManager::ClearDungeonStatus() {
  // Only the link is cut: the record's slot keeps the run's data until something resets it.
  dungeonStatus = nullptr;
  atRoomEntry.reset();
}

std::string DungeonManager::DungeonName() const {
  return IsEveryonesTower() ? Tova::GetText("dungeon_name_tower") : currDungeon.Name();
}

void DungeonManager::DumpStageInfos() const {
  std::string text = "debugStageInfos \n";
  for (int floor = 0; floor < Status().NumFloors(); ++floor) {
    text += fmt::format("floor {} : ", floor);
    for (int lane = 0; lane < std::ssize(StageInfos()); ++lane) {
      const StageInfo& room = StageInfos()[lane][floor];
      text += fmt::format("{}:{} - {}, ", lane, EnumName(room.type), room.enemyName);
    }
    text += '\n';
  }
  Log::Info("{}", text);
}

void DungeonManager::SetResumeState(EDungeonResumeState state) {
  using enum EDungeonResumeState;
  Status().resumeState = state;
  const bool isRoom = state == battle || state == occurence || state == rest;
  // Copied after the state is set, so that the stored run resumes in this room. The change to 1 hp
  // below is made to the copy; the live run keeps its 0.
  atRoomEntry = isRoom ? std::optional(Status()) : std::nullopt;
  // A lost battle resumes at 0. Stored like that, the run would count as over without ever having been paid.
  if (atRoomEntry && atRoomEntry->playerStatus.hp <= 0) atRoomEntry->playerStatus.hp = 1;
}

void DungeonManager::UpdateRewardCardRandomSeed() {
  Status().rewardCardRandomSeed = static_cast<int>(Service<Device>().Monotonic().count());
}

void DungeonManager::UpdateTodaysEveryonesTowerBest() {
  int& best = SaveData::Data().EveryonesTowerStatus().todaysBest;
  best = std::max(best, Floor());
}

void DungeonManager::RestoreAllHPs() {
  LeaderStatus& player = PlayerStatus();
  player.hp = player.maxHp;
  std::ranges::fill(player.cannonHPs, player.maxCannonHp);
}

void DungeonManager::ChooseRoom(int lane, int floor) {
  // The floor comes first, because the lane is stored under the current floor. Going from floor 2
  // to 3 in the other order would overwrite the lane of floor 2. The tower's best reads the new
  // floor as well.
  SetFloor(floor);
  SetRoomIndex(lane);
  UpdateRewardCardRandomSeed();
  if (IsEveryonesTower()) UpdateTodaysEveryonesTowerBest();
  ContinueDataSaver::Instance().Clear();
}

void DungeonManager::EnterRoom(EDungeonResumeState state) {
  SetResumeState(state);
  SaveData::TrySaveMain();
}

void DungeonManager::LeaveRoom() {
  // Drops the entry copy before the write below, which would otherwise store the run without the
  // room's gains.
  SetResumeState(EDungeonResumeState::stageSelect);
  ContinueDataSaver::Instance().Clear();
  SaveData::TrySaveMain();
}

void DungeonManager::Resurrect() {
  DecrementDugeonRetryCount();
  RestoreAllHPs();
  // The lane chosen on the lower floor is still in the list, so the run stands in that room again.
  // LeaveRoom then stores the spent retry, the healing and the move in one write.
  SetFloor(Floor() - 1);
  LeaveRoom();
}

}  // namespace Chainkeep
