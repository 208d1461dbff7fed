/*
 * Drives the ad service through its events. Start makes the first load requests, and from then on
 * each closing or failure event leads to the next request. Rewarded videos report back through two
 * callbacks, one for the reward and one for the close, while interstitials are also held back by a
 * timer.
 */
#include "framework/ads/mediation_ad_listener.h"

#include "framework/core/config.h"

namespace Chainkeep::Tova {
namespace {

using enum AdEvent::EKind;

constexpr float RETRY_SECONDS = 3;

// By value, since a callback may replace itself.
void Run(std::function<void()> callback) {
  if (callback) callback();
}

}  // namespace

void MediationAdListener::Start() {
  Ads().Initialize(settings.sdkKey);
  if (settings.isMediationDebugger && Config::IsDebugBuild()) {
    Ads().Initialized().Subscribe(*this, [] { Ads().ShowTestConsole(); });
  }
  // Leaves before the event subscription, so in this mode no ad is requested here and no callback
  // follows from an event.
  if (settings.isInitializeOnly) return;

  // Subscribed before the first loads are requested, so that none of their events can be missed.
  Ads().Events().Subscribe(*this, [this](const AdEvent& event) {
    event.format == EAdFormat::rewarded ? OnRewardedEvent(event) : OnInterstitialEvent(event);
  });
  if (settings.isEnableBanner) Ads().CreateBanner(settings.bannerAdUnitId);
  if (settings.isEnableInterstitial) LoadInterstitial();
  if (settings.isEnableRewarded) LoadRewardedAd();
  ShowBanner();
  // The wait also counts from the start: with the default of 180 seconds, no interstitial shows in
  // the first three minutes.
  UpdatePrevInterstitialAdTiming();
}

bool MediationAdListener::ShowRewardBasedVideo() {
  if (!settings.isEnableRewarded) return false;
  // Takes the same path as a watched video, reward first and then close, but both callbacks have
  // run before this returns.
  if (settings.isDebugSkipAds) {
    Run(userCallbackOnReward);
    OnRewardedClosed();
    return true;
  }
  if (!IsLoadedRewardBasedVideo()) return false;
  Ads().Show(EAdFormat::rewarded);
  return true;
}

bool MediationAdListener::IsIntersitialTiming() const {
  // A monotonic clock is unaffected by changes to the device's date or time.
  return Service<Device>().Monotonic() - prevInterstitialTime >= settings.intersitialDuration;
}

bool MediationAdListener::ShowInterstitial() {
  if (!settings.isEnableInterstitial || !IsIntersitialTiming() || !IsLoadedInterstitialVideo()) return false;
  Ads().Show(EAdFormat::interstitial);
  UpdatePrevInterstitialAdTiming();
  return true;
}

void MediationAdListener::UpdatePrevInterstitialAdTiming() {
  prevInterstitialTime = Service<Device>().Monotonic();
}

void MediationAdListener::ShowBanner() {
  if (settings.isEnableBanner) Ads().SetBannerShown(true);
}

void MediationAdListener::HideBanner() {
  if (settings.isEnableBanner) Ads().SetBannerShown(false);
}

void MediationAdListener::OnInterstitialEvent(const AdEvent& event) {
  if (event.kind == loadFailed) {
    // The pause keeps a lasting failure, such as a lost connection, from causing an unbroken
    // stream of requests.
    Delay(RETRY_SECONDS).Subscribe(*this, [this] { LoadInterstitial(); });
    Log::Info("OnInterstitialFailedEvent : {}", event.errorCode);
  } else if (event.kind == failedToDisplay) {
    LoadInterstitial();
    Log::Info("InterstitialFailedToDisplayEvent: {}", event.errorCode);
  } else if (event.kind == hidden) {
    Run(userCallbackOnCloseInterstitial);
    LoadInterstitial();
  }
}

void MediationAdListener::OnRewardedEvent(const AdEvent& event) {
  if (event.kind == loadFailed) {
    Delay(RETRY_SECONDS).Subscribe(*this, [this] { LoadRewardedAd(); });
    Log::Info("OnRewardedAdFailedEvent : {}", event.errorCode);
  } else if (event.kind == failedToDisplay) {
    Log::Info("OnRewardedAdFailedToDisplayEvent : {}", event.errorCode);
    OnRewardedClosed();  // The caller has silenced the music and is waiting.
  } else if (event.kind == receivedReward) {
    // Only the reward is passed on here; the close callback and the next load wait for the
    // `hidden` event.
    Run(userCallbackOnReward);
  } else if (event.kind == hidden) {
    OnRewardedClosed();
  }
}

// The common end of a rewarded video, whether it was hidden, failed to display or was skipped for
// debugging, so the caller hears of the close in all three cases.
void MediationAdListener::OnRewardedClosed() {
  Run(userCallbackOnRewardClose);
  LoadRewardedAd();
}

}  // namespace Chainkeep::Tova
