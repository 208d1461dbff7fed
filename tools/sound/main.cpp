/*
 * Command-line tool that renders a sound source into a folder or inspects a folder of finished
 * audio. The extension picks the renderer: an .abc score becomes one .ogg, while other sources are
 * parsed as recipes that each give a .wav. Output is obtained through the render cache and then
 * installed in the target folder. Failures travel up as exceptions, gain the source's path on the
 * way and end as a message with exit code 1.
 */
#include <fmt/format.h>

#include "common/render_cache.h"
#include "sound/inspection.h"
#include "sound/synthesizer.h"

namespace Chainkeep::Tools {
namespace {

/// Part of every cache key: raise it when the same source would give a different sound.
constexpr int SOUND_VERSION = 1;

void RenderEffects(const fs::path& recipes, const fs::path& folder) {
  // The whole text is parsed before the first sound is made, so a bad line leaves no effect
  // written.
  for (const Recipe& recipe : ParseRecipes(ReadFile(recipes))) {
    Synthesize(recipe).SaveWav(folder / (recipe.name + ".wav"));
  }
}

/// Renders a score or a file of recipes into `folder`.
void Render(const fs::path& source, const fs::path& folder, const fs::path& soundFont,
            const RenderCache& cache) try {
  // The file name belongs in the key because the .ogg is named after it; the source's folder does
  // not affect the result.
  const std::string inputs = fmt::format("sound {} {} {} {}", SOUND_VERSION, soundFont.string(),
                                         source.filename().string(), ReadFile(source));
  const fs::path entry = cache.Fetch(inputs, [&](const fs::path& output) {
    if (source.extension() == ".abc") {
      RenderMusic(source, soundFont, output / source.filename().replace_extension(".ogg"));
    } else {
      RenderEffects(source, output);
    }
  });
  Install(entry, folder);
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
}

}  // namespace
}  // namespace Chainkeep::Tools

int main(int argc, char** argv) try {
  using namespace Chainkeep::Tools;
  const std::vector<std::string> words(argv + 1, argv + argc);
  if (words.size() == 2 && words[0] == "inspect") return InspectFolder(words[1]) ? 0 : 1;
  if (words.size() != 5 || words[0] != "render") {
    throw std::runtime_error(
        "usage: chainkeep-sound render SOURCE OUTPUT-FOLDER SOUND-FONT CACHE-FOLDER\n"
        "       chainkeep-sound inspect AUDIO-FOLDER");
  }
  Render(words[1], words[2], words[3], RenderCache(words[4]));
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
