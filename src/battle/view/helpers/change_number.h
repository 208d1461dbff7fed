#pragma once

#include "platform/core/node.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

/// Shrinks a card's two number texts away, lets `onChange` rewrite them, and pops them back: 0.5 s in all.
/// The sequence ends with either text.
Sequence ChangeNumber(Node& firstText, Node& secondText, Tween::Callback onChange = {});

}  // namespace Chainkeep
