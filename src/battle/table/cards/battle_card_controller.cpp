/*
 * Keeps one card's node in step with its data, its readiness, its cost and the player's combo, and
 * leaves the drawing of the sides and marks to the BattleCardView below it. Set has to supply the
 * data before the card becomes ready, because becoming ready applies the combo to that data. Combo
 * changes are ignored while the card is not ready, and SetReady(true) catches up with the current
 * value. Leaving the ready state forgets the cost and clears the marks.
 */
#include "battle/table/cards/battle_card_controller.h"

#include "battle/engine/battle.h"
#include "data/cards/card_face.h"
#include "framework/core/component_extentions.h"
#include "platform/ui/canvas.h"
#include "theme/basics.h"

namespace Chainkeep {
namespace {

constexpr Color CHAIN_GLOW{1, 0.92f, 0.016f, 1};
constexpr float HELD_SCALE = 1.12f, OVER_TRASH_SCALE = 0.6f;
constexpr Color OVER_TRASH_TINT = Color::Hex(0xff9a9a);

}  // namespace

void BattleCardController::Build(Node& node, Battle& battle) {
  node.SetSize(SIZE);
  // The card takes no touches itself; the hand finds the touched card by its rectangle.
  node.Add<CanvasGroup>().SetBlocksRaycasts(false);
  node.Add<DrawEffect>();
  BattleCardView& view = AddBattleCardView(node, "View");
  // The view is built at the face's own size. One scale taken from the widths fits it to SIZE, so
  // the heights agree only while both sizes have the same proportions.
  view.GetNode().SetLocalScale(SIZE.x / CardFace::SIZE.x);
  const auto tag = AddImage(node, "Cost", "ui/pill").Size(132, 40).Bottom(-36).Hidden();
  Image& chainIcon = AddPicture(tag, "Chain").Size(60, 30).Left(8);
  AddPicture(tag, "Mana", "table/mana_full").Size(24, 30).At(18, 0);
  Label& costText = AddLabel(tag, "Amount", {}, Theme::BODY).Size(32, 40).Right(5, 1).OneLine();
  node.Add<BattleCardController>(battle, Parts{view, tag, chainIcon, costText});
}

void BattleCardController::Set(CardPtr data) {
  basedata = std::move(data);
  parts.view.Set(*basedata);
}

int BattleCardController::Combo() const { return battle.Player().Combos().Combo(); }

void BattleCardController::ResetCard() {
  parts.view.SetValid(true);
  parts.view.SetBack();
  SetAlpha(1);
  EndDrag();
  comboChanges.Dispose();
  // A frame late, so that the card which moves the combo is summoned with the boost that it waited with.
  comboChanges = battle.Player().Combos().ComboChanged().Delay(0).Subscribe(*this, [this] {
    if (isReady) ApplyCombo();
  });
}

void BattleCardController::SetReady(bool ready) {
  isReady = ready;
  if (ready) {
    ApplyCombo();
    ShowCost();
  } else {
    // With no cost stored, the next SetCost counts as a change even if its values equal the old
    // ones, so the marks are drawn again.
    cost.reset();
    parts.costTag.SetActive(false);
    parts.view.ClearComboEffect();
  }
}

void BattleCardController::SetCost(CardCost newCost) {
  if (std::exchange(cost, newCost) != newCost) ShowCost();
}

void BattleCardController::TurnFront() {
  Tova::PlaySe("cardTurn");
  parts.view.TurnFront();
}

void BattleCardController::TurnBack() {
  // The view's flip leaves the dimming alone, so a card that SetNegative dimmed in the trash would
  // go back to the pile still dimmed.
  parts.view.SetValid(true);
  parts.view.TurnBack();
}

void BattleCardController::SetAlpha(float alpha) { GetNode().Require<CanvasGroup>().SetAlpha(alpha); }

void BattleCardController::BeginDrag() {
  GetNode().SetAsLastSibling();
  SetOverTrash(false);
  parts.view.SetShadow(true);
}

void BattleCardController::SetOverTrash(bool isOver) {
  auto& effect = GetNode().Require<DrawEffect>();
  // Held cards grow through the DrawEffect, which leaves the node's own scale to the tweens and
  // the fields.
  effect.scale = isOver ? OVER_TRASH_SCALE : HELD_SCALE;
  effect.tint = isOver ? OVER_TRASH_TINT : WHITE;
}

void BattleCardController::EndDrag() {
  GetNode().Require<DrawEffect>().tint = WHITE;
  GetNode().Require<DrawEffect>().scale = 1;
  parts.view.SetShadow(false);
}

void BattleCardController::ShowCost() {
  // A cost that arrives while the card is face down is stored but not drawn; SetReady(true) draws
  // it. The view changes its side as a flip starts, so a card that is still turning up already
  // passes.
  if (!cost || parts.view.IsBack()) return;
  parts.view.SetValid(cost->isAffordable);
  cost->isChained ? parts.view.EnableLuminous(CHAIN_GLOW) : parts.view.DisableLuminous();
  parts.costTag.SetActive(isReady);
  parts.chainIcon.SetSprite(cost->isChained ? "table/chain_link" : "table/chain_broken");
  parts.costText.SetText(std::to_string(cost->mana));
  parts.costText.SetTint(cost->isAffordable ? Theme::CREAM : Theme::RED);
}

void BattleCardController::ApplyCombo() { ApplyComboPowerUp(*basedata, Combo()); }

}  // namespace Chainkeep
