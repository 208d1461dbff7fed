#pragma once

#include "platform/core/task.h"

namespace Chainkeep {

/// What the instructor says back home after a run: first a gift of tickets for the card box, later a pointer
/// to the first milestone that waits. The home screen ends both lessons.
Task<> PlayEndLesson(bool isEveryonesTower);

}  // namespace Chainkeep
