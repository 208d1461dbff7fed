/*
 * Merges the effect recipes of several JSON files into one map and refuses an effect that occurs
 * in two of them. The check goes by the list of effects instead of the map, so that it also finds
 * those without a recipe.
 */
#include "battle/view/effects/effect_database.h"
#include "content/table_rule.h"

namespace Chainkeep::Content {
namespace {

constexpr std::array FILES{"effects/attacks.json", "effects/fighters.json", "effects/interface.json"};

EffectDatabase Import(const Sources& sources) {
  EffectDatabase database;
  for (const std::string file : FILES) {
    auto recipes = sources.ReadJson<decltype(database.recipes)>(file);
    // merge moves over only the recipes whose effect is not yet in the map. What stays behind is
    // therefore a duplicate, and the first of these is named in the error.
    database.recipes.merge(recipes);
    if (!recipes.empty()) throw ContentError(file + ": " + EnumName(recipes.begin()->first) + " comes twice");
  }
  return database;
}

void Check(const EffectDatabase& database, const Checker& check) {
  // Leaves out value 0 and everything from reserve13 on.
  for (int value = 1; value < static_cast<int>(EEffect::reserve13); ++value) {
    const auto kind = static_cast<EEffect>(value);
    const std::string name = EnumName(kind);
    const Checker effect = check.In("effects").In(name);
    // The name is tested first, so an obsolete effect may lack a recipe without a report. The
    // lookup below relies on the recipe being there.
    if (name.ends_with("Obsolete") || !effect.Require(database.recipes.contains(kind), "has no recipe"))
      continue;
    const EffectRecipe& recipe = database.recipes.at(kind);
    for (const auto* emitters : {&recipe.back, &recipe.front}) {
      for (const ParticleEmitter& emitter : *emitters) {
        effect.Require(emitter.burst > 0 || emitter.rate > 0, "an emitter gives off nothing");
        for (const std::string& sprite : emitter.sprites) effect.Sprite(sprite);
      }
    }
  }
}

const TableRule RULE(Import, Check);

}  // namespace
}  // namespace Chainkeep::Content
