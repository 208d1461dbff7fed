#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "data/save/save_main_data.h"
#include "framework/core/singleton.h"
#include "platform/core/stream.h"
#include "platform/core/task.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep {

/// Owns the one live save record and stores it: in two files by turns, so that a damaged newest file falls
/// back to the older one, and in part at the backend. Until LoadMain the record is a new player's.
class SaveData : public Tova::SingletonDataAsset<SaveData> {
 public:
  enum class ELoadResult { success, failedToFind, failedToLoad, undefined };

  static constexpr std::string_view FILE_PATH = "tonton";
  static constexpr std::string_view MAIN_DATA_KEY = "main";
  static constexpr std::string_view NEWEST_PAN = "NEWEST_PAN";
  /// The key of the cloud copy among the player's data at the backend.
  static constexpr std::string_view BACKUP_KEY = "SaveData";

  SaveData() { Initialize(); }

  /// The same object for the life of the world; a load replaces what it holds.
  static SaveMainData& Data() { return Instance().data; }

  /// Takes the newest file that can be read, or else starts a new record.
  static void LoadMain();
  static bool IsLoaded() { return Instance().isLoaded; }
  /// The reason, each time a file cannot be read.
  static const Stream<std::string>& OnFailed() { return Instance().onFailed; }
  /// Once as TrySaveMain begins to fail, with the first reason; then once as a write is stored again.
  static const Stream<StorageError>& OnWriteFailing() { return Instance().writeFailing; }
  static const Stream<>& OnWriteRecovered() { return Instance().writeRecovered; }

  /// Writes the record now. On StorageError the newest file and any request stay as they were.
  static void SaveMain();
  static Task<> SaveMainAsync();
  /// The form for screens and runs, which must go on whatever happens: a write that fails is logged and
  /// requested again.
  static void TrySaveMain();
  /// Each frame, where a write is stored only after it returns (in a page): a save whose store was refused
  /// fails as TrySaveMain's write does, and one counts as written only once it is stored.
  static void TrySettle();
  /// Asks for one write at the end of the frame, however many ask.
  static void RequestSaveMain() { SetRequestSaveFlag(true); }
  static void SetRequestSaveFlag(bool isOn) { Instance().isRequestSaveMain = isOn; }
  static bool IsRequestSaveMain() { return Instance().isRequestSaveMain; }
  /// Deletes both files and every preference, but not the live record.
  static void DeleteAllData();

  /// Whether a saved run can be offered for resuming.
  static bool HasContinueNormalDungeonData();
  static bool HasContinueEveryonesTowerData();

  /// Starts over with a new player's record. Nothing is written.
  void Initialize();
  /// Reads the newest file, or the older one.
  ELoadResult ReadSlot(bool isReadOld);

  /// Whether the last cloud copy was made before today, both by the device's calendar.
  bool NeedsBackup() const;
  /// Uploads the cloud copy; once it has arrived, notes the time and saves.
  void SaveBackup(std::function<void()> onError = {});
  /// Replaces the cloud-backed part by the cloud copy. Nothing is written.
  void LoadBackUp(std::function<void()> onError = {});
  /// For developers' tools: these log in first, to an account that exists.
  void SaveBackupFromEditor();
  void LoadBackUpFromEditor();

  // None of the changes to the tutorial flags saves.
  bool HasTutorialFinished(ETutorial tutorials) const;
  void SetTutorialFinished(ETutorial tutorials);
  void SetFirstDungeonTutorialFinished();
  void SetSoulTutorialsFinished();
  void FinishAllTutorial();
  void ClearAllTutorial();
  /// Whether the current run stands on the floor of that lesson, which has not been given yet.
  bool IsBattleRelicTutorial() const;
  bool IsFighterTutorial() const;

  void TurnOffNewFighterLevelData();

  /// The run that the player is in, or null. The application wires it to the dungeon manager; while it is
  /// empty no battle is a lesson of a floor.
  std::function<const DungeonStatus*()> currentRun;
  /// While set, a write stores the record as this amends a copy of it. It lets a room that is replayed after
  /// a restart keep what it has granted so far out of the file.
  std::function<void(SaveMainData&)> amendBeforeWrite;

 private:
  void ReadNewestUsable();
  /// For when the preferences name no file: takes the newer of those that can be read.
  bool ReadNewerByContents();
  void Write();
  /// Ends the wait for the last save's store once it is stored; throws StorageError if it was refused.
  void Settle();
  /// Keeps the save requested, and tells of the first failure in a row.
  void Fail(const StorageError& error);
  /// Makes a record that came from outside whole. True if fighter records were added.
  bool Repair();
  bool IsLessonDue(int floor, ETutorial lesson) const;

  SaveMainData data;
  int slot = 1;                        ///< The file last read or written; the next write goes to the other.
  bool holdsOnlyDamagedFiles = false;  ///< None could be loaded: the next write moves them aside first.
  size_t lastSize = 0;
  bool isLoaded = false;
  bool isRequestSaveMain = false;
  bool isWriteFailing = false;  ///< So that retries on a full disk do not flood the log.
  /// The store that is to hold the last save (SaveFileStore::Mark), until it is stored.
  std::optional<std::uint64_t> awaitedStore;
  Subject<std::string> onFailed;
  Subject<StorageError> writeFailing;
  Subject<> writeRecovered;
};

}  // namespace Chainkeep
