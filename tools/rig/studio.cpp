/*
 * Loads what the kinds have in common and combines motions on request. The constructor overlays
 * the shared parts, turns the palette into ready SVG definitions for both sides, and parses the
 * poses. Combine then builds a kind's frames from the motions it names, without changing the
 * stored ones.
 */
#include "rig/studio.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "common/files.h"

namespace Chainkeep::Tools {
namespace {

using Json = nlohmann::json;

/// Blends two "#rrggbb" colours; a share of 1 gives the second.
std::string Mix(const std::string& from, const std::string& to, float share) {
  std::string mixed = "#";
  // The offsets skip the "#" and step over two hex digits at a time. Halfway from 00 to ff is
  // 127.5, which rounds to 128 and is written as 80.
  for (const size_t at : {1, 3, 5}) {
    const auto channel = [at](const std::string& colour) { return std::stoi(colour.substr(at, 2), {}, 16); };
    mixed += fmt::format("{:02x}", std::lround(std::lerp(channel(from), channel(to), share)));
  }
  return mixed;
}

/// A material is a fill, a flat colour for strokes, and a halo for the class "glow".
std::string Material(const std::string& name, const std::string& lit, const std::string& shaded) {
  // Doubled braces come out as single ones. The flat colour {3} lies midway between lit and
  // shaded, and serves strokes and glow alike.
  constexpr auto DEFINITIONS = R"(<linearGradient id="{0}" x1=".25" x2=".7" y2="1">
<stop offset=".1" stop-color="{1}"/><stop offset=".95" stop-color="{2}"/></linearGradient>
<radialGradient id="{0}-glow">
<stop offset=".35" stop-color="{3}"/><stop offset="1" stop-color="{3}" stop-opacity="0"/></radialGradient>
<style>.{0}{{fill:url(#{0});color:{3}}} .{0}.glow{{fill:url(#{0}-glow)}}</style>)";
  return fmt::format(DEFINITIONS, name, lit, shaded, Mix(lit, shaded, 0.5f));
}

/// A material lists its lit and shaded colour, then the dark side's. Without those it is dipped in dusk.
void ReadPalette(const Json& palette, Side& light, Side& dark) {
  const auto dusky = [&](const std::string& colour) {
    return Mix(colour, palette.at("dusk"), palette.at("duskShare"));
  };
  for (const auto& [name, entry] : palette.at("materials").items()) {
    std::vector<std::string> colours = entry;
    // Two colours grow to four here. Any other count below four makes one of the lookups below
    // throw.
    if (colours.size() == 2) colours.insert(colours.end(), {dusky(colours[0]), dusky(colours[1])});
    light.materials[name] = Material(name, colours.at(0), colours.at(1));
    dark.materials[name] = Material(name, colours.at(2), colours.at(3));
  }
}

Pose ReadPose(const Json& entry) {
  // Takes over the whole entry, "cues" included, so that key is erased again below lest it pass
  // for a joint.
  Pose pose{.transforms = entry};
  for (const std::string& cue : Words(entry.value("cues", ""))) pose.cues.insert(cue);
  pose.transforms.erase("cues");
  return pose;
}

}  // namespace

Studio::Studio(const fs::path& folder) : styleSheet(ReadFile(folder / "lines.css")) {
  using Listing = fs::directory_iterator;
  // Directory order is unspecified. The set sorts the paths, so which of two equal part ids wins
  // doesn't vary between machines.
  for (const auto& file : std::set<fs::path>(Listing(folder / "parts"), Listing())) {
    shared.Overlay(file);
  }
  ReadPalette(Json::parse(ReadFile(folder / "palette.json")), light, dark);
  const Json poses = Json::parse(ReadFile(folder / "poses.json"));
  for (const auto& [name, frames] : poses.items()) {
    for (const auto& [frame, pose] : frames.items()) motions[name][frame] = ReadPose(pose);
  }
}

Motion Studio::Combine(const std::vector<std::string>& motionNames) const {
  // The frame "still" exists from the start, with an empty pose, whatever motions follow.
  Motion combined{{"still", {}}};
  for (const std::string& name : motionNames) {
    if (!motions.contains(name)) throw std::runtime_error("unknown motion " + name);
    for (auto [frame, pose] : motions.at(name)) {
      // Merge adds only the joints that are missing, so the later motion keeps its own. If an
      // earlier one turns the arm by 10 and the leg by 5, and this one the arm by 40, the result
      // is arm 40, leg 5. Cues simply add up.
      pose.transforms.merge(combined[frame].transforms);
      pose.cues.merge(combined[frame].cues);
      combined[frame] = std::move(pose);
    }
  }
  return combined;
}

}  // namespace Chainkeep::Tools
