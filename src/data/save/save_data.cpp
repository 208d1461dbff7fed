/*
 * Loads, mends and writes the live record, kept in two slot files of which a stored preference
 * names the newest. LoadMain reads the best file, repairs the record and saves if fighter records
 * had to be added. SaveMain writes the slot not in use and only then moves the preference, so a
 * failed write leaves the last good file named. Since a store may finish after the write returns,
 * SaveMain keeps a mark, and TrySettle asks about it until it is stored. The Try forms turn a
 * StorageError into a new request.
 */
#include "data/save/save_data.h"

#include "data/save/record_codec.h"
#include "data/time/time_text.h"
#include "framework/debug/process_timer.h"
#include "platform/storage/preferences.h"
#include "platform/storage/save_file_store.h"

namespace Chainkeep {
namespace {

std::string FileName(int slot) { return fmt::format("{}{}", SaveData::FILE_PATH, slot); }

std::string NewestSlotKey() { return fmt::format("{}{}", SaveData::NEWEST_PAN, SaveData::FILE_PATH); }

std::vector<int> ExistingSlots() {
  std::vector<int> slots{0, 1};
  std::erase_if(slots, [](int slot) { return !Service<SaveFileStore>().Exists(FileName(slot)); });
  return slots;
}

/// A file counts as saved only once the stored preference names it.
void MarkNewest(int slot) {
  Preferences& preferences = Service<Preferences>();
  const int previous = preferences.GetInt(NewestSlotKey());
  preferences.SetInt(NewestSlotKey(), slot);
  if (preferences.Flush()) return;
  // Puts the old name back in memory too; otherwise a later flush could store the name of a save
  // that was reported as failed.
  preferences.SetInt(NewestSlotKey(), previous);
  throw StorageError("Cannot note which save file is the newest");
}

bool CanResume(const DungeonStatus& run) {
  // The number of cannons is tested here because decoding does not check it, and a resumed run
  // needs one for each tower.
  return run.IsContinuable() && run.FitsItsDungeon() && run.playerStatus.cannonHPs.size() == NUM_TOWER;
}

}  // namespace

void SaveData::Initialize() {
  data = {};
  data.InitFighterLevelData();
}

void SaveData::LoadMain() {
  SaveData& self = Instance();
  self.Initialize();
  self.ReadNewestUsable();
  if (self.Repair()) TrySaveMain();
}

void SaveData::ReadNewestUsable() {
  holdsOnlyDamagedFiles = false;
  const int named = Service<Preferences>().GetInt(NewestSlotKey(), -1);
  if (named != 0 && named != 1) {
    // Lost or damaged preferences: a guess could take the older file and then write over the newer.
    if (ReadNewerByContents()) Log::Warning("The preferences name no save file; took the newer of them");
  } else if (ReadSlot(false) == ELoadResult::success) {
    Log::Info("Load success");
  } else if (ReadSlot(true) == ELoadResult::success) {
    // `slot` now names the older file, so the next write replaces the damaged one and leaves this
    // one alone.
    Log::Info("Load previous data");
  } else {
    holdsOnlyDamagedFiles = true;
  }
  if (holdsOnlyDamagedFiles) Log::Error("Load failed!!!");
  isLoaded = true;
}

SaveData::ELoadResult SaveData::ReadSlot(bool isReadOld) {
  const std::vector<int> slots = ExistingSlots();
  if (slots.empty()) return ELoadResult::failedToFind;
  const bool isFileOneNewest = Service<Preferences>().GetInt(NewestSlotKey()) != 0;
  // With both files present, front() is slot 0 and back() is slot 1. If the preference names 1,
  // the first read takes 1 and the read of the old file takes 0. With a single file, both reads
  // take that one.
  slot = isFileOneNewest != isReadOld ? slots.back() : slots.front();
  try {
    data = DecodeSave(Service<SaveFileStore>().Read(FileName(slot), MAIN_DATA_KEY));
    return ELoadResult::success;
  } catch (const std::runtime_error& error) {
    Log::Warning("{}", error.what());
    onFailed.Emit(error.what());
    return ELoadResult::failedToLoad;
  }
}

bool SaveData::ReadNewerByContents() {
  std::optional<SaveMainData> newest;
  for (const int candidate : ExistingSlots()) {
    try {
      SaveMainData record = DecodeSave(Service<SaveFileStore>().Read(FileName(candidate), MAIN_DATA_KEY));
      const auto age = [](const SaveMainData& r) {
        // The count decides and the time text only breaks a tie: of counts 7 and 8, the file with
        // 8 wins. On a full tie the first one read, slot 0, stays.
        return std::tie(r.localOnly.saveCount, r.localOnly.saveDateTimeString);
      };
      if (newest && age(record) <= age(*newest)) continue;
      newest = std::move(record);
      slot = candidate;
    } catch (const std::runtime_error& error) {
      Log::Warning("{}", error.what());
      onFailed.Emit(error.what());
    }
  }
  if (!newest) {
    // Also set when there is no file at all; the next Write then finds nothing to move aside.
    holdsOnlyDamagedFiles = true;
    return false;
  }
  data = *std::move(newest);
  return true;
}

bool SaveData::Repair() {
  // Padding comes first, as the loop below asks for the record of whatever kind a deck holds.
  const bool wasPadded = data.backedUp.PadFighterLevelData();
  for (FirstDeck& deck : data.FirstDecks()) {
    for (EFighterKind& kind : deck.cards) {
      // First decks are stored only locally, while fighter levels also come from the cloud copy.
      // After LoadBackUp a deck can therefore name a fighter that is no longer acquired, and its
      // slot is emptied.
      if (!data.FighterLevel(kind).IsAcquired()) kind = EFighterKind::none;
    }
  }
  return wasPadded;
}

void SaveData::SaveMain() {
  Tova::ProcessTimer timer;
  timer.Start();
  Instance().Write();
  Log::Info("Save Main : {:.4f}", std::chrono::duration<double>(timer.GetResult()).count());
  SetRequestSaveFlag(false);
  // The mark is taken after Write so that it can cover this save. Settle ends the wait at once if
  // the save is already stored.
  Instance().awaitedStore = Service<SaveFileStore>().Mark();
  Instance().Settle();
}

void SaveData::TrySaveMain() {
  try {
    SaveMain();
  } catch (const StorageError& error) {
    Instance().Fail(error);
  }
}

void SaveData::TrySettle() {
  try {
    Instance().Settle();
  } catch (const StorageError& error) {
    Instance().Fail(error);
  }
}

void SaveData::Settle() {
  if (!awaitedStore) return;
  // The mark is taken out before IsStored is asked. If that throws for a refused store, the wait
  // is over and the same error does not return each frame; only an answer of not yet puts the mark
  // back.
  const std::uint64_t mark = *std::exchange(awaitedStore, std::nullopt);
  if (!Service<SaveFileStore>().IsStored(mark)) {
    awaitedStore = mark;
    return;
  }
  if (std::exchange(isWriteFailing, false)) {
    Log::Info("Saving works again");
    writeRecovered.Emit();
  }
}

void SaveData::Fail(const StorageError& error) {
  // Comes before the early return, so that each failure is tried again although only the first in
  // a row is logged and emitted.
  RequestSaveMain();
  if (std::exchange(isWriteFailing, true)) return;
  Log::Error("{}", error.what());
  writeFailing.Emit(error);
}

Task<> SaveData::SaveMainAsync() { co_return SaveMain(); }

void SaveData::Write() {
  SaveFileStore& store = Service<SaveFileStore>();
  if (holdsOnlyDamagedFiles) {
    for (const int damaged : ExistingSlots()) store.MoveAside(FileName(damaged));
    holdsOnlyDamagedFiles = false;
  }
  data.SaveDateTimeString() = ToTimeText(Service<Device>().UtcNow());
  // Raised on the live record before the copy for amending is made, so the file carries it either
  // way. A failed write leaves a gap in the counts, which does no harm, as they are only compared.
  ++data.localOnly.saveCount;
  std::optional<SaveMainData> amended;
  if (amendBeforeWrite) amendBeforeWrite(amended.emplace(data));
  ChecksummedText json = EncodeSaveForFile(amended ? *amended : data, lastSize);
  lastSize = json.text.size();
  // Turns 0 into 1 and 1 into 0. `slot` itself changes last: if the write or MarkNewest throws,
  // the next try goes to this same file and not over the good one.
  const int next = 1 - slot;
  store.Write(FileName(next), MAIN_DATA_KEY, std::move(json));
  MarkNewest(next);
  slot = next;
}

void SaveData::DeleteAllData() {
  for (const int slot : {0, 1}) Service<SaveFileStore>().Delete(FileName(slot));
  Service<Preferences>().DeleteAll();
  Service<Preferences>().Flush();
}

bool SaveData::HasContinueNormalDungeonData() {
  return !Data().BasicDungeonStatus().IsEveryonesTower() && CanResume(Data().BasicDungeonStatus());
}

bool SaveData::HasContinueEveryonesTowerData() { return CanResume(Data().EveryonesTowerDungeonStatus()); }

void SaveData::TurnOffNewFighterLevelData() {
  for (FighterLevelData& fighter : data.FighterLevelDatas()) {
    if (fighter.IsAcquired()) fighter.isNew = false;
  }
}

}  // namespace Chainkeep
