#pragma once

#include "platform/core/node.h"

namespace Chainkeep {

class FillBar;
class Image;
class Label;
class Quest;
class ThemedButton;

/// One row of the quest screen.
class QuestView final : public Component {
 public:
  struct Parts {
    Image& icon;
    Label& descriptionText;
    FillBar& progress;
    Label& progressText;
    /// Each is the amount within its reward's mark.
    Label &rewardDiamondText, &rewardGoldText;
    ThemedButton& getRewardButton;
    /// Takes the marks' place once everything has been paid.
    Node& doneMark;
  };

  explicit QuestView(Parts parts) : parts(parts) {}

  /// The quest must outlive the row. `onReceived` follows each payment.
  void Init(Quest& shown, std::function<void()> onReceived);
  void ApplyState() const;

 private:
  void Celebrate() const;

  Parts parts;
  Quest* quest = nullptr;
};

}  // namespace Chainkeep
