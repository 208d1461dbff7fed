#pragma once

#include <span>

#include "common/render_cache.h"

namespace Chainkeep::Tools {

enum class EPages {
  /// Small pictures share pages.
  shared,
  /// Each picture has a page of its own, for a set of which a screen shows few at once: the portraits.
  apart
};

/// Renders the pictures of `folder` and writes the atlas's `index` (JSON), with its pages beside it.
void BuildAtlas(const fs::path& folder, const fs::path& index, const RenderCache& cache,
                EPages pages = EPages::shared);

/// Lays the sprites of the built `atlases` (names under the folder `art`) out with their names, for a
/// person to look over, in `<sheet>.png` and, if they overflow, `<sheet>-2.png` and so on.
void BuildContactSheets(const fs::path& art, std::span<const std::string> atlases, const std::string& sheet);

}  // namespace Chainkeep::Tools
