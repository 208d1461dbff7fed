#pragma once

namespace Chainkeep {

/// The help topics, in the order of the list. A topic's texts are "help_<name>_title" and "help_<name>0", ...
enum class EHelpKind {
  deck,
  summon,
  line,
  full_combo,
  shuffle,
  win_and_rewards,
  relic,
  synthesis,
  mirrel_change,
  unit_kinds,
  skill,
  coffin_ticket,
  soul,
  soul_power_up,
  player_level,
  carry_on_cards,
  training_room,
  cardboard,
  wall,
  mana_potion,
  everyones_tower,
  max
};

}  // namespace Chainkeep
