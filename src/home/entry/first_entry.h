#pragma once

#include "platform/core/task.h"

namespace Chainkeep {

/// What the home screen asks once in each start of the game: consent to the terms, an update that cannot be
/// put off, and then whether to play the tutorial or to go on with a saved run. Only the last wait for
/// content that is still on its way (AwaitAllContent): the player reads the terms and the tutorial's offer
/// meanwhile.
Task<> AskFirstEntryQuestions();

}  // namespace Chainkeep
