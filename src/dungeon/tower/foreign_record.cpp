/*
 * Turns a record received as a list of numbers into an opponent's run, or throws RecordError when
 * one of its checks fails. The numbers become bytes, the bytes are decompressed to text and the
 * text is decoded into decks. The cards are then replaced by ones built from this game's own
 * tables, and the relics, name and id are checked or cut to length.
 */
#include "dungeon/tower/foreign_record.h"

#include "data/fighters/fighter_database.h"
#include "data/fighters/skill_database.h"
#include "data/popups/input_name_popup.h"
#include "data/relics/relic_database.h"
#include "data/save/record_codec.h"
#include "dungeon/tower/string_compressor.h"
#include "platform/core/random.h"
#include "platform/graphics/utf8.h"

namespace Chainkeep {
namespace {

constexpr size_t MAX_ID_LENGTH = 64;

void Require(bool condition, const char* reason) {
  if (!condition) throw RecordError(reason);
}

std::string Unpack(std::span<const std::int64_t> body) {
  // Checked before the values are narrowed to bytes, since the conversion would wrap silently: 300
  // would turn into 44.
  Require(std::ranges::all_of(body, [](std::int64_t value) { return value >= 0 && value <= UINT8_MAX; }),
          "its body is not bytes");
  auto text = StringCompressor::Decompress(std::vector<std::uint8_t>(body.begin(), body.end()));
  Require(text.has_value(), "its body is damaged or too long");
  return *std::move(text);
}

/// Control characters, line breaks and the invisible format characters, which could reorder or hide what is
/// shown around a name (such as the right-to-left override).
bool IsControlOrFormat(char32_t c) {
  // Both ends of a range belong to it, and a single character is a range with equal ends. U+202E,
  // the right-to-left override, falls into 0x2028 to 0x202E.
  constexpr std::pair<char32_t, char32_t> RANGES[] = {
      {0x0000, 0x001F},   {0x007F, 0x009F},   {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},
      {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
      {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},
      {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3},
      {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F}};
  return std::ranges::any_of(RANGES,
                             [c](const auto& range) { return c >= range.first && c <= range.second; });
}

/// At most that many characters, none of which is a control or format character.
std::string OneShortLine(std::string_view text, size_t maxLength) {
  // Works on whole characters, so the cut cannot split one that takes several bytes. Removal comes
  // first, so invisible characters do not use up the allowed length.
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, IsControlOrFormat);
  return EncodeUtf8(characters.substr(0, maxLength));
}

CardPtr Rebuild(const FighterData& claimed) {
  Require(!claimed.IsCannon() && !claimed.IsWall() && !claimed.IsManaPod() && !claimed.IsCardboard(),
          "a card is no fighter");
  const SkillDatabase& skills = SkillDatabase::Instance();
  for (const EFighterSkillKind skill : claimed.commonSkills) {
    // An empty slot is let through before the lookup, so the database is not asked for none.
    Require(skill == EFighterSkillKind::none || !skills.Get(skill).isUnique, "a slot holds a unique skill");
  }
  for (const SkillReinforcementData& row : skills.skillReinforcementDatas) {
    const int level = claimed.commonSkillReinforcements.at(static_cast<size_t>(row.kind));
    Require(level >= 0 && level <= row.MaxLevel(), "a reinforcement is out of range");
  }

  // Create asks for a generator; with a fixed seed, anything it might draw would come out the same
  // each time.
  Random unused(0);
  CardPtr card = FighterDatabase::Instance().Create(claimed.kind, claimed.level,
                                                    claimed.commonSkillReinforcements, unused);
  // Compares the claim with a new card of the same kind, level and reinforcements. Fewer slots
  // than that card has are accepted.
  Require(claimed.GetNumSkillSlot() <= card->GetNumSkillSlot(), "a card has too many slots");
  card->numbers = claimed.numbers;
  card->commonSkills = claimed.commonSkills;
  // Must follow the copying of the skills, since it applies the increases that they bring.
  card->ApplyIncreasingByCommonSkill();
  return card;
}

}  // namespace

EveryonesTowerEnemyData ReadForeignRecord(std::span<const std::int64_t> body) {
  EveryonesTowerEnemyData run = DecodeTowerRun(Unpack(body));
  Require(!run.decks.empty() && run.MaxFloor() <= MAX_EVERYONES_TOWER_FLOOR,
          "it has too few or too many decks");
  for (Deck& deck : run.decks) {
    Require(deck.cards.size() >= MIN_DECK_CARDS && deck.cards.size() <= MAX_OPPONENT_DECK_CARDS,
            "a deck has too few or too many cards");
    for (CardPtr& card : deck.cards) card = Rebuild(*card);
    // A deck's name is dropped altogether, so unlike the player's name it needs no filtering.
    deck.name.clear();
  }
  // The record goes into the save, so nothing in it may be longer than it has a use for.
  run.relics.resize(std::min<size_t>(run.relics.size(), MAX_EVERYONES_TOWER_FLOOR));
  // Runs after the list has been cut, so only the entries that are kept can cause a rejection. A
  // relic that the database does not know is refused like a pending one, while none passes as an
  // empty entry.
  for (const ERelicKind relic : run.relics) {
    const RelicData* definition = RelicDatabase::Instance().Find(relic);
    Require(relic == ERelicKind::none || (definition && !definition->isPending),
            "it holds an unreleased relic");
  }
  run.name = OneShortLine(run.name, InputNamePopup::MAX_LENGTH);
  run.guid = OneShortLine(run.guid, MAX_ID_LENGTH);
  return run;
}

}  // namespace Chainkeep
