#pragma once

#include <cstdint>
#include <string>
#include <system_error>

namespace Chainkeep {

/// How far the stores of a data folder have come, where they complete in the background (as a page's do, into
/// IndexedDB). Stores are numbered from 1 in the order they are asked for. Each one keeps the files as they
/// are at some moment after it is asked for, so a store that completes also covers every store before it.
struct StoreProgress {
  std::uint64_t asked = 0;    ///< The last store asked for.
  std::uint64_t stored = 0;   ///< Every store up to this one has completed.
  std::uint64_t refused = 0;  ///< The last store that was refused, or 0.
  std::string reason;         ///< Why it was refused, fit to show to the player.
  std::error_code code;       ///< The same, as the system's reason: no_space_on_device for a full quota.
};

/// Stores the data folder in the background, for a platform where a write completes only after the frame.
class IBackgroundStore {
 public:
  virtual ~IBackgroundStore() = default;

  /// Asks for one more store of every file as it is now, and returns its number.
  virtual std::uint64_t Store() = 0;
  virtual StoreProgress Progress() const = 0;
};

}  // namespace Chainkeep
