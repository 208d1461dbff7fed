#pragma once

#include <string>
#include <vector>

#include "data/decks/deck.h"

namespace Chainkeep {

enum class ELeaderSide { front, back };

/// What both fortresses of a deck battle share.
struct LeadersSettings {
  float leadersHP = 0;
  float leadersOffence = 0;  ///< Of the cannons.
  // The card-playing AI heeds none of these three.
  float leadersDefense = 0;
  float leadersSpeed = 0;
  int leadersMaxCombo = 0;
};
CHAINKEEP_RECORD(LeadersSettings, leadersHP, leadersOffence, leadersDefense, leadersSpeed, leadersMaxCombo)

/// One battle of a series. The first deck is in front.
struct AutoBattleInfo : LeadersSettings {
  Deck deck1, deck2;
};

/// A series in which each deck meets every other.
struct AutoBattlesInfo : LeadersSettings {
  /// Throws for a name that the deck table lacks.
  std::vector<AutoBattleInfo> GenerateBattles() const;

  int numBattlesPerDecks = 0;
  std::vector<std::string> deckNames;
};
CHAINKEEP_DERIVED_RECORD(AutoBattlesInfo, (LeadersSettings), numBattlesPerDecks, deckNames)

struct AutoBattleResultInfo {
  std::string ToString() const;

  Deck deckFront, deckOpponent;
  ELeaderSide winner = ELeaderSide::front;
  float seconds = 0;
};

/// The results of a series, in the order in which its battles ended.
class AutoBattlesResultInfo {
 public:
  void AddResult(AutoBattleResultInfo result) { results.push_back(std::move(result)); }
  const std::vector<AutoBattleResultInfo>& Results() const { return results; }
  std::string ToString() const;

 private:
  std::vector<AutoBattleResultInfo> results;
};

}  // namespace Chainkeep
