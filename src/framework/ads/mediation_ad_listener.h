#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "framework/ads/ad_service.h"
#include "framework/core/singleton.h"

namespace Chainkeep::Tova {

/// The game's only contact with the ad service. It keeps one interstitial and one rewarded video loaded,
/// loading another after each use or failure, and passes the reward and the closing on to the callbacks.
class MediationAdListener final : public SingletonComponent<MediationAdListener> {
 public:
  struct Settings {
    /// The key and the unit ids are never shown or logged.
    std::string sdkKey, bannerAdUnitId, interstitialAdUnitId, rewardedAdUnitId;
    bool isEnableBanner = true, isEnableInterstitial = true, isEnableRewarded = true;
    /// Grants a reward at once, without a video.
    bool isDebugSkipAds = false;
    /// Opens the service's test console, in debug builds.
    bool isMediationDebugger = false;
    bool isInitializeOnly = false;
    /// The least time between two interstitials.
    std::chrono::seconds intersitialDuration{180};
  };

  explicit MediationAdListener(Settings settings) : settings(std::move(settings)) {}

  bool IsLoadedRewardBasedVideo() const { return Ads().IsReady(EAdFormat::rewarded); }
  /// False if there is nothing to show. Otherwise the close callback follows, after the reward callback if
  /// the video was watched to its end.
  bool ShowRewardBasedVideo();
  void LoadRewardedAd() { Ads().Load(EAdFormat::rewarded, settings.rewardedAdUnitId); }

  bool IsLoadedInterstitialVideo() const { return Ads().IsReady(EAdFormat::interstitial); }
  bool IsIntersitialTiming() const;
  /// False if it is too soon or there is nothing to show.
  bool ShowInterstitial();
  void LoadInterstitial() { Ads().Load(EAdFormat::interstitial, settings.interstitialAdUnitId); }
  /// Starts the wait for the next interstitial afresh.
  void UpdatePrevInterstitialAdTiming();

  void ShowBanner();
  void HideBanner();

  Settings settings;
  /// Each keeps what it was last given.
  std::function<void()> userCallbackOnCloseInterstitial, userCallbackOnReward, userCallbackOnRewardClose;

 private:
  static IAdService& Ads() { return Service<IAdService>(); }

  void Start() override;
  void OnInterstitialEvent(const AdEvent& event);
  void OnRewardedEvent(const AdEvent& event);
  void OnRewardedClosed();

  std::chrono::milliseconds prevInterstitialTime{0};
};

/// A marker for the node that holds a scene's ads.
class AdListener final : public SingletonComponent<AdListener> {};

}  // namespace Chainkeep::Tova
