/*
 * Command line for the atlas code: "pack" builds one atlas and "sheet" draws contact sheets of
 * built ones.
 */
#include <vector>

#include <fmt/format.h>

#include "atlas/atlas.h"

int main(int argc, char** argv) try {
  using namespace Chainkeep::Tools;
  const std::vector<std::string> words(argv + 1, argv + argc);
  // The word count is tested first, so that no missing word is read. Wrong usage throws too, and
  // ends like any failure: message on stderr, exit code 1.
  if ((words.size() == 4 || (words.size() == 5 && words[4] == "--apart")) && words[0] == "pack") {
    BuildAtlas(words[1], words[2], RenderCache(words[3]), words.size() == 5 ? EPages::apart : EPages::shared);
  } else if (words.size() >= 4 && words[0] == "sheet") {
    BuildContactSheets(words[2], std::span(words).subspan(3), words[1]);
  } else {
    throw std::runtime_error(
        "usage: chainkeep-atlas pack SVG-FOLDER INDEX.json CACHE-FOLDER [--apart]\n"
        "       chainkeep-atlas sheet SHEET ART-FOLDER ATLAS...");
  }
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
