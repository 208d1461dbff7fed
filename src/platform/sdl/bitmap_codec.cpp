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

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, int maxSide) {
  if (!IsPngWithin(bytes, maxSide)) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface image(IMG_LoadTyped_RW(stream, SDL_TRUE, "PNG"), SDL_FreeSurface);
  if (image && image->format->format != SDL_PIXELFORMAT_RGBA32) {
    image.reset(SDL_ConvertSurfaceFormat(image.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!image) return std::nullopt;

  Bitmap bitmap({image->w, image->h});
  auto* out = reinterpret_cast<uint8_t*>(bitmap.pixels.data());
  for (int y = 0; y < image->h; ++y) {
    const uint8_t* in = static_cast<const uint8_t*>(image->pixels) + static_cast<ptrdiff_t>(y) * image->pitch;
    for (int x = 0; x < image->w; ++x, in += 4) {
      for (int channel = 0; channel < 3; ++channel) {
        *out++ = static_cast<uint8_t>((in[channel] * in[3] + 127) / 255);
      }
      *out++ = in[3];
    }
  }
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
