#include "platform/web/browser_storage.h"

#include <system_error>

#include <emscripten.h>

namespace Chainkeep {
namespace {

// The state lives on the page (pre.js), as the answer of a store comes from the browser between frames. The
// counts pass as doubles, which hold them exactly.
EM_JS(double, StartStore, (), { return Module.chainkeepStoreFiles(); });

// 0: the last store asked for, 1: the last one covered by a completed store, 2: the last one covered by a
// refused one.
EM_JS(double, StoreCount, (int which), {
  const state = Module.chainkeepStore;
  return [ state.asked, state.stored, state.refusedAt ][which];
});

// 0 if the last store went through, 2 if the site's quota is used up, 1 for any other refusal.
EM_JS(int, LastStoreRefused, (), {
  const refused = Module.chainkeepStore.refused;
  if (!refused) return 0;
  return refused == "QuotaExceededError" ? 2 : 1;
});

StorageError Refusal(int refused) {
  if (refused == 2) {
    return StorageError("Cannot store your files: the browser's storage for this site is full",
                        std::make_error_code(std::errc::no_space_on_device));
  }
  return StorageError("Cannot store your files: the browser refused");
}

// A refused store is tried again at once, so that the flag clears once the browser has room again.
void ThrowIfRefused() {
  const int refused = LastStoreRefused();
  if (refused == 0) return;
  StartStore();
  throw Refusal(refused);
}

}  // namespace

std::uint64_t BrowserStore::Store() { return static_cast<std::uint64_t>(StartStore()); }

StoreProgress BrowserStore::Progress() const {
  StoreProgress progress{.asked = static_cast<std::uint64_t>(StoreCount(0)),
                         .stored = static_cast<std::uint64_t>(StoreCount(1)),
                         .refused = static_cast<std::uint64_t>(StoreCount(2))};
  if (progress.refused > progress.stored) {
    const StorageError refusal = Refusal(LastStoreRefused());
    progress.reason = refusal.what();
    progress.code = refusal.Code();
  }
  return progress;
}

void BrowserFolder::Write(const std::string& name, std::string bytes) {
  ThrowIfRefused();
  folder.Write(name, std::move(bytes));
}

void BrowserFolder::SyncFolder() {
  folder.SyncFolder();
  store.Store();
}

void BrowserFolder::Remove(const std::string& name) {
  folder.Remove(name);
  store.Store();
}

}  // namespace Chainkeep
