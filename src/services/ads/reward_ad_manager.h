#pragma once

#include <cstdint>
#include <functional>

#include "framework/core/singleton.h"

namespace Chainkeep {

/// Shows every rewarded video, with the music faded out. The reward is paid in the frame after the video has
/// closed, and only if it was watched to its end.
class RewardAdManager final : public Tova::SingletonComponent<RewardAdManager> {
 public:
  /// Replaces any earlier request. Without a video to show it opens a dialog instead.
  void ShowRewardedVideo(std::function<void()> onReward);
  bool IsAdReady() const;
  /// Once for each video that pays, ahead of its reward.
  const Stream<>& AdWatched() const { return adWatched; }

  void Update() override;

 private:
  void ExecReward();

  bool hasSeenVideo = false, isRequestReward = false, isRequestBgmRestart = false;
  std::int64_t closedFrame = -1;  ///< The frame in which the last video closed.
  std::function<void()> rewardCallback;
  Subject<> adWatched;
};

}  // namespace Chainkeep
