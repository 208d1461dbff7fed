#pragma once

#include <functional>

#include "framework/core/singleton.h"

namespace Chainkeep {

class FighterData;
class Label;
struct Deck;

/// The screen on which the numbers of a few cards of the run's deck are shifted. It closes by itself.
class CardChangeNumberSceneManager final : public Tova::SingletonComponent<CardChangeNumberSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "CardChangeNumber";

  explicit CardChangeNumberSceneManager(Label& hint) : hint(hint) {}

  static void ChangeNumber(FighterData& card, int amount);

  /// The callback runs as the screen closes, or at once if the deck has nothing but jokers.
  void Enter(const Deck& deck, int amount, std::function<void()> completeCallback);
  void Exit();

 private:
  Label& hint;
  Lifetime visit;
};

}  // namespace Chainkeep
