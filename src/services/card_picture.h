#pragma once

#include <string>

#include "data/kinds/fighter_kind.h"
#include "theme/widget.h"

namespace Chainkeep {

/// A fighter's card as an illustration, 180 x 240. It shows whatever `numbers` says, and no plate if that is
/// empty.
Widget<> AddCardPicture(Node& parent, EFighterKind kind, const std::string& numbers);

}  // namespace Chainkeep
