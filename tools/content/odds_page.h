#pragma once

namespace Chainkeep::Content {

/// Writes pages/odds.en.html and pages/odds.ja.html into the current world's content folder, from its baked
/// tables, so that the odds that players read cannot differ from those that the boxes use.
void WriteOddsPages();

}  // namespace Chainkeep::Content
