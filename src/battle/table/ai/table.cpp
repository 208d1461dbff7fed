/*
 * Joins a deck in play to the mana that pays for it and to the summoning of its cards. A play
 * takes the mana, moves the card through DeckPlayer and hands it to `summon` with the combo; a
 * full combo fires the cannon, if there is one. PlayCard and Reset do not ask whether the mana
 * suffices, so callers check CanPlayCard or CanReset first.
 */
#include "battle/table/ai/table.h"

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {

Table::Table(const Deck& deck, Summon summon) : deckPlayer(deck), summon(std::move(summon)) {}

Table::Table(const Deck& deck, BattleLeader& leader)
    : Table(deck, leader.Gauge(), &leader.ComboCannon(), [&leader](const CardPtr& card, int line, int combo) {
        // The effect and the fighter share this one position.
        const Vec3 pos = leader.SummonPos(line);
        leader.GetBattle().View().BirthSummonEffect(pos, combo);
        leader.GetChantField().Summon(card, card->numbers, line, pos);
      }) {}

Table::Table(const Deck& deck, ManaGauge& gauge, FullComboCannon* cannon, Summon summon)
    : deckPlayer(deck), gauge(gauge), cannon(cannon), summon(std::move(summon)) {
  if (cannon) deckPlayer.OnFullCombo().Subscribe(*this, [cannon] { Spawn(*cannon, cannon->ShowAndFire()); });
}

Task<> Table::PlayCard(int index, int line) {
  const CardPtr card = deckPlayer.Hand(index);
  if (!card) co_return;
  gauge.Consume(static_cast<float>(CalcManaCost(*card)));
  // Must precede `summon`, so that the combo passed on already takes this card into account.
  deckPlayer.Play(index);
  summon(card, line, NumCombos().Value());
}

bool Table::CanPlayCard(int index) const {
  const CardPtr& card = deckPlayer.Hand(index);
  return card && gauge.CanPay(CalcManaCost(*card));
}

Task<> Table::Reset() {
  gauge.Consume(static_cast<float>(Parameters::Instance().resetDeckMana));
  deckPlayer.Shuffle();
  co_return;
}

// Every slot must be empty; a single card left in hand blocks the reset. As DeckPlayer refills
// slots while it can, the pile has run out by then too.
bool Table::CanReset() const {
  return gauge.CanPay(Parameters::Instance().resetDeckMana) &&
         std::ranges::none_of(deckPlayer.Hands(), std::identity());
}

void Table::IncreaseFullComboOffenceByRate(float rate) {
  if (cannon) cannon->IncreaseOffenceByRate(rate);
}

}  // namespace Chainkeep
