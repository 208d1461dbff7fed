/*
 * Runs an opponent that plays its deck by the clock. Update gathers scaled time, and once the wait
 * is over Act makes one choice: deal when prevCard is empty, chant a hand card that continues
 * prevCard, turn up a new start card from the stack, or wait for a full gauge to deal again.
 * TryChant restarts the wait whatever comes of the chance; the other choices leave the timer
 * expired, so Act runs again on the next Update.
 */
#include "battle/engine/enemies/simple_enemy_battle_ai.h"

#include <numbers>

#include "battle/engine/battle.h"
#include "data/parameters/parameters.h"
#include "framework/collections/random_helpers.h"

namespace Chainkeep {

void SimpleEnemyBattleAI::Init(const Deck& newDeck, float newSpeed, int newMaxCombo, BattleLeader& side) {
  // Checked before anything is stored, because Act reads the first dealt card with hands.at(0),
  // which throws on an empty hand.
  if (newDeck.cards.empty()) throw std::invalid_argument("the simple AI needs a deck with cards");
  deck = newDeck.Copy();
  Log::Info("deck size : {}", deck.cards.size());
  speed = newSpeed;
  maxCombo = newMaxCombo;
  leader = &side;
  // An empty prevCard makes the next Act deal, which replaces whatever hands and stack still hold.
  prevCard = nullptr;
  summonTimer = 0;
}

void SimpleEnemyBattleAI::Update(float deltaTime, bool speedUp) {
  const Parameters& parameters = Parameters::Instance();
  const float scaled = deltaTime * (speedUp ? parameters.chantBarSpeedUpRate : 1) * speedRate;
  summonTimer += scaled;
  time += scaled;
  // A periodic AI lets half of its chances pass, so it gets twice as many.
  if (summonTimer > parameters.enemyChantDuration * (parameters.aiIsPeriodic ? 50 : 100) / speed) Act();
}

void SimpleEnemyBattleAI::Recover(float) { Log::Info("The simple AI has no use for mana"); }

void SimpleEnemyBattleAI::Act() {
  if (!prevCard) {
    Deal();
    return TryChant(hands.at(0));
  }
  const auto next = std::ranges::find_if(
      hands, [this](const CardPtr& card) { return IsContinuousNumbers(prevCard->numbers, card->numbers); });
  if (next != hands.end() && leader->Combos().Combo() < maxCombo) {
    TryChant(*next);
  } else if (!stack.empty()) {
    // The turned-up card is not summoned. It only gives the hand a new number to continue from, at
    // the price of the combo.
    prevCard = stack.front();
    stack.pop_front();
    leader->Combos().Break();
  } else if (leader->Gauge().IsFull()) {
    prevCard = nullptr;
    leader->Gauge().Consume(static_cast<float>(Parameters::Instance().resetDeckMana));
  }
}

void SimpleEnemyBattleAI::Deal() {
  leader->Combos().Break();
  Tova::Shuffle(deck.cards);
  stack.assign(deck.cards.begin(), deck.cards.end());
  hands.clear();
  for (int i = 0; i < Parameters::Instance().numCardInReadyField; ++i) Draw();
}

void SimpleEnemyBattleAI::Draw() {
  if (stack.empty()) return;
  hands.push_back(stack.front());
  stack.pop_front();
}

bool SimpleEnemyBattleAI::TakesChance() const {
  const Parameters& parameters = Parameters::Instance();
  if (!parameters.aiIsPeriodic) return true;
  const AIPeriodInfo& tide = parameters.aiPeriodInfo;
  // The sine is mapped to 0..1: height is 0.5 at time 0, 1 after a quarter period and 0 after
  // three quarters. With rates from 0.2 to 0.6, the chance is then 0.4, 0.6 and 0.2.
  const float height = 0.5f + 0.5f * std::sin(2 * std::numbers::pi_v<float> * time / tide.period);
  return Random::Global().Value() < Lerp(tide.chantRateMin, tide.chantRateMax, height);
}

// The card is taken by value because Act passes an element of hands, which the erase below removes
// while the card is still needed.
void SimpleEnemyBattleAI::TryChant(CardPtr card) {
  summonTimer = 0;
  if (!TakesChance()) return;
  const int combo = leader->Combos().Combo();
  ApplyComboPowerUp(*card, combo);
  const int line = ChooseLane(*card);
  using enum EFighterKind;
  const bool staysBehind =
      HasOwnFighterOn(line) && card->kind != crownCat && card->kind != ninja0 && card->kind != ninja1;
  const Vec3 pos = staysBehind ? Field::EdgePos(leader->GetTeam(), line) : leader->SummonPos(line);
  leader->RecoverManaOnDeathOf(leader->SallyField().Summon(card, combo, pos, line));
  std::erase(hands, card);
  Draw();
  leader->Combos().Chain(CountComboPlus(*card));
  prevCard = std::move(card);
}

int SimpleEnemyBattleAI::ChooseLane(const FighterData& card) const {
  Random& random = Random::Global();
  // Also the fallback when the threatened lane already has a fighter of this side.
  const int anyLane = random.Next(0, Parameters::Instance().numBattleLine);
  const BattleFighter* threat =
      leader->GetBattle().FighterManager().GetNearestOpponentFromLeader(leader->GetTeam());
  if (!threat) return anyLane;
  // Hearts work from the lane beside the fight.
  if (card.Suit() == EFighterSuit::heart) {
    // With the fight in the centre, a draw of 0 gives lane 2 and a draw of 1 gives lane 0.
    return threat->LineIndex() == Field::CENTER_LANE ? 2 - 2 * random.Next(0, 2) : Field::CENTER_LANE;
  }
  return HasOwnFighterOn(threat->LineIndex()) ? anyLane : threat->LineIndex();
}

// For the enemy, the neutrals count as its own.
bool SimpleEnemyBattleAI::HasOwnFighterOn(int line) const {
  return std::ranges::any_of(leader->GetBattle().FighterManager().Fighters(), [&](const auto& fighter) {
    return fighter->LineIndex() == line && fighter->IsPlayerSide() == leader->IsPlayerSide();
  });
}

}  // namespace Chainkeep
