#include "sound/music.h"

#include <regex>
#include <span>

#include <fmt/format.h>

#include "common/process.h"

namespace Chainkeep::Tools {
namespace {

/// Silence before the first note. It puts the home theme, written at 6 s, where the game seeks to.
constexpr double LEAD_IN_SECONDS = 0.0123;
/// By now the intro has rung out.
constexpr double ECHO_SECONDS = 3;
/// Two passes are never sample-identical, so the seam is a cross-fade.
constexpr double BLEND_SECONDS = 0.04;
/// Kept after the loop's end, so that the encoder meets no edge there.
constexpr double RUN_OUT_SECONDS = 0.25;
/// How far the loudness contours of the two passes may differ, as a share of the whole.
constexpr double MAX_PASS_DIFFERENCE = 0.15;

/// From the score's "Q:1/4=<tempo>" and "% beats: <intro> + <loop>" lines.
Loop WrittenLoop(const std::string& score) {
  std::smatch tempo;
  std::smatch beats;
  if (!std::regex_search(score, tempo, std::regex(R"(\nQ:\d+/\d+=(\d+))")) ||
      !std::regex_search(score, beats, std::regex(R"(\n% beats: (\d+) \+ (\d+))"))) {
    throw std::runtime_error("needs a Q: line and a \"% beats: <intro> + <loop>\" line");
  }
  const double beat = 60 / std::stod(tempo[1]);
  return {Frames(LEAD_IN_SECONDS + beat * std::stod(beats[1])), Frames(beat * std::stod(beats[2]))};
}

Audio Perform(const fs::path& score, const fs::path& soundFont) {
  const ScratchFolder scratch;
  const fs::path midi = scratch.Path() / "score.mid";
  const fs::path wav = scratch.Path() / "score.wav";
  // A bar of the wrong length is only a remark to abc2midi, but it puts the voices out of step.
  const std::string remarks = RunProgram({"abc2midi", score, "-o", midi});
  if (std::regex_search(remarks, std::regex("Error|Warning"))) throw std::runtime_error(remarks);
  RunProgram({"fluidsynth", "-niq", "--gain=0.3", "--chorus=0", fmt::format("--sample-rate={}", SAMPLE_RATE),
              "-o", "synth.dynamic-sample-loading=1", "-o", "synth.reverb.room-size=0.6", "-o",
              "synth.reverb.level=0.7", "-O", "float", "-F", wav, soundFont, midi});
  Audio audio = Audio::Load(wav, 2);
  audio.samples.insert(audio.samples.begin(), Frames(LEAD_IN_SECONDS) * audio.channels, 0);
  return audio;
}

bool Repeats(const Audio& audio, Loop loop) {
  if (audio.Length() < loop.End() + loop.length) return false;
  const auto contour = [&](size_t start) {
    const auto pass = std::span(audio.samples).subspan(start * audio.channels, loop.length * audio.channels);
    return Audio{audio.channels, {pass.begin(), pass.end()}}.Levels(0.1);
  };
  const std::vector<double> first = contour(loop.start);
  const std::vector<double> second = contour(loop.End());
  double difference = 0;
  double whole = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    difference += std::abs(first[i] - second[i]);
    whole += first[i];
  }
  return difference < MAX_PASS_DIFFERENCE * whole;
}

}  // namespace

Loop CloseLoop(Audio& performance, Loop written) {
  if (!Repeats(performance, written)) throw std::runtime_error("does not repeat where its beats line says");
  const Loop loop{written.start + Frames(ECHO_SECONDS), written.length};
  const size_t channels = performance.channels;
  const size_t blend = Frames(BLEND_SECONDS) * channels;
  const size_t first = loop.End() * channels - blend;
  std::vector<float>& samples = performance.samples;
  samples.resize((loop.End() + Frames(RUN_OUT_SECONDS)) * channels);
  for (size_t i = first; i < samples.size(); ++i) {
    const float share = std::min(1.0F, static_cast<float>(i - first) / static_cast<float>(blend));
    samples[i] = std::lerp(samples[i], samples[i - loop.length * channels], share);
  }
  return loop;
}

void RenderMusic(const fs::path& score, const fs::path& soundFont, const fs::path& ogg) {
  Audio audio = Perform(score, soundFont);
  const Loop loop = CloseLoop(audio, WrittenLoop(ReadFile(score)));
  audio.Amplify(MUSIC_LEVEL - audio.MeanLoudness());

  const ScratchFolder scratch;
  const fs::path wav = scratch.Path() / "piece.wav";
  audio.SaveWav(wav);
  RunProgram({"oggenc", "--quiet", "--quality=5", "--serial=1", "-c", fmt::format("LOOPSTART={}", loop.start),
              "-c", fmt::format("LOOPLENGTH={}", loop.length), "-o", ogg, wav});
}

}  // namespace Chainkeep::Tools
