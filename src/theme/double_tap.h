#pragma once

#include "platform/ui/button.h"

namespace Chainkeep {

/// A second tap within this time is taken for a slip of the finger.
inline constexpr float DOUBLE_TAP_SECONDS = 0.5f;

/// The clicks of a button that pays or grants and stays usable afterwards, with a double tap counted once.
inline Stream<> SingleClicks(const Button& button) {
  return button.Clicked().ThrottleFirst(DOUBLE_TAP_SECONDS);
}

}  // namespace Chainkeep
