/*
 * Plays the part of an ad service with the game's own layout, reporting its progress as events.
 * Load marks a format ready, Show uses that mark up and starts Play, and Play runs the count-down
 * and tears its scene down again. Results are emitted at least a frame after the call that asked
 * for them, so a caller can still subscribe in between.
 */
#include "services/house_ads/house_ad_service.h"

#include "framework/layers/layer_manager.h"
#include "platform/core/timers.h"
#include "services/house_ads/house_ad_layout.h"

namespace Chainkeep {

using Tova::EAdFormat;
using enum Tova::AdEvent::EKind;

namespace {

constexpr int NO_FILL = 204, CANNOT_DISPLAY = 500;

}  // namespace

void HouseAdService::Initialize(const std::string&) {
  NextFrame().Subscribe(*this, [this] { initialized.Emit(); });
}

void HouseAdService::ShowTestConsole() {
  Log::Info("House ads: interstitial ready {}, rewarded ready {}", IsReady(EAdFormat::interstitial),
            IsReady(EAdFormat::rewarded));
}

void HouseAdService::CreateBanner(const std::string&) {
  if (!banner) banner = World::Current().Root().Instantiate("HouseBanner", BuildHouseBanner, false);
}

void HouseAdService::SetBannerShown(bool shown) {
  if (banner) banner->SetActive(shown);
}

void HouseAdService::Load(EAdFormat format, const std::string&) {
  NextFrame().Subscribe(*this, [this, format] {
    // A failed load also clears a format that was ready before.
    ready[static_cast<size_t>(format)] = !failsToLoad;
    events.Emit({format, failsToLoad ? loadFailed : loaded, failsToLoad ? NO_FILL : 0});
  });
}

void HouseAdService::Show(EAdFormat format) {
  // The exchange spends the load: a second Show without a new Load in between does nothing.
  if (std::exchange(ready[static_cast<size_t>(format)], false)) Spawn(*this, Play(format));
}

Task<> HouseAdService::Play(EAdFormat format) {
  co_await NextFrame();
  if (failsToDisplay) co_return events.Emit({format, failedToDisplay, CANNOT_DISPLAY});

  Node& scene = World::Current().Root().AddChild("HouseAds");
  const auto [layer, countDown, progress, close] = BuildHouseAd(scene, format == EAdFormat::rewarded);
  Tova::LayerManager::Instance().EnterImmediately(layer);
  events.Emit({format, displayed});

  bool closedEarly = false;
  // Declared after `closedEarly`, so it ends first and the handler cannot write to a flag that is
  // gone.
  Lifetime showing;
  close.Clicked().Merge(layer.OnBack()).Subscribe(showing, [&] { closedEarly = true; });
  constexpr int FRAMES = VIDEO_SECONDS * Time::FRAMES_PER_SECOND;
  for (int frame = 0; frame < FRAMES && !closedEarly; ++frame) {
    // Integer division holds each number for a second: 5 during the first, 1 during the last,
    // never 0.
    countDown.SetText(std::to_string(VIDEO_SECONDS - frame / Time::FRAMES_PER_SECOND));
    progress.SetValue(static_cast<float>(frame + 1), FRAMES);
    co_await NextFrame();
  }

  // The reward goes out before `hidden`, so a listener knows the outcome by the time the ad is
  // reported closed.
  if (format == EAdFormat::rewarded && !closedEarly) events.Emit({format, receivedReward});
  Tova::LayerManager::Instance().ExitImmediately(layer);
  scene.Destroy();
  events.Emit({format, hidden});
}

}  // namespace Chainkeep
