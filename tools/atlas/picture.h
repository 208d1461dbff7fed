#pragma once

#include <array>
#include <string>
#include <vector>

#include "atlas/image.h"
#include "common/render_cache.h"

namespace Chainkeep::Tools {

/// One SVG file and what its root element says about the sprite made from it.
struct Picture {
  /// Throws, naming the file, if the root's attributes or a link to another file are faulty.
  explicit Picture(fs::path svg);

  /// Throws, naming the file, if it cannot be drawn or nothing of it shows.
  Image Render(const RenderCache& cache) const;

  fs::path file;
  /// The file's text and that of every file it draws from: all that its pixels depend on.
  std::string sources;
  std::array<double, 2> size{};           ///< In canvas units.
  std::array<double, 2> pivot{0.5, 0.5};  ///< 0..1 from the bottom left.
  std::array<double, 4> border{};         ///< Left, top, right and bottom, in canvas units.
  double scale = 1;                       ///< Pixels per unit.
  bool trimmed = true;                    ///< Sliced and tiled sprites need their transparent margins.
  /// Pictures that name one group share pages with none of another, so that a screen which draws from one
  /// group loads none of the rest. None names the folder's own group.
  std::string pageGroup;
};

/// The pictures directly in `folder`, by name, without the shared parts.
std::vector<Picture> ReadPictures(const fs::path& folder);

}  // namespace Chainkeep::Tools
