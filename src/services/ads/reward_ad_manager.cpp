/*
 * Shows a video and pays for it in two steps. The listener's callbacks only record what happened,
 * and Update acts on those flags in a later frame, paying the reward before the music returns.
 */
#include "services/ads/reward_ad_manager.h"

#include "data/dialogs/common_dialog_manager.h"
#include "framework/ads/mediation_ad_listener.h"
#include "framework/core/message_database.h"
#include "framework/sound/sound_manager.h"
#include "platform/core/world.h"

namespace Chainkeep {

bool RewardAdManager::IsAdReady() const {
  return Tova::MediationAdListener::Instance().IsLoadedRewardBasedVideo();
}

void RewardAdManager::ShowRewardedVideo(std::function<void()> onReward) {
  rewardCallback = std::move(onReward);
  // Cleared for each request, or a video closed early would be paid for on the strength of the one
  // before.
  hasSeenVideo = false;
  Tova::MediationAdListener& ads = Tova::MediationAdListener::Instance();
  ads.userCallbackOnReward = [this] { hasSeenVideo = true; };
  ads.userCallbackOnRewardClose = [this] {
    closedFrame = World::Current().Clock().frame;
    isRequestBgmRestart = true;
    isRequestReward = hasSeenVideo;
  };

  if (ads.ShowRewardBasedVideo()) {
    auto& music = Tova::SoundManager::Instance().GetBgmHandle();
    music.fadeDuration = 0.3f;
    music.FadeOut();
  } else {
    CommonDialogManager::Instance().SetDialog(Tova::GetText("ad_error"));
    CommonDialogManager::Instance().EnterOkDialog();
  }
}

void RewardAdManager::Update() {
  // A video may close inside the call that showed it, ahead of this frame's update.
  if (World::Current().Clock().frame <= closedFrame) return;
  // A video closed in frame 100 is paid for in frame 101 at the earliest. Each flag is cleared
  // before its work runs, so one closing pays once.
  if (std::exchange(isRequestReward, false)) ExecReward();
  if (std::exchange(isRequestBgmRestart, false)) Tova::SoundManager::Instance().GetBgmHandle().FadeIn();
}

void RewardAdManager::ExecReward() {
  adWatched.Emit();
  Log::Info("exec Reward");
  // Taken out before it runs, so a reward that asks for another video keeps its new callback.
  if (const auto reward = std::exchange(rewardCallback, {})) reward();
  Tova::MediationAdListener::Instance().UpdatePrevInterstitialAdTiming();
}

}  // namespace Chainkeep
