/*
 * Represents finished or pending tutorials as single bits of an int, with operators that join and
 * intersect such sets. An enum class does not convert to bool, so a membership test compares the
 * intersection with clear.
 */
#pragma once

#include <string>

namespace Chainkeep {

/// A set of tutorials, one bit each. The values are stored in saves.
enum class ETutorial {
  clear = 0,
  gotoFirstDungeon = 1 << 0,
  firstBattle = 1 << 1,
  battleRelic = 1 << 2,
  tutorialSynthesis = 1 << 3,
  tutorialFirstDungeonTry = 1 << 4,
  tutorialCardBoxTicket1 = 1 << 5,
  tutorialCardBoxTicket2 = 1 << 6,
  cardLevelUp1 = 1 << 7,
  cardLevelUp2 = 1 << 8,
  playerLevelUp = 1 << 9,
  gotoDungeonSecondly = 1 << 10,
  tutorialUnlockSoul = 1 << 11,
  tutorialEditCarryOnDeck = 1 << 12,
  dungeonAchivement = 1 << 13,
  tutorialWall = 1 << 14,
  tutorialManaPod = 1 << 15,
  tutorialCardboard = 1 << 16,
  tutorialFighters = 1 << 17,
  tutorialFullCombo = 1 << 18,
  mirrelChange = 1 << 19,
  tutorialTrainingRoom = 1 << 20,
  // Shares bit 20 with the flag above, so a set that holds one holds the other.
  reserved4 = tutorialTrainingRoom,
  reserved5 = 1 << 21,
  reserved6 = 1 << 22,
  reserved7 = 1 << 23,
  reserved8 = 1 << 24,
  reserved9 = 1 << 25,
  reserved10 = 1 << 26,
  reserved11 = 1 << 27,
  reserved12 = 1 << 28,
  reserved13 = 1 << 29,
  // The highest bit below the sign bit of a 32-bit int, and the last that ToString's table covers.
  reserved14 = 1 << 30,
};

constexpr ETutorial operator|(ETutorial a, ETutorial b) {
  return static_cast<ETutorial>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr ETutorial operator&(ETutorial a, ETutorial b) {
  return static_cast<ETutorial>(static_cast<int>(a) & static_cast<int>(b));
}

/// The names of the flags in the set, joined by ", ".
std::string ToString(ETutorial flags);

}  // namespace Chainkeep
