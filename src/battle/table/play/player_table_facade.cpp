/*
 * Lets code that knows only ITable play the player's own hand. Actions are passed on to the cards
 * manager, and queries read the live state of the battle and the cards, so nothing is stored here
 * that could fall out of step.
 */
#include "battle/table/play/player_table_facade.h"

#include "battle/table/cards/pace.h"
#include "battle/table/play/table_cards_manager.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {

Task<> PlayerTableFacade::PlayCard(int index, int line) {
  constexpr float DRAG_SECONDS = 0.5f;
  const Vec3 destination = droppableArea.Find(fmt::format("DroppableArea{}", line))->WorldPosition();
  return cards.DragAndDropCard(index, destination, Paced(battle, DRAG_SECONDS));
}

bool PlayerTableFacade::CanPlayCard(int index) const {
  // A slot is empty until the next card is put in it, and then counts as not playable.
  const IBattleCard* card = cards.Hands().at(index);
  return card && battle.Player().GetChantField().IsEnableChant(card->Numbers());
}

Task<> PlayerTableFacade::Reset() { return cards.ResetDeck(); }

bool PlayerTableFacade::CanReset() const { return Gauge().CanPay(Parameters::Instance().resetDeckMana); }

void PlayerTableFacade::SetIsKeepComboOnTrash(bool isKeep) { cards.SetIsKeepComboOnTrash(isKeep); }

void PlayerTableFacade::IncreaseFullComboOffenceByRate(float rate) {
  cards.IncreaseFullComboOffenceByRate(rate);
}

const ManaGauge& PlayerTableFacade::Gauge() const { return battle.Player().Gauge(); }

const IBattleDeck& PlayerTableFacade::BattleDeck() const { return cards; }

const Reactive<int>& PlayerTableFacade::NumCombos() const { return battle.Player().Combos().ComboReactive(); }

const ChainNumbers& PlayerTableFacade::CurrentNumbers() const {
  return battle.Player().GetChantField().LastNumbers();
}

}  // namespace Chainkeep
