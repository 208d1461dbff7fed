#pragma once

namespace Chainkeep {

/// Whether what the title, the terms and the home screen read is there to be read. The desktop's content is
/// there from the start. The page starts with what the studio's logo needs alone and fetches the rest after
/// start, this part first; until a part has arrived, its files are there as empty files, so that folders list
/// in full.
bool HasFirstContent();
/// Whether every file of the content folder is there to be read.
bool HasAllContent();
/// How much of what the page fetches after start has come, from 0 to 1.
float ShareOfContent();

}  // namespace Chainkeep
