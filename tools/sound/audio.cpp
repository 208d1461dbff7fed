/*
 * Loads, saves, measures and amplifies sound held as interleaved float samples. Load and SaveWav
 * go through sox with a raw file in a scratch folder, which must exist until the data has been
 * read or converted. The loudness functions rest on Levels, which works on stretches of a chosen
 * length.
 */
#include "sound/audio.h"

#include <algorithm>
#include <cstring>
#include <numbers>

#include "common/process.h"

namespace Chainkeep::Tools {
namespace {

constexpr double BASS_CORNER_HZ = 120;
/// Amplitudes above the knee are squeezed under the ceiling, which leaves room for lossy encoding.
constexpr double KNEE = 0.55;
constexpr double CEILING = 0.85;

/// Runs sox between a file and raw samples in memory order.
void Convert(std::vector<std::string> before, const Audio& raw, const std::vector<std::string>& after) {
  before.insert(before.begin(), {"sox", "-V1", "--no-dither"});
  // In sox, format options describe the file named after them. That is the output when loading and
  // the input when saving.
  before.insert(before.end(),
                {"-t", "f32", "-r", std::to_string(SAMPLE_RATE), "-c", std::to_string(raw.channels)});
  before.insert(before.end(), after.begin(), after.end());
  RunProgram(before);
}

}  // namespace

Audio Audio::Load(const fs::path& file, int channels) {
  const ScratchFolder scratch;
  Audio audio{channels};
  Convert({file}, audio, {scratch.Path() / "raw"});
  const std::string bytes = ReadFile(scratch.Path() / "raw");
  audio.samples.resize(bytes.size() / sizeof(float));
  std::memcpy(audio.samples.data(), bytes.data(), audio.samples.size() * sizeof(float));
  return audio;
}

void Audio::SaveWav(const fs::path& file) const {
  const ScratchFolder scratch;
  const fs::path raw = scratch.Path() / "raw";
  WriteFile(raw, {reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float)});
  Convert({}, *this, {raw, "-b", "16", "-e", "signed-integer", file});
}

double Audio::Peak() const {
  float peak = 0;
  for (const float sample : samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

std::vector<double> Audio::Levels(double seconds) const {
  // Counts samples over all channels: a tenth of a second is 4410 frames, or 8820 samples in
  // stereo. It must not be 0, as it is a divisor below.
  const size_t window = Frames(seconds) * channels;
  // The extra slot takes the incomplete last stretch. It stays 0 when the length divides evenly.
  std::vector<double> levels(samples.size() / window + 1);
  std::vector<double> bass(channels);
  for (size_t i = 0; i < samples.size(); ++i) {
    double& low = bass[i % channels];
    // A one-pole low-pass for each channel, moving about 1.7% of the way to each new sample.
    // Subtracting it leaves what lies above the corner.
    low += (samples[i] - low) * 2 * std::numbers::pi * BASS_CORNER_HZ / SAMPLE_RATE;
    levels[i / window] += (samples[i] - low) * (samples[i] - low);
  }
  // The last stretch is divided by the full window too, so it reads lower than it sounds.
  for (double& level : levels) level = std::sqrt(level / static_cast<double>(window));
  return levels;
}

double Audio::BurstLoudness() const { return Decibels(std::ranges::max(Levels(0.1))); }

// The window is the whole length here, so the first level covers every sample.
double Audio::MeanLoudness() const { return Decibels(Levels(Seconds()).front()); }

void Audio::Amplify(double decibels) {
  const double gain = Amplitude(decibels);
  for (float& sample : samples) {
    double size = std::abs(sample) * gain;
    // The curve leaves the knee with slope 1, so there is no kink. A size of 1.0 becomes 0.55 +
    // 0.3 * tanh(1.5), about 0.82.
    if (size > KNEE) size = KNEE + (CEILING - KNEE) * std::tanh((size - KNEE) / (CEILING - KNEE));
    sample = std::copysign(static_cast<float>(size), sample);
  }
}

}  // namespace Chainkeep::Tools
