#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "data/decks/deck.h"
#include "data/progress/fighter_level_data.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// The recipe of a named deck.
struct DeckTemplate {
  struct Source {
    std::string number;  ///< A NumberText.
    EFighterKind kind = EFighterKind::none;
    int level = 0;
  };

  Deck MakeDeck() const;
  Deck MakeDeck(const std::function<int(const Source&)>& levelOf,
                const SkillReinforcements& reinforcements) const;

  std::string name;
  std::vector<Source> cards;
};
CHAINKEEP_RECORD(DeckTemplate::Source, number, kind, level)
CHAINKEEP_RECORD(DeckTemplate, name, cards)

/// The named decks of enemies and tools.
struct DeckDatabase : Tova::SingletonDataAsset<DeckDatabase> {
  static constexpr std::string_view TABLE_NAME = "decks";
  /// The name by which an enemy asks for a random deck in place of a template.
  static constexpr std::string_view RANDOM_DECK_NAME = "ランダムデッキ";
  static DeckDatabase Load();

  /// Weight 0 is that of primeCat, weight r + 1 that of the `fighters` of rarity r. The first
  /// `numDoubleNumber` cards get two numbers. Every draw is the rules' generator's, so that a seed gives a
  /// run the same enemies however many fresh generators other code has made.
  static Deck MakeRandomDeck(std::span<const EFighterKind> fighters, std::span<const float> rarityWeights,
                             int numCards, int cardLevel, const SkillReinforcements& reinforcements,
                             int numDoubleNumber);

  /// Null if there is none.
  const DeckTemplate* FindTemplate(std::string_view name) const;
  /// Both throw if no template has the name. The second makes each card at the player's level of its kind.
  Deck FindDeck(std::string_view name) const;
  Deck FindDeck(std::string_view name, std::span<const FighterLevelData> levels,
                const SkillReinforcements& reinforcements) const;

  std::vector<DeckTemplate> decks;
};
CHAINKEEP_RECORD(DeckDatabase, decks)

}  // namespace Chainkeep
