/*
 * Wraps an SDL surface that it owns and gives direct access to its pixels. Both constructors
 * produce the same 32-bit format, which every pixel access through At depends on, and SDL failures
 * there become exceptions.
 */
#include "atlas/image.h"

#include <algorithm>

#include <SDL_image.h>

namespace Chainkeep::Tools {

Image::Surface Image::Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

Image::Image(int width, int height)
    : surface(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32))) {}

// The loaded surface is held by a temporary, which frees it once the converted copy exists.
Image::Image(const fs::path& png)
    : surface(Own(SDL_ConvertSurfaceFormat(Own(IMG_Load(png.c_str())).get(), SDL_PIXELFORMAT_RGBA32, 0))) {}

void Image::Save(const fs::path& png) const {
  if (IMG_SavePNG(surface.get(), png.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

SDL_Rect Image::Bounds() const { return {0, 0, surface->w, surface->h}; }

SDL_Rect Image::VisibleBounds() const {
  // Both corners start outside the image, so the first visible pixel replaces them. Rows run
  // downwards, so the latest visible row is the lowest.
  SDL_Point low{surface->w, surface->h};
  SDL_Point high{-1, -1};
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if ((At(x, y) & surface->format->Amask) == 0) continue;
      low = {std::min(low.x, x), std::min(low.y, y)};
      high = {std::max(high.x, x), y};
    }
  }
  return high.x < 0 ? SDL_Rect{} : SDL_Rect{low.x, low.y, high.x - low.x + 1, high.y - low.y + 1};
}

// Overwrites pixels, alpha included, without blending. With a margin of 1, x = -1 reads column 0
// again. `area` must not be empty, and the target with its margin must lie within this image, as
// At checks no bounds.
void Image::Paste(const Image& source, const SDL_Rect& area, SDL_Point corner, int margin) {
  for (int y = -margin; y < area.h + margin; ++y) {
    for (int x = -margin; x < area.w + margin; ++x) {
      At(corner.x + x, corner.y + y) =
          source.At(area.x + std::clamp(x, 0, area.w - 1), area.y + std::clamp(y, 0, area.h - 1));
    }
  }
}

void Image::Draw(const Image& source, SDL_Rect target) {
  // A very thin sprite can shrink to 0 pixels, so each side is kept at 1 or more.
  const Image stretched(std::max(target.w, 1), std::max(target.h, 1));
  SDL_SoftStretchLinear(source.surface.get(), nullptr, stretched.surface.get(), nullptr);
  SDL_BlitSurface(stretched.surface.get(), nullptr, surface.get(), &target);
}

std::uint32_t& Image::At(int x, int y) const {
  // The pitch is in bytes and may include padding, hence the division by 4 bytes per pixel instead
  // of using the width.
  return static_cast<std::uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

}  // namespace Chainkeep::Tools
