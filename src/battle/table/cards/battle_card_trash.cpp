/*
 * Collects cards under a shrunken root, where each falls to the centre at a slight tilt, and hands
 * them all back at once for the next pile.
 */
#include "battle/table/cards/battle_card_trash.h"

#include "battle/table/cards/pace.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/image.h"

namespace Chainkeep {
namespace {

constexpr float TRASH_CARD_SCALE = 0.5f, PUT_SECONDS = 0.2f, OPEN_SECONDS = 0.1f;
constexpr std::array ANGLES{-9.0f, 6.0f, -2.0f, 11.0f, -5.0f};

}  // namespace

void BattleCardTrash::Put(BattleCardController& card) {
  Node& node = card.GetNode();
  const float seconds = Paced(battle, PUT_SECONDS);
  node.SetParent(cardsRoot);
  card.SetNegative();
  TweenLocalMove(node, {}, seconds);
  TweenScale(node, 1, seconds);
  // The tilts repeat after five cards, and the count runs on after the trash is emptied.
  TweenRotate(node, {0, 0, ANGLES[angleIndex++ % ANGLES.size()]}, seconds);
  cards.emplace_back(card);
}

BattleCards BattleCardTrash::EjectCards() {
  // Completes the tweens rather than just stopping them, so none goes on moving a card that its
  // next holder has placed.
  for (const auto& card : cards) KillTweens(card->GetNode(), true);
  std::ranges::reverse(cards);
  return std::exchange(cards, {});
}

void BattleCardTrash::Awake() { cardsRoot.SetLocalScale(TRASH_CARD_SCALE); }

void BattleCardTrash::SetOpen(bool isOpen) {
  iconImage.SetSprite(isOpen ? "table/trash_open" : "table/trash");
  KillTweens(frameImage);
  TweenScale(frameImage, isOpen ? 1.1f : 1, OPEN_SECONDS);
}

}  // namespace Chainkeep
