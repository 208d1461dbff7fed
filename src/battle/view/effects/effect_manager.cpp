/*
 * Builds an effect as a node with up to two particle systems, one for each drawing layer, and
 * times its removal. The field calls go through Birth, which hangs the effect under one shared,
 * scaled node, and then place or reparent it; BirthOnCanvas makes it straight under the caller's
 * node. An absent effect passes through as an empty handle, so each step tests it before use.
 */
#include "battle/view/effects/effect_manager.h"

#include "battle/view/effects/effect_database.h"
#include "battle/view/fields/field_picture.h"
#include "data/parameters/parameters.h"
#include "platform/field/camera.h"
#include "platform/field/particle_system.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

constexpr Quat UPRIGHT{1, 0, 0, 0};

void AddParticles(Node& effect, const std::vector<ParticleEmitter>& emitters, int sortingOrder) {
  if (!emitters.empty()) effect.Add<ParticleSystem>(emitters).sortingOrder = sortingOrder;
}

Handle<Node> Make(EEffect kind, Node& parent) {
  if (kind == EEffect::none) return {};
  const auto& recipes = EffectDatabase::Instance().recipes;
  const auto found = recipes.find(kind);
  if (found == recipes.end()) {
    Log::Info("Target effect is not registered. : effect = {}", EnumName(kind));
    return {};
  }
  const EffectRecipe& recipe = found->second;
  Node& effect = parent.AddChild(EnumName(kind));
  AddParticles(effect, recipe.back, FieldPicture::underFoot);
  AddParticles(effect, recipe.front, FieldPicture::effects);
  const float seconds = recipe.PlayingSeconds();
  // A looping recipe has infinite seconds and gets no timer, so it stays until something else
  // destroys it.
  if (std::isfinite(seconds)) Delay(seconds).Subscribe(effect, [&effect] { effect.Destroy(); });
  return effect;
}

}  // namespace

Handle<Node> EffectManager::Birth(EEffect effect) {
  // Made on first use, and again once the handle is empty. Recipes are in canvas units, so this
  // scale turns 360 of them into one world unit.
  if (!home) home = World::Current().Root().AddChild("Effects").SetLocalScale(1 / FieldPicture::UNITS_ACROSS);
  return Make(effect, *home);
}

Handle<Node> EffectManager::BirthAt(EEffect effect, Vec3 worldPos) {
  const Handle<Node> node = Birth(effect);
  if (node) node->SetWorldPosition(worldPos);
  return node;
}

Handle<Node> EffectManager::BirthBy(EEffect effect, Node& parent) {
  const Handle<Node> node = Birth(effect);
  SetParent(node, parent);
  // SetParent has just cleared the local angles, which leaves the effect turned with its parent,
  // so the world rotation must be set after it.
  if (node) node->SetWorldRotation(UPRIGHT);
  return node;
}

Handle<Node> EffectManager::BirthOnCanvas(EEffect effect, Node& parent, float scale) {
  const Handle<Node> node = Make(effect, parent);
  if (node) node->SetLocalScale(scale);
  return node;
}

Handle<Node> EffectManager::BirthSummonEffect(Vec3 pos, int combo) {
  constexpr std::array KINDS{EEffect::summon0, EEffect::summon1, EEffect::summon2, EEffect::summon3};
  const auto& boosts = Parameters::Instance().comboBufs;
  // Starts at the grandest and steps down while the combo misses that grade's threshold. With
  // thresholds 2, 4 and 6, a combo of 3 counts as 4: it misses 6 but reaches 4, which gives
  // summon2. The table needs at least three entries, in rising order.
  size_t grade = KINDS.size() - 1;
  while (grade > 0 && combo + 1 < boosts.at(grade - 1).combo) --grade;
  return BirthAt(KINDS[grade], pos);
}

void EffectManager::SetParent(const Handle<Node>& effect, Node& parent) {
  if (!effect) return;
  const Vec3 lift = Camera::Main().Forward() * Parameters::Instance().effectOffset;
  effect->SetParent(parent);
  effect->SetWorldPosition(parent.WorldPosition() + lift).SetLocalAngles({});
}

void EffectManager::Dismiss(Handle<Node>& effect) {
  if (effect) effect->Destroy();
  effect = nullptr;
}

}  // namespace Chainkeep
