#pragma once

#include <string>

#include "framework/layers/layer_manager.h"

namespace Chainkeep {

/// What is drawn over what, bottom to top. Entering a layer does not change it. Layers of one order are drawn
/// in the order in which their scenes were loaded.
enum class EDrawOrder {
  tab = 100,          ///< The home screen and the other pages of the mode bar.
  screen = 200,       ///< The map and the rooms of a run.
  runOverlay = 300,   ///< The run's status bar.
  battle = 400,       ///< The battle.
  overBattle = 500,   ///< Pause, the result and the end of a run.
  modeBar = 600,      ///< The bottom tabs and the currency counters.
  overModeBar = 700,  ///< Card boxes, the player's level-up, settings, notices, help and the like.
  picker = 800,       ///< The card pickers and the deck view, which open over any of the above.
  popup = 900,
  tutorial = 1000,
  helpPage = 1100,
  loading = 1200,
  dialog = 1300,
  boot = 1400,
  ad = 1500,
  debug = 1600,
};

/// Just above or below one of the named orders.
constexpr EDrawOrder operator+(EDrawOrder order, int offset) {
  return static_cast<EDrawOrder>(static_cast<int>(order) + offset);
}

/// Quick enough that a player never waits for a screen.
inline constexpr float LAYER_MOVE_SECONDS = 0.3f;

/// Adds a hidden, full-screen layer to a scene, and returns its node for the screen to be built on.
Node& AddLayer(Node& scene, std::string name, EDrawOrder order, Tova::EMoveType move = Tova::EMoveType::fade);
Node& AddLayer(Node& scene, std::string name, EDrawOrder order, Tova::Layer::Settings settings);

}  // namespace Chainkeep
