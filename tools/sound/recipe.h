#pragma once

#include <string>
#include <vector>

namespace Chainkeep::Tools {

enum class EVoice { sine, triangle, square, brass, bell, metal, wood, noise, rumble };

/// One line of a recipe: a voice that sounds once or several times. Times are in seconds; docs/sound.md
/// describes each setting.
struct Layer {
  EVoice voice = EVoice::sine;
  /// The notes, played in turn. Each is the frequencies in Hz that it glides through.
  std::vector<std::vector<double>> notes;
  double at = 0;
  double length = 0.2;
  double attack = 0.002;
  double hold = 0;
  double gain = 1;
  double repeat = 1;
  double step = 0;
  double swell = 1;
  double scatter = 0;
  double vibrato = 0;
  double rate = 7;
  double focus = 1;
  double drive = 0;
};

/// How to synthesise one sound effect.
struct Recipe {
  std::string name;
  double level = -17;  ///< Burst loudness in dB.
  double room = 0;     ///< How much reverberation is mixed in.
  std::vector<Layer> layers;
};

/// Throws, naming the line, at anything it does not understand.
std::vector<Recipe> ParseRecipes(const std::string& text);

}  // namespace Chainkeep::Tools
