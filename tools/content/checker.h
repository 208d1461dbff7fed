#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/kinds/effect_kind.h"
#include "data/kinds/fighter_kind.h"
#include "data/kinds/relic_kind.h"
#include "data/kinds/skill_kind.h"

namespace Chainkeep::Content {

/// Checks one row of a table against the baked content, and notes each mistake as "file: row: reason". Every
/// check returns whether it passed.
class Checker {
 public:
  Checker(std::vector<std::string>& errors, std::string place) : errors(errors), place(std::move(place)) {}

  /// A checker for a part of this one's place: `check.In("tables/decks.csv").In(deck.name)`.
  Checker In(std::string_view part) const;

  bool Require(bool condition, std::string_view reason) const;
  /// That no earlier call in this place had this key.
  bool Unique(std::string_view key) const;

  bool Sprite(const std::string& name) const;
  bool Sound(const std::string& name) const;
  bool Music(const std::string& name) const;
  bool Text(std::string_view key) const;
  /// That the font can draw every character of a text that is shown as it stands.
  bool Glyphs(std::string_view text) const;
  bool Fighter(EFighterKind kind) const;
  bool CommonSkill(EFighterSkillKind kind) const;
  bool Relic(ERelicKind kind) const;
  bool Deck(std::string_view name) const;
  /// That it is `none` or an effect in use.
  bool Effect(EEffect effect) const;
  bool Numbers(std::string_view numberText) const;
  bool CardLevel(int level) const;
  bool Rarity(int rarity) const;

 private:
  bool Exists(bool exists, std::string_view what, std::string_view name) const;

  std::vector<std::string>& errors;
  std::string place;
};

}  // namespace Chainkeep::Content
