#pragma once

#include <filesystem>
#include <memory>
#include <variant>
#include <vector>

#include "platform/graphics/bitmap.h"

namespace Chainkeep {

class DrawList;

/// Says where a picture's pixels come from, without making them. The renderer makes them when they are first
/// drawn, and may drop and remake them at any time.
struct Texture {
  /// A render target: the whole canvas as a list draws it, over black.
  struct Rendered {
    std::shared_ptr<const DrawList> list;
  };
  /// White, premultiplied, as opaque as each byte says, in rows from the top: a quarter of a Bitmap's memory.
  struct Coverage {
    std::vector<uint8_t> values;
    /// The revision at which each row last changed, if kept: a renderer holding an older revision then sends
    /// only the rows from the first to the last changed since. Without it, it sends all.
    std::vector<int> rowRevisions;
  };
  struct Blurred {
    std::shared_ptr<const Texture> sharp;
    /// In pixels of this texture.
    float radius = 0;
  };

  Pixels size{};
  std::variant<std::filesystem::path, Bitmap, Rendered, Blurred, Coverage> source;
  /// Raise it after changing the source.
  int revision = 0;
};

}  // namespace Chainkeep
