#pragma once

#include <functional>
#include <string>

#include "framework/core/singleton.h"

namespace Chainkeep {

/// Spends diamonds. Free ones are settled on the device at once; paid ones first at the backend
/// (PaidDiamonds), behind the connecting overlay, and a failure there opens a dialog and spends nothing.
class DiamondManager : public Tova::Singleton<DiamondManager> {
 public:
  /// `onSuccess` runs before the save, so what it grants is stored together with the spending. Either
  /// callback may run frames later: capture a Handle, not `this`.
  void ConsumeAsync(int amount, std::function<void()> onSuccess,
                    std::function<void(const std::string&)> onFailed = {});
};

}  // namespace Chainkeep
