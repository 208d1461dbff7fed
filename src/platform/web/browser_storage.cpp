#include "platform/web/browser_storage.h"

#include <system_error>

#include <emscripten.h>

namespace Chainkeep {
namespace {

// The state lives on the page (pre.js), as the answer of a store comes from the browser between frames.
EM_JS(void, StartStore, (), { Module.chainkeepStoreFiles(); });

EM_JS(int, IsAllStored, (), {
  const state = Module.chainkeepStore;
  return state.stored == state.asked ? 1 : 0;
});

// 0 if the last store went through, 2 if the site's quota is used up, 1 for any other refusal.
EM_JS(int, LastStoreRefused, (), {
  const refused = Module.chainkeepStore.refused;
  if (!refused) return 0;
  return refused == "QuotaExceededError" ? 2 : 1;
});

// A refused store is tried again at once, so that the flag clears once the browser has room again.
void ThrowIfRefused() {
  const int refused = LastStoreRefused();
  if (refused == 0) return;
  StartStore();
  switch (refused) {
    case 2:
      throw StorageError("Cannot store your files: the browser's storage for this site is full",
                         std::make_error_code(std::errc::no_space_on_device));
    default:
      throw StorageError("Cannot store your files: the browser refused");
  }
}

}  // namespace

void StoreInBrowser() { StartStore(); }

bool IsStoredInBrowser() { return IsAllStored() != 0; }

void BrowserFolder::Write(const std::string& name, std::string_view bytes) {
  ThrowIfRefused();
  folder.Write(name, bytes);
}

void BrowserFolder::SyncFolder() {
  folder.SyncFolder();
  StoreInBrowser();
}

void BrowserFolder::Remove(const std::string& name) {
  folder.Remove(name);
  StoreInBrowser();
}

}  // namespace Chainkeep
