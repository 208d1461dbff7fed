#pragma once

#include <deque>

#include "battle/engine/enemies/leader_ai.h"
#include "battle/engine/lanes/mana_gauge.h"
#include "data/decks/deck.h"

namespace Chainkeep {

/// Plays its deck at a set pace from a hidden hand, chaining numbers up to its combo limit. Summons cost it
/// nothing; only dealing its deck again takes a full mana bar. Its pace stands in for the side's summon
/// gauge.
class SimpleEnemyBattleAI final : public ILeaderAI, public ISummonGauge {
 public:
  void Init(const Deck& newDeck, float newSpeed, int newMaxCombo, BattleLeader& side) override;
  void Update(float deltaTime, bool speedUp) override;

  void SetSpeedRate(float value) override { speedRate = value; }
  float SpeedRate() const override { return speedRate; }
  /// Mana is of no use to it.
  void Recover(float mana) override;

 private:
  void Act();
  void Deal();
  void Draw();
  bool TakesChance() const;
  void TryChant(CardPtr card);
  int ChooseLane(const FighterData& card) const;
  bool HasOwnFighterOn(int line) const;

  Deck deck;
  BattleLeader* leader = nullptr;
  float speed = 1;
  int maxCombo = 1;
  CardPtr prevCard;  // None when the deck is to be dealt again.
  std::vector<CardPtr> hands;
  std::deque<CardPtr> stack;  // The top is the front.
  float summonTimer = 0;
  float time = 0;
  float speedRate = 1;
};

}  // namespace Chainkeep
