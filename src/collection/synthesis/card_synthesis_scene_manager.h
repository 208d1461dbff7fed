#pragma once

#include <functional>
#include <span>

#include "data/fighters/fighter_data_source.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

struct Deck;
struct DungeonInfo;
struct FighterLevelData;

/// The screen on which two cards of the run's deck are merged into one.
class CardSynthesisSceneManager final : public Tova::SingletonComponent<CardSynthesisSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "CardSynthesis";

  /// A new card, likely of a higher rarity, with numbers and skills drawn from both. Its kind is one of
  /// `fighters` that the player owns, or else a's.
  static CardPtr Synthesize(const FighterData& a, const FighterData& b,
                            std::span<const EFighterKind> fighters,
                            std::span<const FighterLevelData> fighterLevelDatas);
  /// Each merge made on the screen.
  static const Stream<>& OnSynthesised();

  /// The deck must outlast the visit. The callback runs when the player has confirmed the result, or at once
  /// if there are no two cards to merge.
  void Enter(Deck& deck, const DungeonInfo& info, std::function<void()> completeCallback);
  void Exit();

 private:
  Task<> Run(Deck& deck, std::vector<EFighterKind> fighters, std::function<void()> completeCallback);
  void StartTutorial();

  Lifetime visit;
};

}  // namespace Chainkeep
