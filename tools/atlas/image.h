#pragma once

#include <cstdint>
#include <memory>

#include <SDL_rect.h>

#include "common/files.h"

struct SDL_Surface;

namespace Chainkeep::Tools {

/// Straight-alpha RGBA pixels, counted from the top left.
class Image {
 public:
  /// Wholly transparent.
  Image(int width, int height);
  explicit Image(const fs::path& png);

  void Save(const fs::path& png) const;
  SDL_Rect Bounds() const;
  /// The smallest rectangle around every pixel that shows; empty if none does.
  SDL_Rect VisibleBounds() const;

  /// Copies `area` of `source` to `corner`, and repeats its edge pixels `margin` further on every side.
  void Paste(const Image& source, const SDL_Rect& area, SDL_Point corner, int margin);
  /// Blends `source` over `target`, stretching it to fit.
  void Draw(const Image& source, SDL_Rect target);

 private:
  using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;
  static Surface Own(SDL_Surface* surface);
  std::uint32_t& At(int x, int y) const;

  Surface surface;
};

}  // namespace Chainkeep::Tools
