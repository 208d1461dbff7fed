/*
 * Takes a finished run from its result to the home screen. Enter stores the result that every
 * later step reads, fills in the texts, hides what is to be animated and starts the animation. The
 * receive button leaves through Exit, and the video's reward pays the payout a second time and
 * then leaves the same way. The flags isOpen and isWatchedAds keep leaving and doubling to once
 * for each time the screen opens.
 */
#include "dungeon/finish/dungeon_finish_scene_manager.h"

#include "battle/screen/battle_scene_manager.h"
#include "data/popups/pop_motion.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "dungeon/finish/deck_stack_view.h"
#include "dungeon/finish/end_lesson.h"
#include "dungeon/run/overlay_dungeon_ui_view.h"
#include "dungeon/run/run_home.h"
#include "dungeon/run/run_music.h"
#include "dungeon/run/run_tower.h"
#include "dungeon/select/dungeon_icon.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/device.h"
#include "services/ads/reward_ad_manager.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

constexpr float STEP_SECONDS = 0.3f;
constexpr Vec2 OFF_SCREEN{1200, 0};

void SetAmount(Label& label, int amount) { label.SetText(fmt::format("x{}", amount)); }

}  // namespace

// Remembers where the layout put the banner and the deck, because HideForAnimation moves both
// away.
DungeonFinishSceneManager::DungeonFinishSceneManager(Parts parts)
    : parts(parts),
      gameOverObjPos(parts.gameOverObj.AnchoredPosition()),
      deckStackViewDefaultPos(parts.deckStackView.GetNode().AnchoredPosition()) {}

void DungeonFinishSceneManager::Enter(bool isComplete) {
  result = EndRun(isComplete);
  isOpen = true;
  isWatchedAds = false;
  OverlayDungeonUIView::Instance().Exit();
  Tova::LayerManager::Instance().Enter(LAYER_NAME);
  ShowResult();
  HideForAnimation();
  Spawn(showing, PlayResultAnimation());
}

// Sets everything to its final state except the coin amount, which starts without the gold for
// cards; CountDeckIntoCoins adds that later.
void DungeonFinishSceneManager::ShowResult() {
  for (const Handle<Node>& node : parts.completeObjs) node->SetActive(result.isComplete);
  for (const Handle<Node>& node : parts.incompleteObjs) node->SetActive(!result.isComplete);
  parts.towerIcon.Set(result.iconSprites);
  parts.dungeonText.SetText(result.dungeonName);
  parts.reachingTheFloorText.GetNode().SetActive(result.floor > 1 && !result.isComplete);
  parts.reachingTheFloorText.SetText(GetTextWith("reaching_the_floor", result.floor));
  parts.percentageText.GetNode().SetActive(!result.isEveryonesTower);
  // Rounded up, so a rate of 0.031 reads as 4 and a very small one as 1 instead of 0.
  parts.percentageText.SetText(
      GetTextWith("attainer_rate", static_cast<int>(std::ceil(result.attainerRate * 100))));

  const RunPayout& payout = result.payout;
  SetAmount(parts.rewardCoinText, payout.golds);
  SetAmount(parts.rewardDiamondText, payout.diamonds);
  SetAmount(parts.rewardTicketText, payout.tickets);
  parts.rewardDiamondText.GetNode().Parent()->SetActive(payout.diamonds != 0);
  parts.rewardTicketText.GetNode().Parent()->SetActive(payout.tickets != 0);
  parts.deckBonusText.SetText(GetTextWith("finish_deck_bonus", payout.cardGolds));
}

void DungeonFinishSceneManager::HideForAnimation() {
  // Flattened to no height at the anchor's centre; the animation unfolds it there before moving it
  // to its own place.
  parts.gameOverObj.SetLocalScale({1, 0, 1}).SetAnchoredPosition({});
  parts.rewardObj.SetAlpha(0);
  parts.rewardObj.GetNode().SetLocalScale(2);
  for (Node* node : {&parts.doubleButton, &parts.receiveButton, &parts.deckBonusText.GetNode()})
    node->SetLocalScale(0);
  parts.deckStackView.SetDefaultView();
  parts.deckStackView.GetNode().SetAnchoredPosition(deckStackViewDefaultPos + OFF_SCREEN);
}

