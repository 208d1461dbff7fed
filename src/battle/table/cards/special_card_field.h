#pragma once

#include "battle/table/cards/battle_card_controller.h"
#include "data/fighters/fighter_database.h"
#include "framework/pools/scene_object_pool.h"

namespace Chainkeep {

/// A row of jokers, held apart from the deck.
class SpecialCardField final : public Component {
 public:
  static constexpr int MAX_SPECIAL_CARDS = 3;

  /// Takes its card objects from the pool, and never gives them back.
  void ReadyCards(Tova::SceneObjectPool& cardPool) {
    Clear();
    while (NumActiveCards() < MAX_SPECIAL_CARDS) {
      Node* node = cardPool.Birth();
      if (!node) return;
      auto& card = node->SetLocalScale(1).Require<BattleCardController>();
      card.Set(FighterDatabase::Instance().Create(EFighterKind::crownCat));
      card.TurnFront();
      cards.emplace_back(card);
    }
  }

  /// Shows the first card here.
  void AddCard() {
    if (cards.empty()) return;
    Node& card = cards.front()->GetNode();
    card.SetActive(true);
    card.SetWorldPosition(GetNode().WorldPosition()).SetAsLastSibling();
  }

  void Clear() { cards.clear(); }
  int NumActiveCards() const { return static_cast<int>(cards.size()); }

 private:
  BattleCards cards;
};

}  // namespace Chainkeep
