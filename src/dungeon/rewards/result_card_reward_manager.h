#pragma once

#include <functional>

#include "dungeon/rewards/reward_panels.h"

namespace Chainkeep {

class CanvasGroup;
class CardInformationView;
class RelicInformationView;

/// The reward picker of the run in force. Each of a room's picks is a choice between two offers, which can be
/// rolled anew: for free while the run has re-rolls, then once for a video and once for diamonds.
class ResultCardRewardManager final : public Component {
 public:
  struct Parts {
    /// Of the whole screen, which is deaf while a lesson is due or a pick is being carried out.
    CanvasGroup& touches;
    Label& pickText;
    std::array<RewardCardPanelSet*, NUM_REWARD_SETS> cardPanelSets;
    Node& tutorialRect;
    /// Stands in for the information until a set is chosen.
    Node& hint;
    CardInformationView& cardInformationView;
    RelicInformationView& relicInformationView;
    Node& synthesisInformationView;
    ChangeNumberInformationView& changeNumberInformationView;
    Node& shuffleButton;
    /// One of these three shows what the button costs. The label's parent is its mark.
    Label& shuffleFreeCountText;
    Node &shuffleAdObj, &shuffleDiamondObj;
    Node &confirmButton, &deckButton;
    /// Carries a picked card or relic to the deck button.
    Image& flyer;
  };

  explicit ResultCardRewardManager(Parts parts) : parts(parts) {}

  /// Rolls the first offer of the room that the run has just won. `onComplete` runs after the last pick.
  void Enter(std::function<void()> onComplete);
  void Exit();
  /// Takes it off the screen, along with any lesson that has yet to begin.
  void Hide();

  void OnClickShuffle();
  void OnClickConfirm();
  void GoToDeckInfo();
  const Stream<>& OnShuffleFreeObservable() const { return onShuffleFree; }

 private:
  enum class EShuffleType { free, ad, diamond, invalid };

  void Awake() override;
  void RandomSetRewardCards(bool isFirstChoiceFromEntering = false);
  void Select(RewardCardPanelSet* set);
  Node& PrepareInformation(const RewardOffer& offer) const;
  void InvalidateShuffleButton();
  /// Rolls anew, and counts that in `count`.
  void Shuffle(int& count);
  void FlyToDeck(const std::string& sprite, Vec3 from) const;
  Task<> Teach(float waitSeconds, std::function<Task<>()> lesson);

  Parts parts;
  Random rewardCardRandom{0};
  RewardCardPanelSet* selectedSet = nullptr;
  Node* information = nullptr;
  std::function<void()> completeCallback;
  int rewardCount = 0;  ///< Picks left.
  int maxFreeShuffleCount = 0, shuffleFreeCount = 0, shuffleByAdCount = 0, shuffleByDiamondCount = 0;
  EShuffleType shuffleType = EShuffleType::invalid;
  Subject<> onShuffleFree;
  Lifetime visit;
};

}  // namespace Chainkeep
