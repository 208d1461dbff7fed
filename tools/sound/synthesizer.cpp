/*
 * Computes the samples of a sound effect from its recipe. Each layer's notes are generated one by
 * one, as sums of sine partials or as filtered noise, shaped by an envelope and added into a
 * shared mix. Reverberation, levelling and trimming then work on the whole mix, in that order. One
 * random generator runs through all the notes, so adding or reordering layers also changes the
 * random values that later notes get.
 */
#include "sound/synthesizer.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace Chainkeep::Tools {
namespace {

constexpr double TURN = 2 * std::numbers::pi;
constexpr double HIGHEST_HZ = 15000;
constexpr double REVERB_SECONDS = 0.9;
constexpr double INAUDIBLE_DB = -52;
constexpr double END_FADE_SECONDS = 0.01;

struct Partial {
  double ratio;  ///< Of the note's frequency.
  double gain;
  double damping;  ///< How much sooner than the note it dies.
};

// A stride of 2 keeps only odd harmonics: (2, 9, 2) gives 1, 3, 5, 7 and 9 with gains 1, 1/9, 1/25
// and so on. Higher harmonics die sooner, while the fundamental has no extra damping.
std::vector<Partial> Harmonics(int stride, int last, double rollOff) {
  std::vector<Partial> partials;
  for (int n = 1; n <= last; n += stride)
    partials.push_back({1.0 * n, std::pow(n, -rollOff), 0.15 * (n - 1)});
  return partials;
}

std::vector<Partial> Spectrum(EVoice voice) {
  switch (voice) {
    case EVoice::triangle:
      return Harmonics(2, 9, 2);
    case EVoice::square:
      return Harmonics(2, 15, 1.1);
    case EVoice::brass:
      return Harmonics(1, 16, 1.1);
    case EVoice::bell:
      return {{1, 1, 0}, {2, 0.35, 2}, {3.01, 0.18, 5}, {4.2, 0.12, 9}, {5.43, 0.06, 14}};
    case EVoice::metal:
      return {{1, 0.7, 0}, {1.47, 0.6, 1}, {2.09, 0.5, 2}, {2.56, 0.4, 3}, {3.39, 0.3, 5}};
    case EVoice::wood:
      return {{1, 1, 0}, {2.76, 0.3, 8}, {3.93, 0.35, 12}, {9.2, 0.1, 30}};
    default:
      return {{1, 1, 0}};
  }
}

/// -1..1, mapped by hand because the standard distributions differ between libraries.
double Signed(std::mt19937& random) { return static_cast<double>(random()) / 0x1p31 - 1; }

/// White noise through a resonant state-variable filter, about equally loud at any setting.
class FilteredNoise {
 public:
  // The two states carry over from sample to sample, so each note needs its own object and must
  // call this in order. The frequency may change at every call. Noise takes the band-pass output,
  // other voices the low-pass.
  double Next(const Layer& layer, double frequency, std::mt19937& random) {
    // The tangent grows without bound towards half the sample rate, hence the cap on the
    // frequency.
    const double g = std::tan(TURN / 2 * std::min(frequency, HIGHEST_HZ) / SAMPLE_RATE);
    const double band = (bandState + g * (Signed(random) - lowState)) / (1 + g * (g + 1 / layer.focus));
    const double low = lowState + g * band;
    bandState = 2 * band - bandState;
    lowState = 2 * low - lowState;
    return (layer.voice == EVoice::noise ? band : low) / std::sqrt(g * layer.focus);
  }

