#pragma once

#include <array>

#include "framework/ads/ad_service.h"
#include "platform/core/node.h"

namespace Chainkeep {

/// Stands in for an ad network: its "video" is a short animation of the game's own, with a count-down. A
/// rewarded one pays when the count-down ends and then closes; closing it early pays nothing.
class HouseAdService final : public Tova::IAdService, public Lifetime {
 public:
  static constexpr int VIDEO_SECONDS = 5;

  void Initialize(const std::string& key) override;
  Stream<> Initialized() const override { return initialized; }
  void ShowTestConsole() override;

  void CreateBanner(const std::string& unit) override;
  void SetBannerShown(bool shown) override;

  void Load(Tova::EAdFormat format, const std::string& unit) override;
  bool IsReady(Tova::EAdFormat format) const override { return ready[static_cast<size_t>(format)]; }
  void Show(Tova::EAdFormat format) override;
  Stream<Tova::AdEvent> Events() const override { return events; }

  /// For trying out the callers' failure paths.
  bool failsToLoad = false, failsToDisplay = false;

 private:
  Task<> Play(Tova::EAdFormat format);

  std::array<bool, 2> ready{};
  Handle<Node> banner;
  Subject<> initialized;
  Subject<Tova::AdEvent> events;
};

}  // namespace Chainkeep
