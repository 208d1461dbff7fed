#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace Chainkeep {

class Button;
class DialogFrame;
class Image;
class Label;
namespace Tova {
class SlideNumberEffectController;
}

/// The shared offer to watch a video or to pay: call Set or SetCountDown, then Enter. It closes itself and
/// gives one answer a showing. The pay button spends the price that it shows, and only once that has gone
/// through is the reward callback told that the player paid; it runs before the spend is saved, so that what
/// it grants is stored with it. A refused spend closes the offer and answers nothing.
class ConfirmAdRewardDialog final : public Tova::SingletonComponent<ConfirmAdRewardDialog> {
 public:
  /// What an offer has a price in. No offer is paid in tickets or stamina.
  enum class EPayWith { gold, diamond };
  using RewardCallback = std::function<void(bool paid)>;
  using ExitCallback = std::function<void(bool rewarded)>;

  struct Parts {
    DialogFrame& frame;
    Label &titleText, &contentText, &countAdRewardText, &countPropertyRewardText, &propertyPriceText;
    Button &adButton, &propertyButton;
    /// Its parent is the whole count-down display.
    Label& countDownText;
    Image &propertyImage, &currentPropertyImage;
    Tova::SlideNumberEffectController& currentPropertyAmount;
  };

  explicit ConfirmAdRewardDialog(Parts parts) : parts(parts) {}

  /// The counts are of uses left today, and a maximum of 0 hides its count.
  void Set(std::string title, std::string message, int countAdReward, int maxAdReward, EPayWith payWith,
           int countPropertyReward, int maxPropertyReward, RewardCallback onReward);
  /// An offer for gold that lapses `count` seconds from now.
  void SetCountDown(std::string title, int count, RewardCallback onReward, ExitCallback onExit);
  void Enter();
  void Exit();
  bool IsOpen() const;

  void AdButtonCallback();
  void CoinButtonCallback();
  void OnBack() { Exit(); }

  const Stream<>& AdWatched() const { return adWatched; }
  /// After a spend and its reward: the moment to refresh currency counters.
  const Stream<>& PropertyConsumed() const { return propertyConsumed; }

 private:
  void doAwake() override;
  void Begin(std::string title, EPayWith payWith, RewardCallback onReward, ExitCallback onExit);
  void ShowCountDown(bool show);
  int Price() const;
  int PropertyTotal() const;
  /// Gives the one answer of this showing.
  void Reward(bool paid);
  Task<> CountDown(int count);

  Parts parts;
  RewardCallback rewardCallback;
  ExitCallback exitCallback;
  Subscription countDownDisposer;
  /// Ends when the offer is closed or replaced.
  Lifetime offer;
  EPayWith property = EPayWith::gold;
  bool isRewarded = false;
  Subject<> adWatched, propertyConsumed;
};

/// The layer "OverlayDialog" with the common dialog and this one, and the managers of the videos.
void BuildOverlayDialogScene(Node& scene);

}  // namespace Chainkeep
