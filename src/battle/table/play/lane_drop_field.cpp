/*
 * Finds the lane under a dragged card, and shows or makes the play there. Both entry points ask
 * CanPlay first and then cast a ray from the card to a DroppableDomain; TryShowDroppableFighter
 * passes the result to Preview, while TryPutFighter clears the preview and summons. The ghost has
 * two pieces of state: ghostCard, for which it is dressed, and isGhostVisible, which lets repeated
 * calls during a drag return early.
 */
#include "battle/table/play/lane_drop_field.h"

#include "battle/engine/battle.h"
#include "battle/view/fields/chant_place_view.h"
#include "battle/view/fighters/battle_fighter_view.h"
#include "data/save/save_data.h"
#include "platform/field/box_collider.h"
#include "platform/ui/label.h"

namespace Chainkeep {
namespace {

constexpr float RAY_LENGTH = 1000;
/// From the ghost's feet, in canvas units.
constexpr Vec2 NAME_OFFSET{0, 132};

}  // namespace

int LaneDropField::TryShowDroppableFighter(BattleCardController& card) {
  const bool canPlay = CanPlay(card);
  const DroppableDomain* domain = canPlay ? DomainUnder(card) : nullptr;
  if (domain) SetDroppableFighter(card.Data());
  Preview(domain, canPlay);
  return domain ? domain->index : NO_LANE;
}

bool LaneDropField::TryPutFighter(BattleCardController& card) {
  const DroppableDomain* domain = CanPlay(card) ? DomainUnder(card) : nullptr;
  HidePreview();
  if (!domain) return false;
  battle.Player().GetChantField().SummonFighter(card.Data(), card.Numbers(), card.Combo(), domain->index);
  return true;
}

void LaneDropField::SetDroppableFighter(const CardPtr& fighterData) {
  if (std::exchange(ghostCard, fighterData) == fighterData) return;
  // Goes through the flag, so that the next preview counts as a change and starts the walk for the
  // new fighter.
  SetVisibleDroppableFighter(false);
  parts.droppableFighterView.Set(ETeam::player, *fighterData, fighterData->Source().size, 0);
  // Set straight on the view, since the flag is already false and SetVisibleDroppableFighter would
  // return at once.
  parts.droppableFighterView.SetVisible(false);
  // Saved levels count from 0, and anything lower is shown as the first: -1 and 0 both read Lv.1,
  // and 4 reads Lv.5.
  const int level = std::max(SaveData::Data().FighterLevel(fighterData->kind).level, 0);
  parts.droppableFighterNameText.SetText(fmt::format("{}\nLv.{}", fighterData->Name(), level + 1));
}

void LaneDropField::MaskDroppableDomains(unsigned mask) {
  // The shift binds tighter than the &. A mask of 5 leaves lanes 0 and 2 on and turns lane 1 off.
  for (const auto& domain : parts.droppableDomains) domain->GetNode().SetActive(mask >> domain->index & 1);
}

// isGhostVisible starts as true so that this first hide is not skipped as no change.
void LaneDropField::Awake() { HidePreview(); }

bool LaneDropField::CanPlay(const BattleCardController& card) const {
  return !battle.IsOver() && battle.Player().GetChantField().IsEnableChant(card.Numbers());
}

DroppableDomain* LaneDropField::DomainUnder(const BattleCardController& card) const {
  const Ray ray = parts.camera.CanvasToRay(card.GetNode().WorldPosition());
  const auto hit = Raycast(ray, DroppableDomain::LAYER, RAY_LENGTH);
  return hit ? &hit->collider.GetNode().Require<DroppableDomain>() : nullptr;
}

void LaneDropField::Preview(const DroppableDomain* hovered, bool showsHints) {
  for (const auto& domain : parts.droppableDomains) {
    domain == hovered ? domain->place.FloatDroppableDomain() : domain->place.SinkDroppableDomain();
    domain->hint.SetActive(showsHints && domain->IsLive() && domain != hovered);
  }
  SetVisibleDroppableFighter(hovered);
  if (!hovered) return;
  // Nearer to the camera, it shows at the same place but in front of whoever stands there.
  const Vec3 feet = battle.Player().SummonPos(hovered->index) - parts.camera.Forward();
  Node& name = parts.droppableFighterNameText.GetNode();
  parts.droppableFighterView.GetNode().SetWorldPosition(feet);
  name.SetAnchoredPosition(parts.camera.WorldToLocal(*name.Parent(), feet) + NAME_OFFSET);
}

void LaneDropField::SetVisibleDroppableFighter(bool isVisible) {
  if (std::exchange(isGhostVisible, isVisible) == isVisible) return;
  parts.droppableFighterNameText.GetNode().SetActive(isVisible);
  parts.droppableFighterView.SetVisible(isVisible);
  parts.droppableFighterView.SetHPBarVisible(false);
  if (isVisible) parts.droppableFighterView.PlayWalk();
}

}  // namespace Chainkeep
