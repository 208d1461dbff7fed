/*
 * Offers a new deal when the deck has run out, and carries it out for mana. A click spawns
 * ResetDeck, which starts RunReset as a separate task held in running; that handle also keeps a
 * second reset from starting. RunReset clears the number and the summons, takes the mana, and then
 * lets the table gather and deal.
 */
#include "battle/table/play/deck_reset_controller.h"

#include "battle/table/cards/pace.h"
#include "battle/table/play/table_cards_manager.h"
#include "data/parameters/parameters.h"
#include "framework/core/component_extentions.h"
#include "platform/core/timers.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/button.h"

namespace Chainkeep {
namespace {

constexpr float SPRING_SECONDS = 0.3f, PULSE_DELAY = 0.5f, PULSE_SECONDS = 0.3f, HIDE_DELAY = 0.2f;

}  // namespace

void DeckResetController::Init() {
  running.Dispose();
  HideButton();
}

void DeckResetController::ShowButton() {
  Node& button = resetButton.GetNode();
  // The pulse below loops forever, so an earlier one has to be killed before the button is shown
  // again.
  KillTweens(button);
  button.SetLocalScale({0.7f, 1, 1}).SetActive(true);
  TweenScale(button, EAxis::x, 1, Paced(battle, SPRING_SECONDS)).SetEase(EEase::outElastic);
  TweenScale(button, EAxis::x, 1.05f, Paced(battle, PULSE_SECONDS))
      .SetDelay(Paced(battle, PULSE_DELAY))
      .SetLoops(LOOP_FOREVER, ELoop::yoyo);
  onShowButton.Emit();
  Tova::PlaySe("fulled");
}

void DeckResetController::HideButton() {
  KillTweens(resetButton.GetNode());
  resetButton.GetNode().SetActive(false);
}

Task<> DeckResetController::ResetDeck() {
  // A second call returns at once; it does not wait for the first reset to end.
  if (running.IsActive()) co_return;
  // Once paid for, the deal must come even if the caller stops waiting.
  running = Spawn(*this, RunReset());
  co_await WaitUntil([this] { return !running.IsActive(); });
}

void DeckResetController::Awake() {
  resetButton.Clicked().Subscribe(*this, [this] { Spawn(*this, ResetDeck()); });
  const ManaGauge& gauge = battle.Player().Gauge();
  gauge.Mana().Subscribe(*this, [this, &gauge] {
    resetButton.SetInteractable(gauge.CanPay(Parameters::Instance().resetDeckMana));
  });
}

Task<> DeckResetController::RunReset() {
  TableCardsManager& table = *GetNode().GetInParents<TableCardsManager>();
  table.ResetNumber();
  table.ClearSummons();
  battle.Player().Gauge().Consume(static_cast<float>(Parameters::Instance().resetDeckMana));
  // Runs beside ResetStack, so the button goes while the cards are still being gathered.
  DelayedCall(*this, Paced(battle, HIDE_DELAY), [this] { HideButton(); });
  co_await table.ResetStack();
}

}  // namespace Chainkeep
