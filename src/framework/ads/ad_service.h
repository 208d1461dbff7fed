#pragma once

#include <string>

#include "platform/core/stream.h"

namespace Chainkeep::Tova {

enum class EAdFormat { interstitial, rewarded };

struct AdEvent {
  enum class EKind { loaded, loadFailed, failedToDisplay, displayed, clicked, receivedReward, hidden };

  EAdFormat format;
  EKind kind;
  int errorCode = 0;
};

/// Whatever supplies the ads; a world service. Its events come on the main thread, never inside a request.
class IAdService {
 public:
  virtual ~IAdService() = default;

  virtual void Initialize(const std::string& key) = 0;
  virtual Stream<> Initialized() const = 0;
  virtual void ShowTestConsole() = 0;

  /// A hidden strip at the bottom centre, with no background.
  virtual void CreateBanner(const std::string& unit) = 0;
  virtual void SetBannerShown(bool shown) = 0;

  virtual void Load(EAdFormat format, const std::string& unit) = 0;
  virtual bool IsReady(EAdFormat format) const = 0;
  /// Uses up the loaded ad.
  virtual void Show(EAdFormat format) = 0;
  virtual Stream<AdEvent> Events() const = 0;
};

}  // namespace Chainkeep::Tova
