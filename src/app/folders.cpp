/*
 * Locates the game's content and the player's data folder: fixed paths in a browser page,
 * elsewhere paths derived from the running program and the environment.
 */
#include "app/folders.h"

#include <cstdlib>

#include <fmt/format.h>

#ifdef __EMSCRIPTEN__
#include "platform/web/browser_storage.h"
#endif

namespace Chainkeep {

namespace fs = std::filesystem;

#ifdef __EMSCRIPTEN__
// The page's files: the content is packed with the program, the data folder is kept by the browser.
fs::path FindContentDir() { return "/content"; }

fs::path DefaultDataDir() { return BROWSER_DATA_DIR; }
#else
namespace {

// An unset variable gives an empty path, which is not absolute, so callers pass over it just as
// they do a relative one.
fs::path FromEnvironment(const char* variable) {
  const char* value = std::getenv(variable);
  return value ? value : "";
}

}  // namespace

fs::path FindContentDir() {
  // The first parent_path drops the program's name and the second its folder:
  // /opt/game/bin/chainkeep gives /opt/game.
  const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
  const fs::path built = prefix / "content", installed = prefix / "share/chainkeep";
  for (const fs::path& folder : {built, installed}) {
    // Looking for "art" inside keeps an unrelated folder named "content" from being taken.
    if (fs::is_directory(folder / "art")) return folder;
  }
  throw std::runtime_error(
      fmt::format("the game's content is in neither {} nor {}", built.string(), installed.string()));
}

fs::path DefaultDataDir() {
  if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "chainkeep";
  if (const fs::path home = FromEnvironment("HOME"); home.is_absolute())
    return home / ".local/share/chainkeep";
  throw std::runtime_error("there is no home folder for your files; name one with --data-dir");
}
#endif

}  // namespace Chainkeep
