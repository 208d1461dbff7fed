#pragma once

namespace Chainkeep {

/// Whether every file of the content folder is there to be read. The desktop's are from the start. The page
/// starts with what the logos and the first screens need and fetches the rest while they show; until it has
/// all arrived, the rest are there as empty files, so that folders list in full.
bool HasAllContent();
/// How much of it has come, from 0 to 1.
float ShareOfContent();

}  // namespace Chainkeep
