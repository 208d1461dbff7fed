#pragma once

#include <optional>
#include <string_view>

#include "framework/core/config.h"
#include "framework/core/singleton.h"

namespace Chainkeep::Tova {

/// Shows the version in its node's Label.
class VersionObj final : public SingletonComponent<VersionObj> {
 public:
  static std::string_view CurrentVersion() { return CurrentBundleVersion::version; }
  /// None is ever recorded.
  static std::optional<std::string_view> PreviousVersion() { return std::nullopt; }

  /// After ten seconds, fades the label away and deactivates it.
  Task<> FadeOut();

 private:
  void doAwake() override;
};

}  // namespace Chainkeep::Tova
