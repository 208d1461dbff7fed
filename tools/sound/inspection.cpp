/*
 * Measures finished sound files, prints a line for each and tells whether they are all free of
 * faults. InspectFolder goes through effects and music, and InspectFile loads a file and picks the
 * matching set of limits by its extension. EffectFaults and MusicFaults compare the measurements
 * and return short descriptions, with an empty list meaning none.
 */
#include "sound/inspection.h"

#include <algorithm>
#include <regex>
#include <set>

#include <fmt/ranges.h>

#include "common/process.h"

namespace Chainkeep::Tools {
namespace {

// Amplify keeps samples under 0.85, so this leaves a margin for what encoding adds.
constexpr double MAX_PEAK = 0.97;
// As RMS amplitudes, the two effect limits are about 0.05 and 0.28 of full scale.
constexpr double QUIETEST_EFFECT_DB = -26;
constexpr double LOUDEST_EFFECT_DB = -11;
constexpr double MAX_EFFECT_SECONDS = 4;
constexpr double MAX_EDGE_SAMPLE = 0.01;
constexpr double MIN_LOOP_SECONDS = 45;
/// How far under the mean the quietest second of a piece may fall.
constexpr double MAX_DIP_DB = 14;
/// The step that lossy encoding alone may leave at a seam.
constexpr double MAX_SEAM_STEP = 0.02;

// The conditions are worked out before the call, so one inspection reports several faults
// together, in the order listed.
std::vector<std::string> Failed(std::initializer_list<std::pair<bool, const char*>> checks) {
  std::vector<std::string> faults;
  for (const auto& [failed, fault] : checks) {
    if (failed) faults.emplace_back(fault);
  }
  return faults;
}

/// How far the frame that playback jumps to lies from the one that would have followed.
double SeamStep(const Audio& piece, Loop loop) {
  float step = 0;
  for (int channel = 0; channel < piece.channels; ++channel) {
    // Compares like channels of the two frames and keeps the largest difference. A loop that ends
    // beyond the last frame makes at() throw.
    step = std::max(step, std::abs(piece.samples.at(loop.start * piece.channels + channel) -
                                   piece.samples.at(loop.End() * piece.channels + channel)));
  }
  return step;
}

size_t Comment(const fs::path& ogg, const std::string& key) {
  const std::string comments = RunProgram({"vorbiscomment", "--list", ogg});
  std::smatch match;
  // A missing comment counts as 0. Without LOOPLENGTH, the piece is then reported as having too
  // short a loop.
  return std::regex_search(comments, match, std::regex(key + R"(=(\d+))")) ? std::stoul(match[1]) : 0;
}

bool InspectFile(const fs::path& file) {
  // The extension alone decides: .ogg is music in stereo with loop comments, and the rest are
  // effects in mono.
  const bool music = file.extension() == ".ogg";
  const Audio audio = Audio::Load(file, music ? 2 : 1);
  const Loop loop = music ? Loop{Comment(file, "LOOPSTART"), Comment(file, "LOOPLENGTH")} : Loop{};
  const std::vector<std::string> faults = music ? MusicFaults(audio, loop) : EffectFaults(audio);
  fmt::print("{:24} {:6.2f} s  peak {:5.1f} dB  loudness {:5.1f} dB  {}{}\n", file.stem().string(),
             audio.Seconds(), Decibels(audio.Peak()), music ? audio.MeanLoudness() : audio.BurstLoudness(),
             music ? fmt::format("seam {:.4f}  ", SeamStep(audio, loop)) : "", fmt::join(faults, ", "));
  return faults.empty();
}

}  // namespace

std::vector<std::string> EffectFaults(const Audio& effect) {
  // Returns early because front() and back() need at least one sample.
  if (effect.samples.empty()) return {"empty"};
  // A sound that starts or stops away from zero jumps there, which is heard as a click.
  const double edge = std::max(std::abs(effect.samples.front()), std::abs(effect.samples.back()));
  return Failed({{effect.Peak() > MAX_PEAK, "clips"},
                 {effect.BurstLoudness() < QUIETEST_EFFECT_DB, "too quiet"},
                 {effect.BurstLoudness() > LOUDEST_EFFECT_DB, "too loud"},
                 {effect.Seconds() > MAX_EFFECT_SECONDS, "too long"},
                 {edge > MAX_EDGE_SAMPLE, "clicks at an end"}});
}

std::vector<std::string> MusicFaults(const Audio& piece, Loop loop) {
  std::vector<double> seconds = piece.Levels(1);
  // Levels adds a last slot even for a whole number of seconds, where it is 0 and would pass for
  // silence. A piece of 60.5 seconds gives 61 levels, of which 60 count.
  seconds.pop_back();  // Only part of a second.
  // The dip is taken from MUSIC_LEVEL, not from the piece's own mean, which may differ from it by
  // up to 1 dB.
  return Failed({{piece.Peak() > MAX_PEAK, "clips"},
                 {std::abs(piece.MeanLoudness() - MUSIC_LEVEL) > 1, "off the common level"},
                 {Decibels(std::ranges::min(seconds)) < MUSIC_LEVEL - MAX_DIP_DB, "falls silent"},
                 {loop.length < Frames(MIN_LOOP_SECONDS), "loop too short"},
                 {SeamStep(piece, loop) > MAX_SEAM_STEP, "clicks at the seam"}});
}

bool InspectFolder(const fs::path& folder) {
  bool sound = true;
  for (const char* kind : {"SE", "BGM"}) {
    // The set sorts the files, so reports come in the same order on each run.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder / kind), {})) {
      // The call stands before the &&, so that files after a faulty one are still inspected and
      // printed.
      sound = InspectFile(file) && sound;
    }
  }
  return sound;
}

}  // namespace Chainkeep::Tools
