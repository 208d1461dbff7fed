/*
 * Tests the names and values of table rows against the databases, atlas indexes, sound files and
 * font of the current world. Every failure goes through Require, which adds a message with the
 * row's place to the caller's list and returns false instead of throwing, so one run can report
 * many mistakes. Atlas indexes and the keys seen so far are shared between checkers through
 * Service.
 */
#include "content/checker.h"

#include "content/font_coverage.h"
#include "data/decks/deck_database.h"
#include "data/fighters/fighter_database.h"
#include "data/fighters/number_text.h"
#include "data/fighters/skill_database.h"
#include "data/relics/relic_database.h"
#include "framework/core/message_database.h"
#include "platform/storage/file_layer.h"
#include "platform/storage/record_json.h"

namespace Chainkeep::Content {
namespace {

struct AtlasEntry {
  int page = 0;
};
CHAINKEEP_RECORD(AtlasEntry, page)

struct AtlasIndex {
  // By the sprite's name without its folder.
  std::map<std::string, AtlasEntry> sprites;
};
CHAINKEEP_RECORD(AtlasIndex, sprites)

/// What the checks of one run remember.
struct Memory {
  // By folder within art/. A folder is looked up on disk only the first time.
  std::map<std::string, AtlasIndex> atlases;
  std::set<std::pair<std::string, std::string>> keysByPlace;
};

std::filesystem::path Baked(const std::string& path) { return World::Current().ContentDir() / path; }

// A folder without an index file gets an empty one, so its sprites are reported as absent and
// nothing throws. The reference stays valid when more atlases are added, because a std::map does
// not move its entries.
const AtlasIndex& Atlas(const std::string& folder) {
  const auto [entry, isNew] = Service<Memory>().atlases.try_emplace(folder);
  const std::filesystem::path index = Baked("art/" + folder + ".json");
  if (isNew && exists(index)) entry->second = FromJson<AtlasIndex>(ReadFile(index));
  return entry->second;
}

}  // namespace

// The new checker shares this one's error list, which must outlive both. An empty place adds no
// colon: from "", In("a.csv") gives "a.csv", and In("x") on that gives "a.csv: x".
Checker Checker::In(std::string_view part) const {
  return {errors, place.empty() ? std::string(part) : fmt::format("{}: {}", place, part)};
}

bool Checker::Require(bool condition, std::string_view reason) const {
  if (!condition) errors.push_back(fmt::format("{}: {}", place, reason));
  return condition;
}

bool Checker::Exists(bool exists, std::string_view what, std::string_view name) const {
  return exists || Require(false, fmt::format("there is no {} \"{}\"", what, name));
}

// The place is part of the key, so two tables may use the same name. The set keeps the first use,
// and each later one is reported.
bool Checker::Unique(std::string_view key) const {
  return Require(Service<Memory>().keysByPlace.emplace(place, key).second,
                 fmt::format("\"{}\" comes twice", key));
}

bool Checker::Sprite(const std::string& name) const {
  // "ui/icons/star" is sought as "star" in art/ui/icons.json.
  const std::filesystem::path path = name;
  return Exists(Atlas(path.parent_path()).sprites.contains(path.filename()), "sprite", name);
}

bool Checker::Sound(const std::string& name) const {
  return Exists(exists(Baked("Audio/SE/" + name + ".wav")), "sound", name);
}

bool Checker::Music(const std::string& name) const {
  return Exists(exists(Baked("Audio/BGM/" + name + ".ogg")), "music", name);
}

bool Checker::Text(std::string_view key) const {
  return Exists(Tova::MessageDatabase::Instance().HasText(key), "text", key);
}

bool Checker::Glyphs(std::string_view text) const {
  const std::string missing = Service<FontCoverage>().Missing(text);
  // The characters that cannot be drawn serve as the name in the message.
  return Exists(missing.empty(), "glyph in the font for", missing);
}

bool Checker::Fighter(EFighterKind kind) const {
  return Exists(FighterDatabase::Instance().Find(kind), "fighter", EnumName(kind));
}

bool Checker::CommonSkill(EFighterSkillKind kind) const {
  const SkillData* skill = SkillDatabase::Instance().Find(kind);
  return Exists(skill && !skill->isUnique, "common skill", EnumName(kind));
}

bool Checker::Relic(ERelicKind kind) const {
  return Exists(RelicDatabase::Instance().Find(kind), "relic", EnumName(kind));
}

bool Checker::Deck(std::string_view name) const {
  return Exists(DeckDatabase::Instance().FindTemplate(name), "deck", name);
}

bool Checker::Effect(EEffect effect) const {
  const std::string name = EnumName(effect);
  // Being in range is not enough: retired enumerators keep their values and are told apart only by
  // the end of their names.
  return Exists(effect >= EEffect::none && effect < EEffect::reserve13 && !name.ends_with("Obsolete"),
                "effect", name);
}

bool Checker::Numbers(std::string_view numberText) const {
  return Require(NumberText::Parse(numberText).has_value(),
                 fmt::format("\"{}\" is not a number text", numberText));
}

bool Checker::CardLevel(int level) const {
  // Levels count from 0, so MAX_UNIT_LEVEL itself is out of range.
  return Exists(level >= 0 && level < MAX_UNIT_LEVEL, "card level", std::to_string(level));
}

bool Checker::Rarity(int rarity) const {
  return Exists(rarity >= 0 && rarity < MAX_RARITY, "rarity", std::to_string(rarity));
}

}  // namespace Chainkeep::Content
