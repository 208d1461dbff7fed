/*
 * Turns the text of a recipe file into a list of recipes, line by line. A "[name]" line opens a
 * recipe, and the layer and "like" lines after it add to the most recent one, so the order of
 * lines matters. Words are looked up in tables that map them to voices or to struct members.
 * Helpers throw short messages, to which the line loop adds the offending line.
 */
#include "sound/recipe.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include <fmt/format.h>

namespace Chainkeep::Tools {
namespace {

template <class T>
using Names = std::map<std::string, T>;

const Names<EVoice> VOICES{
    {"sine", EVoice::sine},   {"triangle", EVoice::triangle}, {"square", EVoice::square},
    {"brass", EVoice::brass}, {"bell", EVoice::bell},         {"metal", EVoice::metal},
    {"wood", EVoice::wood},   {"noise", EVoice::noise},       {"rumble", EVoice::rumble}};
// Pointers to members let one Apply fill both structs. A new numeric setting needs only a field
// and an entry here; voice and notes are absent because they are given by position.
const Names<double Layer::*> LAYER_SETTINGS{
    {"at", &Layer::at},      {"length", &Layer::length},   {"attack", &Layer::attack},
    {"hold", &Layer::hold},  {"gain", &Layer::gain},       {"repeat", &Layer::repeat},
    {"step", &Layer::step},  {"swell", &Layer::swell},     {"scatter", &Layer::scatter},
    {"rate", &Layer::rate},  {"vibrato", &Layer::vibrato}, {"focus", &Layer::focus},
    {"drive", &Layer::drive}};
const Names<double Recipe::*> RECIPE_SETTINGS{{"level", &Recipe::level}, {"room", &Recipe::room}};

template <class T>
T Find(const Names<T>& names, const std::string& name) {
  if (!names.contains(name)) throw std::runtime_error("unknown word " + name);
  return names.at(name);
}

// Empty parts are dropped, so runs of spaces count as one separator and blank lines vanish.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

double Number(const std::string& text) {
  std::istringstream in(text);
  double number = 0;
  // Reading must reach the end of the text, so "12x" is refused instead of being read as 12.
  if (!(in >> number) || !in.eof()) throw std::runtime_error("not a number: " + text);
  return number;
}

/// Reads "440", "A4" or "F#5" as Hz.
double Frequency(const std::string& text) {
  // A letter's position is its semitone above C, with dots holding the places of the sharps. "F#5"
  // gives 5 + 1 + 12 * 5 = 66, nine semitones above A4, so 440 * 2^(9/12) = 740 Hz.
  const size_t letter = std::string_view("C.D.EF.G.A.B").find(text[0]);
  if (letter == std::string_view::npos) return Number(text);
  const int sharp = text[1] == '#' ? 1 : 0;
  const double semitones = static_cast<double>(letter) + sharp + 12 * Number(text.substr(1 + sharp));
  constexpr int A4 = 57;
  return 440 * std::exp2((semitones - A4) / 12);
}

template <class T>
void Apply(const Names<double T::*>& settings, const std::vector<std::string>& words, size_t first,
           T& target) {
  for (size_t i = first; i < words.size(); ++i) {
    const size_t equals = words[i].find('=');
    // A word without "=" is taken whole as its own value too, so "hold" alone fails as not a
    // number.
    target.*Find(settings, words[i].substr(0, equals)) = Number(words[i].substr(equals + 1));
  }
}

Layer ParseLayer(const std::vector<std::string>& words) {
  Layer layer{Find(VOICES, words[0])};
  for (const std::string& note : Split(words.at(1), ',')) {
    // Commas part the notes and ">" parts the stops of a glide: "A4>A5,A3" gives the notes {440,
    // 880} and {220}.
    std::ranges::transform(Split(note, '>'), std::back_inserter(layer.notes.emplace_back()), Frequency);
  }
  Apply(LAYER_SETTINGS, words, 2, layer);
  // The envelope divides by the time left after attack and hold, so that must be above zero.
  if (layer.attack + layer.hold >= layer.length) throw std::runtime_error("no time is left to die away");
  return layer;
}

/// "like <earlier effect> <semitones>" takes that effect's layers, transposed.
void Borrow(std::vector<Recipe>& recipes, const std::vector<std::string>& words) {
  const auto model = std::ranges::find(recipes, words.at(1), &Recipe::name);
  // The last recipe is the one being filled. Refusing it as a model also keeps the loop below from
  // appending to the list it is reading.
  if (model >= recipes.end() - 1) throw std::runtime_error("no earlier effect " + words[1]);
  const double ratio = std::exp2(Number(words.at(2)) / 12);
  // Each layer is copied, so transposing leaves the model unchanged. Level and room are not
  // borrowed.
  for (Layer layer : model->layers) {
    for (std::vector<double>& note : layer.notes) {
      for (double& frequency : note) frequency *= ratio;
    }
    recipes.back().layers.push_back(layer);
  }
}

void ParseLine(std::vector<Recipe>& recipes, const std::vector<std::string>& words) {
  const std::string& head = words[0];
  if (head.starts_with('[') && head.ends_with(']')) {
    recipes.push_back({head.substr(1, head.size() - 2)});
    Apply(RECIPE_SETTINGS, words, 1, recipes.back());
  } else if (recipes.empty()) {
    throw std::runtime_error("expected [name]");
  } else if (head == "like") {
    Borrow(recipes, words);
  } else {
    recipes.back().layers.push_back(ParseLayer(words));
  }
}

}  // namespace

std::vector<Recipe> ParseRecipes(const std::string& text) {
  std::vector<Recipe> recipes;
  for (const std::string& line : Split(text, '\n')) try {
      const std::vector<std::string> words = Split(line, ' ');
      if (!words.empty() && !words[0].starts_with('#')) ParseLine(recipes, words);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{} in \"{}\"", error.what(), line));
    }
  return recipes;
}

}  // namespace Chainkeep::Tools
