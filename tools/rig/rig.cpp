/*
 * Draws the sprites of each fighter kind and writes them out as folders of SVG files. DrawKind
 * returns one kind's sprites grouped by atlas, and ExpandFighters merges these groups over the
 * kinds. Folders are written only after the last kind is drawn, so a mistake in a source leaves
 * the output untouched.
 */
#include "rig/rig.h"

#include <stdexcept>

#include <fmt/format.h>

#include "rig/frame.h"

namespace Chainkeep::Tools {
namespace {

constexpr float PORTRAIT_SIZE = 200;
constexpr float WAVE_ICON_SIZE = 72;

/// SVG texts by sprite name.
using Sprites = std::map<std::string, std::string>;

/// Leaves an unchanged folder alone, so that its atlas is not packed again.
void WriteFolder(const fs::path& folder, const Sprites& sprites) {
  std::string everything;
  // Names count as well as contents, so renaming a sprite also changes the digest.
  for (const auto& [name, svg] : sprites) everything += name + svg;
  const std::string digest = std::to_string(std::hash<std::string>()(everything));
  const fs::path stamp = folder / ".stamp";
  if (fs::exists(stamp) && ReadFile(stamp) == digest) return;

  // Clears out sprites that are no longer drawn, and the old stamp with them.
  fs::remove_all(folder);
  fs::create_directories(folder);
  for (const auto& [name, svg] : sprites) WriteFile(folder / (name + ".svg"), svg);
  // Written last, so that a run broken off halfway leaves no matching stamp and the next one
  // starts the folder again.
  WriteFile(stamp, digest);
}

std::map<fs::path, Sprites> DrawKind(const Studio& studio, const fs::path& source) try {
  // A copy, so that one kind's overlay doesn't leak into the next.
  Drawing kind = studio.shared;
  kind.Overlay(source);
  const std::string name = source.stem();
  const Motion frames = studio.Combine(Words(kind.Setting("data-motions")));

  std::map<fs::path, Sprites> atlases;
  for (const Side* side : {&studio.light, &studio.dark}) {
    Sprites& sprites = atlases[fs::path("fighters") / name / side->name];
    for (const auto& [frame, pose] : frames) {
      sprites[frame] = DrawFrame(studio, kind, *side, pose, View::Field(kind));
    }
  }
  const auto portrait = [&](const Side& side, float size) {
    // Combine puts "still" into every result, so this lookup holds even for a kind without
    // motions.
    return DrawFrame(studio, kind, side, frames.at("still"), View::Portrait(kind, size));
  };
  atlases["portraits"][name] = portrait(studio.light, PORTRAIT_SIZE);
  atlases["wave_icons"][name] = portrait(studio.dark, WAVE_ICON_SIZE);
  return atlases;
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
}

}  // namespace

void ExpandFighters(const fs::path& sources, const fs::path& output) {
  const Studio studio(sources);
  std::map<fs::path, Sprites> atlases;
  for (const fs::path& source : fs::directory_iterator(sources / "kinds")) {
    // A file with a leading underscore yields no sprites itself, but a kind can still name it as
    // its base.
    if (source.extension() != ".svg" || source.stem().string().starts_with('_')) continue;
    // Portraits and wave icons collect here from many kinds, while the fighters' folders carry the
    // kind's name.
    for (auto& [atlas, sprites] : DrawKind(studio, source)) atlases[atlas].merge(sprites);
  }
  for (const auto& [atlas, sprites] : atlases) WriteFolder(output / atlas, sprites);
}

}  // namespace Chainkeep::Tools
