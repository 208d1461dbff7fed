#pragma once

#include <functional>

#include "common/files.h"

namespace Chainkeep::Tools {

/// Keeps the files that a render made under a digest of everything that went into it. An entry appears in
/// one rename, so any number of builds may share the folder; between builds it may be deleted.
class RenderCache {
 public:
  explicit RenderCache(fs::path root) : root(std::move(root)) {}

  /// The folder that holds the render of `inputs`. If there is none yet, `render` fills an empty one.
  fs::path Fetch(std::string_view inputs, const std::function<void(const fs::path&)>& render) const;

 private:
  fs::path root;
};

/// Copies the files of a cache entry into `folder`, dated now.
void Install(const fs::path& entry, const fs::path& folder);

}  // namespace Chainkeep::Tools
