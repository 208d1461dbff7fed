// PNG files to and from bitmaps.
#include <SDL_image.h>

#include "platform/graphics/bitmap.h"

namespace Chainkeep {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Read from the header, so that a small file cannot make the decoder claim much memory.
bool IsPngWithin(std::string_view bytes, int maxSide) {
  constexpr std::string_view START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  if (!bytes.starts_with(START) || bytes.size() < START.size() + 8) return false;
  std::array<uint32_t, 2> sides{};
  std::memcpy(sides.data(), bytes.data() + START.size(), sizeof(sides));
  return std::max(SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1])) <= static_cast<uint32_t>(maxSide);
}

}  // namespace

bool Bitmap::ReadPng(std::string_view bytes, int maxSide,
                     const std::function<void(Pixels size, std::span<const Rgba> pixels)>& use) {
  if (!IsPngWithin(bytes, maxSide)) return false;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface image(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
  if (image && (image->format->format != SDL_PIXELFORMAT_RGBA32 || image->pitch != image->w * 4)) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!image) return false;

  // Premultiplied in place (the rows have no padding), each channel rounded to the nearest of c * a / 255
  // without dividing: the first pictures are read by code that the browser has not optimised yet, where this
  // loop over every pixel took as long as decoding. Most pixels are opaque or clear, and need no arithmetic.
  const std::span pixels(static_cast<Rgba*>(image->pixels), static_cast<size_t>(image->w) * image->h);
  for (Rgba& pixel : pixels) {
    if (pixel.a == 255) continue;
    if (pixel.a == 0) {
      pixel = Rgba(0);
      continue;
    }
    for (int channel = 0; channel < 3; ++channel) {
      const unsigned product = pixel[channel] * pixel.a + 128u;
      pixel[channel] = static_cast<uint8_t>((product + (product >> 8)) >> 8);
    }
  }
  use({image->w, image->h}, pixels);
  return true;
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, int maxSide) {
  std::optional<Bitmap> bitmap;
  ReadPng(bytes, maxSide, [&](Pixels size, std::span<const Rgba> pixels) {
    bitmap.emplace();
    bitmap->size = size;
    bitmap->pixels.assign(pixels.begin(), pixels.end());
  });
  return bitmap;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  std::vector<Rgba> copy = pixels;
  const Surface image(
      SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!image || IMG_SavePNG(image.get(), file.c_str()) != 0) {
    throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
  }
}

}  // namespace Chainkeep
