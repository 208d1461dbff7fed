/*
 * Builds the deck templates from a sheet with one deck per row. A row is either a lone fighter
 * kind, which is expanded into a whole deck, or a name followed by its cards; the check then
 * treats both alike.
 */
#include "content/table_rule.h"
#include "data/decks/deck_database.h"

namespace Chainkeep::Content {
namespace {

const std::string SHEET = "tables/decks.csv";
constexpr int SINGLE_KIND_DECK_SIZE = 6;

/// A deck for trying out one kind, named after it.
DeckTemplate CreateSingleKindDeck(EFighterKind kind) {
  DeckTemplate deck{EnumName(kind)};
  // Cards are numbered "1" to "6" and given no level, so they keep the default of the card's type.
  for (int number = 1; number <= SINGLE_KIND_DECK_SIZE; ++number)
    deck.cards.push_back({std::to_string(number), kind});
  return deck;
}

DeckTemplate ImportDeck(const Row& row) {
  // The number of cells alone decides, so a single cell must name a kind; a deck name without
  // cards would be read as one too.
  if (row.Size() == 1) return CreateSingleKindDeck(row.Get<EFighterKind>(0));
  DeckTemplate deck{row.cells[0]};
  for (size_t column = 1; column < row.Size(); ++column) {
    const Row card = row.SplitCell(column);
    // The sheet has the kind first, then the number and the level, while the card takes its number
    // first.
    deck.cards.push_back({card.Get<std::string>(1), card.Get<EFighterKind>(0), card.Get<int>(2)});
  }
  return deck;
}

DeckDatabase Import(const Sources& sources) {
  DeckDatabase database;
  for (const Row& row : sources.ReadSheet(SHEET).rows) database.decks.push_back(ImportDeck(row));
  return database;
}

void Check(const DeckDatabase& database, const Checker& check) {
  for (const DeckTemplate& deck : database.decks) {
    // Single-kind decks bear the name of their kind, so a listed deck with such a name can clash
    // with one.
    check.In(SHEET).Unique(deck.name);
    const Checker row = check.In(SHEET).In(deck.name);
    row.Require(deck.cards.size() >= MIN_DECK_CARDS, "has too few cards");
    for (const DeckTemplate::Source& card : deck.cards) {
      row.Fighter(card.kind);
      row.Numbers(card.number);
      row.CardLevel(card.level);
    }
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
