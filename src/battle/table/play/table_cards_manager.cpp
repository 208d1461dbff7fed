/*
 * Moves the player's cards round a loop: from the stack to the hand, from the hand to a lane or
 * the trash, and back to the stack on a reset. Finger drags and DragAndDropCard share OnDragCard
 * and OnEndedCardDrag, so both obey the same rules. A dropped card waits in discarded until its
 * landing puts it in the trash and SetNextCard refills the hand. When stack and hand are both
 * empty, isPassOver is set and EndPass gives the reward and the reset button. Landings, deals and
 * EndPass are tied to thisBattle.
 */
#include "battle/table/play/table_cards_manager.h"

#include "battle/table/cards/pace.h"
#include "data/save/save_data.h"
#include "framework/core/component_extentions.h"
#include "platform/core/device.h"
#include "platform/tween/node_tweens.h"

namespace Chainkeep {
namespace {

// In seconds at the normal battle speed.
constexpr float PUT_DELAY = 0.2f, DEAL_SECONDS = 0.9f, SHOW_TOP_DELAY = 0.3f, PLAYED_CARD_LINGERS = 0.3f;
constexpr float GATHER_SECONDS = 1;
/// Over a lane, the card gives way to its fighter's ghost.
constexpr float ALPHA_OVER_LANE = 0.1f;

void Tick(const std::string& sound) {
  Tova::PlaySe(sound);
  Service<Device>().Vibrate(EHaptic::selection);
}

IBattleCard* DataOf(const Handle<BattleCardController>& card) { return card ? card->Data().get() : nullptr; }

IBattleDeck::Cards DataOfAll(const BattleCards& cards) {
  const auto data = cards | std::views::transform(DataOf);
  return {data.begin(), data.end()};
}

}  // namespace

void TableCardsManager::Clear() {
  // Comes first, since pending landings are tied to it and hold references to cards that are
  // destroyed below.
  thisBattle.Renew();
  // These cards have left the hand but not reached the trash, so the three ejects below would miss
  // them.
  for (const Discarded& each : std::exchange(discarded, {})) each.card->GetNode().Destroy();
  for (const auto& cards :
       {parts.readyField.EjectCards(), parts.trash.EjectCards(), parts.stack.EjectCards()}) {
    for (const auto& card : cards) card->GetNode().Destroy();
  }
  EndHover();
  parts.deckResetController.Init();
  parts.fullComboController.Init();
  isKeepComboOnTrash = isPassOver = false;
}

void TableCardsManager::SetReady() {
  // Cards go out one after another, with delays of 0, 0.2, 0.4 and so on, until the hand is full
  // or the stack runs out. A short stack leaves blank slots.
  for (float delay = 0; parts.readyField.HasBlank() && !parts.stack.IsEmpty(); delay += PUT_DELAY) {
    parts.readyField.Put(*parts.stack.TakeTopCard(), delay);
  }
  parts.stack.ShowTopCard(DEAL_SECONDS);
  DelayedCall(thisBattle, Paced(battle, DEAL_SECONDS), [this] {
    UpdateCardHighlight();
    onCompleteReady.Emit();
  });
}

Task<> TableCardsManager::DragAndDropCard(int slot, Vec3 destination, float seconds) {
  const Handle<BattleCardController> card = parts.readyField.Card(slot);
  // The card may still be on its way into the slot, and that move would fight the tween below.
  parts.readyField.KillPutAnimation(slot);
  card->BeginDrag();
  co_await TweenWorldMove(card->GetNode(), destination, seconds)
      .SetEase(EEase::inOutSine)
      .OnUpdate([this, card] { OnDragCard(*card); });
  OnEndedCardDrag(*card);
}

void TableCardsManager::ResetNumber() {
  battle.Player().Combos().Break();
  battle.Player().GetChantField().ChangeNumber({JOKER_NUMBER});
}

void TableCardsManager::ClearSummons() { battle.Player().GetChantField().ClearSummons(); }

Task<> TableCardsManager::ResetStack() {
  // A last card that lands now must not end the pass that this reset is already ending.
  isPassOver = true;
  // Loops over a copy, because each landing finished here erases its own entry from discarded. A
  // landing may also draw a card into the hand, which is why the hand is gathered only afterwards.
  for (const Discarded& each : std::vector(discarded)) each.landing.Kill(true);
  isPassOver = false;
  parts.stack.KillShowTopAnimation();

  BattleCards cards = parts.trash.EjectCards();
  std::ranges::copy(parts.readyField.EjectCards(), std::back_inserter(cards));
  EndHover();
  parts.stack.RetrieveCards(cards);
  onResetStack.Emit();
  Tova::PlaySe("cardShuffle");
  co_await Delay(Paced(battle, GATHER_SECONDS));
  SetReady();
}

IBattleDeck::Cards TableCardsManager::Hands() const {
  Cards hands;
  for (int slot = 0; slot < BattleCardReadyField::CARD_QUANTITY; ++slot) {
    hands.push_back(DataOf(parts.readyField.Card(slot)));
  }
  return hands;
}

IBattleDeck::Cards TableCardsManager::Stack() const { return DataOfAll(parts.stack.Cards()); }

IBattleDeck::Cards TableCardsManager::Trash() const { return DataOfAll(parts.trash.Cards()); }

IBattleCard* TableCardsManager::StackTop() const {
  return parts.stack.IsEmpty() ? nullptr : DataOf(parts.stack.Cards().front());
}

void TableCardsManager::Update() {
  if (BattleCardController* card = parts.readyField.DraggingCard()) OnDragCard(*card);
}

void TableCardsManager::Awake() {
  parts.readyField.ObserveDragCardBegan().Subscribe(*this,
                                                    [this](const auto& card) { OnBeganCardDrag(*card); });
  parts.readyField.ObserveDragCardEnded().Subscribe(*this,
                                                    [this](const auto& card) { OnEndedCardDrag(*card); });
  battle.Player().Gauge().Mana().Subscribe(*this, [this] { UpdateCardHighlight(); });
}

void TableCardsManager::OnBeganCardDrag(BattleCardController& card) {
  parts.lanes.SetDroppableFighter(card.Data());
  onBeginCardDrag.Emit(card);
  Tick("drag");
}

void TableCardsManager::OnDragCard(BattleCardController& card) {
  const int lane = parts.lanes.TryShowDroppableFighter(card);
  const bool isOverLane = lane != LaneDropField::NO_LANE;
  // Ticks once on entering a lane: going from lane 0 to 1 ticks, staying on 1 or leaving for none
  // does not.
  if (std::exchange(prevTryDropIndex, lane) != lane && isOverLane) Tick("drag_ka");
  card.SetAlpha(isOverLane ? ALPHA_OVER_LANE : 1);
  HoverTrash(parts.trash.ContainsPoint(card.GetNode().WorldPosition()));
  // HoverTrash has just brought prevEnableTrash up to date, so the order of these two calls
  // matters.
  card.SetOverTrash(prevEnableTrash);
}

void TableCardsManager::OnEndedCardDrag(BattleCardController& card) {
  // The player and auto-play can hold the same card. The first to drop it decides.
  if (!parts.readyField.Contains(card)) return;
  onEndCardDrag.Emit(card);
  EndHover();
  // The trash is asked before the lanes, so it wins where both lie under the card.
  if (parts.trash.ContainsPoint(card.GetNode().WorldPosition())) {
    Discard(card, 0);
    if (!isKeepComboOnTrash) battle.Player().Combos().Break();
  } else if (parts.lanes.TryPutFighter(card)) {
    UpdateCardHighlight();
    Discard(card, PLAYED_CARD_LINGERS);
  } else {
    card.SetAlpha(1);
    parts.readyField.Return(card);
    Tova::PlaySe("return");
  }
}

void TableCardsManager::HoverTrash(bool isOver) {
  if (std::exchange(prevEnableTrash, isOver) == isOver) return;
  if (!isOver) return parts.trash.PointerExit();
  Tick("drag_ka");
  parts.trash.PointerOver();
}

void TableCardsManager::EndHover() {
  prevTryDropIndex = LaneDropField::NO_LANE;
  parts.lanes.HidePreview();
  HoverTrash(false);
}

void TableCardsManager::Discard(BattleCardController& card, float delay) {
  // The card leaves the hand at once, which makes a second OnEndedCardDrag for it return early.
  // Its replacement comes only with the landing.
  parts.readyField.Remove(card);
  const auto land = [this, &card] {
    std::erase_if(discarded, [&card](const Discarded& each) { return each.card == &card; });
    // Undoes the fade from hovering over a lane.
    card.SetAlpha(1);
    parts.trash.Put(card);
    SetNextCard();
  };
  discarded.push_back({card, DelayedCall(thisBattle, Paced(battle, delay), land)});
  onDiscardCards.Emit();
}

void TableCardsManager::SetNextCard() {
  BattleCardController* card = parts.stack.TakeTopCard();
  if (card) {
    card->TurnFront();
    parts.readyField.Put(*card, 0);
    UpdateCardHighlight();
    parts.stack.ShowTopCard(SHOW_TOP_DELAY);
  } else if (parts.readyField.IsEmpty() && !std::exchange(isPassOver, true)) {
    // Two last cards can be on their way together. The first to land finds the hand empty and ends
    // the pass; for the second, isPassOver is already true, so the reward does not run twice.
    Spawn(thisBattle, EndPass());
  }
  // Null when the stack had no card left.
  onSetNextCard.Emit(card);
}

Task<> TableCardsManager::EndPass() {
  FullComboController& fullCombo = parts.fullComboController;
  if (fullCombo.IsAchieved() && !battle.IsOver()) {
    const bool isKnown = SaveData::Instance().HasTutorialFinished(ETutorial::tutorialFullCombo);
    co_await (isKnown ? fullCombo.Show() : fullCombo.ShowTutorial());
  }
  // Auto-play does not wait for the button, and may have dealt a new hand meanwhile.
  if (isPassOver && !battle.IsOver()) parts.deckResetController.ShowButton();
}

// What a card costs and whether it can be dragged depend on the mana and the last numbers, so this
// runs after a deal, a draw, a play and each change of mana.
void TableCardsManager::UpdateCardHighlight() {
  const ChantField& field = battle.Player().GetChantField();
  for (int slot = 0; slot < BattleCardReadyField::CARD_QUANTITY; ++slot) {
    BattleCardController* card = parts.readyField.Card(slot);
    if (!card) continue;
    const CardCost cost{.mana = field.NeedMana(card->Numbers()),
                        .isChained = field.IsContinuousNumber(card->Numbers()),
                        .isAffordable = field.IsEnableChant(card->Numbers())};
    parts.readyField.SetDraggable(*card, cost.isAffordable);
    card->SetCost(cost);
  }
}

}  // namespace Chainkeep
