/*
 * Pairs up the named decks into a list of battles and formats the results as text.
 */
#include "devtools/simulators/auto_battles_info.h"

#include <fmt/ranges.h>

#include "data/decks/deck_database.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {

std::vector<AutoBattleInfo> AutoBattlesInfo::GenerateBattles() const {
  std::vector<Deck> decks;
  decks.reserve(deckNames.size());
  for (const std::string& name : deckNames) decks.push_back(DeckDatabase::Instance().FindDeck(name));

  std::vector<AutoBattleInfo> battles;
  for (auto front = decks.begin(); front != decks.end(); ++front) {
    // Starting after front keeps a deck from meeting itself and makes each pair once, with the
    // deck listed earlier in front. Decks A, B and C with two battles each give AB, AB, AC, AC,
    // BC, BC. A negative count gives none.
    for (auto back = std::next(front); back != decks.end(); ++back) {
      battles.insert(battles.end(), std::max(numBattlesPerDecks, 0), {{*this}, *front, *back});
    }
  }
  return battles;
}

std::string AutoBattleResultInfo::ToString() const {
  return fmt::format("{} vs {}\nwinner: {}   time: {}", deckFront.name, deckOpponent.name, EnumName(winner),
                     seconds);
}

std::string AutoBattlesResultInfo::ToString() const {
  return fmt::format("{}", fmt::join(results | std::views::transform(&AutoBattleResultInfo::ToString), "\n"));
}

}  // namespace Chainkeep