Task<> DungeonFinishSceneManager::PlayResultAnimation() {
  co_await TweenScale(parts.gameOverObj, 1, STEP_SECONDS);
  co_await TweenAnchoredMove(parts.gameOverObj, gameOverObjPos, STEP_SECONDS);
  // Not awaited, so that the panel shrinks into place while it fades in.
  TweenScale(parts.rewardObj.GetNode(), 1, STEP_SECONDS);
  co_await TweenAlpha(parts.rewardObj, 1, STEP_SECONDS);
  Tova::PlaySe("slide");
  co_await TweenAnchoredMove(parts.deckStackView.GetNode(), deckStackViewDefaultPos, STEP_SECONDS);
  co_await Delay(0.5f);
  co_await CountDeckIntoCoins();
  PopIn(parts.deckBonusText.GetNode());
  co_await Delay(0.5f);
  co_await PopIn(parts.doubleButton);
  co_await PopIn(parts.receiveButton);
}

Task<> DungeonFinishSceneManager::CountDeckIntoCoins() {
  Node& counter = parts.rewardCoinText.GetNode();
  TweenScale(counter, 1.3f, 0.2f);
  // Shared, because each card's tween gets its own copy of the callback. A count held by value
  // would start afresh in every copy. From 12 gold, three cards show 13, 14 and 15.
  const auto shown = std::make_shared<int>(result.payout.golds);
  co_await parts.deckStackView.ConvertTo(result.cards, counter.WorldPosition(), [this, shown] {
    Tova::PlaySe("coins");
    Service<Device>().Vibrate(EHaptic::selection);
    SetAmount(parts.rewardCoinText, ++*shown);
  });
  TweenScale(counter, 1, 0.2f);
}

void DungeonFinishSceneManager::OnClickDoubleRewardsButton() {
  RewardAdManager::Instance().ShowRewardedVideo([this] {
    // A repeated callback stops here, before it could pay again. The flag must also be set before
    // Exit, since ReturnHome reads it to count the tickets.
    if (std::exchange(isWatchedAds, true)) return;
    result.payout.Pay();
    SaveData::TrySaveMain();
    Exit();
  });
}

void DungeonFinishSceneManager::Exit() {
  // Both the button and the video's callback can lead here, and only the first of them gets past
  // this line.
  if (!std::exchange(isOpen, false)) return;
  showing.Renew();
  if (result.isComplete) {
    FadeToHomeMusic(1, HOME_BGM_START_TIME);
    Service<IRunHome>().AskToReview();
  }
  Tova::PlaySe("moneyIncrease");
  ReturnHome();
  onExit.Emit();
  SaveData::Instance().SaveBackup();
  // Comes after the return, because the lesson points at buttons of the home screen. It also waits
  // for an open dialog to close, such as one raised by the request for a review.
  Spawn(*this, PlayEndLesson(result.isEveryonesTower));
}

void DungeonFinishSceneManager::ReturnHome() {
  IRunHome& home = Service<IRunHome>();
  if (result.isEveryonesTower) Service<IRunTower>().ReturnFromRun();
  home.ReturnFromRun(result.isEveryonesTower);
  // The payout holds a single payment, so 3 tickets are announced as 6 after a video.
  const int tickets = result.payout.tickets * (isWatchedAds ? 2 : 1);
  if (tickets > 0 && !result.isEveryonesTower) home.ShowTicketsGained(tickets);
  BattleSceneManager::Instance().Exit();
  Tova::LayerManager::Instance().Exit(LAYER_NAME);
  // The battle is left at once but cleared a second later, together with the start of the
  // counters.
  DelayedCall(*this, 1, [&home] {
    BattleSceneManager::Instance().Clear();
    home.RollCounters();
  });
}

}  // namespace Chainkeep
