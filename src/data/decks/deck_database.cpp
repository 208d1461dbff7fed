/*
 * Makes decks in two ways: from a named template, card by card, or by weighted random draws. Both
 * leave the making of each card to FighterDatabase.
 */
#include "data/decks/deck_database.h"

#include "data/fighters/fighter_database.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/table.h"

namespace Chainkeep {
namespace {

EFighterKind PickKind(std::span<const EFighterKind> fighters, int weightIndex) {
  // Weight 0 has a fixed kind, so the rarities are shifted by one: index 3 draws among the
  // fighters of rarity 2.
  if (weightIndex == 0) return EFighterKind::primeCat;
  return Tova::CollectionExtension::Random(
      FighterDatabase::Instance().FindRarityFighters(fighters, weightIndex - 1, false), Random::Global());
}

const DeckTemplate& GetTemplate(const DeckDatabase& database, std::string_view name) {
  if (const DeckTemplate* found = database.FindTemplate(name)) return *found;
  throw std::out_of_range(fmt::format("No deck has the name \"{}\"", name));
}

}  // namespace

Deck DeckTemplate::MakeDeck() const { return MakeDeck(&Source::level, {}); }

Deck DeckTemplate::MakeDeck(const std::function<int(const Source&)>& levelOf,
                            const SkillReinforcements& reinforcements) const {
  Deck deck;
  deck.name = name;
  for (const Source& card : cards) {
    deck.Add(FighterDatabase::Instance().Create(card.kind, card.number, levelOf(card), reinforcements));
  }
  return deck;
}

DeckDatabase DeckDatabase::Load() { return Tova::LoadTable<DeckDatabase>(); }

Deck DeckDatabase::MakeRandomDeck(std::span<const EFighterKind> fighters,
                                  std::span<const float> rarityWeights, int numCards, int cardLevel,
                                  const SkillReinforcements& reinforcements, int numDoubleNumber) {
  std::array<int, CARD_NUMBER_MAX + 1> numbers;
  std::iota(numbers.begin(), numbers.end(), 0);
  const Tova::WAM picker(rarityWeights);
  Deck deck;
  // The order of draws within a turn (kind, card, then numbers) is part of what a seed yields;
  // swapping them would change the decks.
  for (int i = 0; i < numCards; ++i) {
    const EFighterKind kind = PickKind(fighters, picker.SelectOne());
    CardPtr card = FighterDatabase::Instance().Create(kind, cardLevel, reinforcements, Random::Global());
    if (i < numDoubleNumber) {
      // The first two entries of a shuffled run of distinct numbers can never be equal. They are
      // stored in ascending order: 7 and 3 become {3, 7}. The array remains a permutation, so the
      // next card can shuffle it again without a refill.
      Tova::Shuffle(numbers);
      card->numbers = {std::min(numbers[0], numbers[1]), std::max(numbers[0], numbers[1])};
    }
    deck.Add(std::move(card));
  }
  return deck;
}

// The result points into `decks`, so it must not be kept across a change to that list. Of two
// templates with the same name, the first is found.
const DeckTemplate* DeckDatabase::FindTemplate(std::string_view name) const {
  const auto found = std::ranges::find(decks, name, &DeckTemplate::name);
  return found == decks.end() ? nullptr : &*found;
}

Deck DeckDatabase::FindDeck(std::string_view name) const { return GetTemplate(*this, name).MakeDeck(); }

Deck DeckDatabase::FindDeck(std::string_view name, std::span<const FighterLevelData> levels,
                            const SkillReinforcements& reinforcements) const {
  const auto levelOf = [&](const DeckTemplate::Source& card) {
    // The template's own level is ignored here. The index is not checked, so `levels` must reach
    // the highest kind in the template.
    return levels[static_cast<size_t>(card.kind)].level;
  };
  return GetTemplate(*this, name).MakeDeck(levelOf, reinforcements);
}

}  // namespace Chainkeep
