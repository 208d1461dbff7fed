/*
 * Sends the backed-up part of the record to the backend and fetches it again. An upload carries
 * its own time, which the live record takes over only when the backend has answered, and a save
 * follows. A download must pass Validate before it replaces anything.
 */
#include "data/backend/backend_manager.h"
#include "data/save/record_codec.h"
#include "data/save/save_data.h"
#include "data/time/time_text.h"

// The callbacks capture `this`: answers come through the world that owns this service, never after it.
namespace Chainkeep {
namespace {

OnBackendError WithoutReason(std::function<void()> onError) {
  return [onError = std::move(onError)](const BackendError&) {
    // Callers may leave `onError` empty, and calling an empty std::function would throw.
    if (onError) onError();
  };
}

}  // namespace

bool SaveData::NeedsBackup() const {
  const Device& device = Service<Device>();
  const auto localDay = [&](UtcTime time) {
    // The offset is added before the cut to whole days: at 9 hours ahead, 20:00 UTC already
    // belongs to the next local day.
    return std::chrono::floor<std::chrono::days>(time + device.zoneOffset);
  };
  const std::optional<UtcTime> last = ParseTimeText(data.backedUp.lastBackupDateTimeString);
  // A time that cannot be parsed counts as no backup yet.
  return !last || localDay(device.UtcNow()) > localDay(*last);
}

void SaveData::SaveBackup(std::function<void()> onError) {
  SaveDataBackedUp copy = data.backedUp;
  copy.lastBackupDateTimeString = ToTimeText(Service<Device>().UtcNow());
  const auto onSent = [this, time = copy.lastBackupDateTimeString] {
    data.LastBackupDateTimeString() = time;
    Log::Info("savemain!!!!!!!!!!");
    TrySaveMain();
  };
  BackendManager::Instance().SendToBackend(std::string(BACKUP_KEY), copy, onSent,
                                           WithoutReason(std::move(onError)));
}

void SaveData::LoadBackUp(std::function<void()> onError) {
  // `onError` is copied, not moved, because it is needed again below for a failed download.
  const auto onLoaded = [this, onError](const SaveDataBackedUp& copy) {
    try {
      Validate(copy);
      data.backedUp = copy;
      Repair();
    } catch (const RecordError& error) {
      Log::Error("The cloud copy is unusable: {}", error.what());
      if (onError) onError();
    }
  };
  BackendManager::Instance().GetDataFromBackend<SaveDataBackedUp>(std::string(BACKUP_KEY), onLoaded,
                                                                  WithoutReason(onError));
}

void SaveData::SaveBackupFromEditor() {
  BackendManager::Instance().LogIn(false, [this] { SaveBackup(); });
}

void SaveData::LoadBackUpFromEditor() {
  BackendManager::Instance().LogIn(false, [this] { LoadBackUp(); });
}

}  // namespace Chainkeep
