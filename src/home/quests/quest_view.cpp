/*
 * Fills one quest row from its Quest and pays the reward on a tap. Init sets only the icon and the
 * button's handler, so ApplyState has to be called before the texts, the bar and the button show
 * the quest's state. A tap that pays plays the effects, redraws the row and then tells the caller.
 */
#include "home/quests/quest_view.h"

#include "data/text/tag_processor.h"
#include "framework/core/component_extentions.h"
#include "home/quests/quest.h"
#include "platform/tween/node_tweens.h"
#include "theme/double_tap.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

/// Lets a reward's icon rise from the button and fade.
void Release(Node& from, std::string_view sprite, float sideways) {
  const auto icon = AddPicture(from, "Gain", sprite).Size(72);
  Node& node = icon;
  TweenAnchoredMove(node, Vec2(sideways, 110), 0.6f).SetEase(EEase::outCubic);
  // The fade ends at 0.45 + 0.25 = 0.7 s, after the move's 0.6 s, so the node is destroyed only
  // once both have finished.
  TweenAlpha(*icon, 0, 0.25f).SetDelay(0.45f).OnComplete([&node] { node.Destroy(); });
}

}  // namespace

void QuestView::Init(Quest& shown, std::function<void()> onReceived) {
  quest = &shown;
  parts.icon.SetSprite(shown.Data().icon);
  SingleClicks(parts.getRewardButton).Subscribe(*this, [this, onReceived = std::move(onReceived)] {
    if (!quest->ReceiveReward()) return;
    Celebrate();
    ApplyState();
    onReceived();
  });
}

void QuestView::ApplyState() const {
  const QuestData& row = quest->Data();
  const int actual = quest->Actual();
  const int needed = quest->Needed();
  const bool isDone = quest->State() == QuestState::RewardReceived;

  parts.descriptionText.SetText(GetTextWith(row.description, needed));
  // The bar stops at full while the text keeps the real count: an Actual of 7 with 5 needed fills
  // the bar as 5 of 5 and reads "7 / 5".
  parts.progress.SetValue(static_cast<float>(std::min(actual, needed)), static_cast<float>(needed));
  parts.progress.SetTint(actual >= needed ? Theme::GREEN : Theme::BLUE);
  parts.progressText.SetText(fmt::format("{} / {}", actual, needed));
  parts.getRewardButton.SetInteractable(quest->State() == QuestState::WaitForReceivingReward);
  parts.doneMark.SetActive(isDone);

  const auto showReward = [isDone](Label& text, int amount) {
    text.SetText(std::to_string(amount));
    // The label's parent is switched, so the whole mark goes and not just its number.
    text.GetNode().Parent()->SetActive(amount != 0 && !isDone);
  };
  showReward(parts.rewardDiamondText, row.rewardDiamonds);
  showReward(parts.rewardGoldText, row.rewardGolds);
}

void QuestView::Celebrate() const {
  Tova::PlaySe("coins");
  Node& holder = *parts.getRewardButton.GetNode().Parent();
  if (quest->Data().rewardDiamonds != 0) Release(holder, "icons/diamond", -36);
  if (quest->Data().rewardGolds != 0) Release(holder, "icons/gold", 36);
  TweenScale(parts.icon.GetNode(), 1, 0.4f).From(Vec3(1.35f)).SetEase(EEase::outBack);
}

}  // namespace Chainkeep
