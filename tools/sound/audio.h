#pragma once

#include <cmath>
#include <vector>

#include "common/files.h"

namespace Chainkeep::Tools {

constexpr int SAMPLE_RATE = 44100;

inline size_t Frames(double seconds) { return std::lround(seconds * SAMPLE_RATE); }
inline double Decibels(double amplitude) { return 20 * std::log10(amplitude + 1e-9); }
inline double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

/// Interleaved samples at SAMPLE_RATE; full scale is 1.
struct Audio {
  /// Decodes a sound file of any common format.
  static Audio Load(const fs::path& file, int channels);
  /// Writes 16-bit PCM.
  void SaveWav(const fs::path& file) const;

  size_t Length() const { return samples.size() / channels; }
  double Seconds() const { return static_cast<double>(Length()) / SAMPLE_RATE; }
  double Peak() const;
  /// The RMS of each successive stretch of `seconds`, with the deep bass that small speakers lose discounted.
  std::vector<double> Levels(double seconds) const;
  /// In dB: the level of the loudest tenth of a second, which is how loud a short sound seems.
  double BurstLoudness() const;
  /// In dB: the level of the whole.
  double MeanLoudness() const;

  /// Amplifies by `decibels`, rounding off the peaks that would come close to full scale.
  void Amplify(double decibels);

  int channels = 1;
  std::vector<float> samples;
};

}  // namespace Chainkeep::Tools