 private:
  double bandState = 0;
  double lowState = 0;
};

// Interpolates by ratio, so equal times cover equal musical intervals: halfway from 440 to 880 is
// 622 Hz, not 660. With a single stop, or at the very end, both neighbours are the same stop and
// the ratio is 1.
double Glide(const std::vector<double>& stops, double progress) {
  const double place = progress * static_cast<double>(stops.size() - 1);
  const auto from = static_cast<size_t>(place);
  const double to = stops[std::min(from + 1, stops.size() - 1)];
  return stops[from] * std::pow(to / stops[from], place - std::floor(place));
}

// Rises to 1, stays there during the hold because decay is clamped to 0, then falls. The factor (1
// - decay) brings it to exactly 0 at the end, where the exponential alone would stop at about
// 0.05.
double Envelope(const Layer& layer, double time) {
  if (time < layer.attack) return std::pow(time / layer.attack, 1.5);
  const double top = layer.attack + layer.hold;
  const double decay = std::max(0.0, (time - top) / (layer.length - top));
  return std::exp(-3 * decay) * (1 - decay);
}

double Tone(const std::vector<Partial>& spectrum, double frequency, double phase, double progress) {
  double sum = 0;
  for (const auto& [ratio, gain, damping] : spectrum) {
    // Partials above the limit are left out, since those beyond half the sample rate would fold
    // back as false lower tones.
    if (frequency * ratio < HIGHEST_HZ) sum += gain * std::exp(-damping * progress) * std::sin(phase * ratio);
  }
  return sum;
}

void AddNote(const Layer& layer, size_t index, std::mt19937& random, std::vector<float>& mix) {
  const auto turn = static_cast<double>(index);
  // The first note is never shifted, so the layer starts exactly at its set time. Later ones move
  // by up to 0.3 of a step either way.
  const double lateness = layer.scatter > 0 && index > 0 ? 0.3 * Signed(random) : 0;
  const size_t start = Frames(layer.at + (turn + lateness) * layer.step);
  const size_t length = Frames(layer.length);
  const double detune = layer.scatter * Signed(random);
  const double gain = layer.gain * std::pow(layer.swell, turn);
  const std::vector<Partial> spectrum = Spectrum(layer.voice);
  const bool noisy = layer.voice == EVoice::noise || layer.voice == EVoice::rumble;
  // Only ever grows the mix, so a short note cannot cut off a longer one already there.
  mix.resize(std::max(mix.size(), start + length));

  FilteredNoise noise;
  double phase = 0;
  for (size_t i = 0; i < length; ++i) {
    const double time = static_cast<double>(i) / SAMPLE_RATE;
    const double progress = time / layer.length;
    const double bend = detune + layer.vibrato * std::sin(TURN * layer.rate * time);
    const double frequency = Glide(layer.notes[index % layer.notes.size()], progress) * std::exp2(bend / 12);
    // Summing the phase keeps the wave continuous while the frequency moves. It is not wrapped at
    // a full turn, because partials with fractional ratios would then jump.
    phase += TURN * frequency / SAMPLE_RATE;
    double value = noisy ? noise.Next(layer, frequency, random) : Tone(spectrum, frequency, phase, progress);
    value *= Envelope(layer, time);
    // Applied after the envelope, so distortion eases as the note fades, and before the gain,
    // which therefore changes loudness but not tone.
    if (layer.drive > 0) value = std::tanh(value * layer.drive);
    mix[start + i] += static_cast<float>(value * gain);
  }
}

/// Parallel damped echoes whose lengths share no factor, so that they blur instead of ringing.
void AddReverb(std::vector<float>& mix, double amount) {
  mix.resize(mix.size() + Frames(REVERB_SECONDS));
  // Every echo line reads this copy, so none is fed by the output of another.
  const std::vector<float> dry = mix;
  for (const int delay : {863, 1021, 1187, 1361, 1549, 1747, 1973, 2213}) {
    const double feedback = Amplitude(-60.0 * delay / SAMPLE_RATE / REVERB_SECONDS);
    std::vector<double> line(delay);
    double damped = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // This slot was last written one delay ago. It is heard first and then refilled with the new
      // input plus the smoothed echo, which loses its high frequencies sooner.
      double& echo = line[i % delay];
      mix[i] += static_cast<float>(echo * amount / 4);
      damped += 0.6 * (echo - damped);
      echo = dry[i] + damped * feedback;
    }
  }
}

/// A shorter effect gives its playback channel back sooner.
void TrimTail(std::vector<float>& mix) {
  while (!mix.empty() && std::abs(mix.back()) < Amplitude(INAUDIBLE_DB)) mix.pop_back();
  // The last sample is multiplied by 0, so the cut ends in silence without a click.
  const size_t fade = std::min(mix.size(), Frames(END_FADE_SECONDS));
  for (size_t i = 0; i < fade; ++i)
    mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

Audio Synthesize(const Recipe& recipe) {
  Audio audio;
  std::mt19937 random;
  for (const Layer& layer : recipe.layers) {
    // With 2 notes and a repeat of 3, the index runs from 0 to 5 and the notes alternate. A
    // fractional repeat is cut to a whole number.
    const size_t count = layer.notes.size() * static_cast<size_t>(layer.repeat);
    for (size_t index = 0; index < count; ++index) AddNote(layer, index, random, audio.samples);
  }
  if (recipe.room > 0) AddReverb(audio.samples, recipe.room);
  // Must come before trimming, whose threshold is meant for the final level.
  audio.Amplify(recipe.level - audio.BurstLoudness());
  TrimTail(audio.samples);
  return audio;
}

}  // namespace Chainkeep::Tools
