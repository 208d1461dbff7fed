// PNG files to and from bitmaps: read with libpng, a strip at a time, and written with SDL_image.
#include <csetjmp>

#include <SDL_image.h>
#include <png.h>

#include "platform/graphics/bitmap.h"

namespace Chainkeep {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Rows decoded at a time, but an interlaced picture is decoded whole.
constexpr int STRIP_ROWS = 32;

struct Header {
  Pixels size{};
  bool isInterlaced = false;
};

/// Read from the header, so that a small file cannot make the decoder claim much memory.
std::optional<Header> HeaderWithin(std::string_view bytes, int maxSide) {
  constexpr std::string_view START{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
  constexpr size_t INTERLACE = START.size() + 12;
  if (!bytes.starts_with(START) || bytes.size() <= INTERLACE) return {};
  std::array<uint32_t, 2> sides{};
  std::memcpy(sides.data(), bytes.data() + START.size(), sizeof(sides));
  const Pixels size(SDL_SwapBE32(sides[0]), SDL_SwapBE32(sides[1]));
  if (size.x <= 0 || size.y <= 0 || std::max(size.x, size.y) > maxSide) return {};
  return Header{size, bytes[INTERLACE] != 0};
}

struct Input {
  std::string_view bytes;
  size_t offset = 0;
};

void ReadInput(png_structp png, png_bytep into, size_t count) {
  Input& input = *static_cast<Input*>(png_get_io_ptr(png));
  if (count > input.bytes.size() - input.offset) png_error(png, "the picture ends early");
  std::memcpy(into, input.bytes.data() + input.offset, count);
  input.offset += count;
}

void Premultiply(std::span<Rgba> pixels) {
  for (Rgba& pixel : pixels) {
    for (int channel = 0; channel < 3; ++channel) {
      pixel[channel] = static_cast<uint8_t>((pixel[channel] * pixel.a + 127) / 255);
    }
  }
}

/// Silent: a damaged picture is the caller's to report.
struct Decoder {
  Decoder() {
    png = png_create_read_struct(
        PNG_LIBPNG_VER_STRING, nullptr, [](png_structp failed, png_const_charp) { png_longjmp(failed, 1); },
        [](png_structp, png_const_charp) {});
    info = png ? png_create_info_struct(png) : nullptr;
  }
  ~Decoder() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }
  Decoder(const Decoder&) = delete;
  Decoder& operator=(const Decoder&) = delete;

  png_structp png = nullptr;
  png_infop info = nullptr;
};

/// The decoder leaves a damaged picture by a long jump, past this frame: nothing here may need destroying.
bool DecodeRows(png_structp png, png_infop info, Pixels size, std::span<Rgba> strip,
                const Bitmap::RowsUse& use) {
  png_read_info(png, info);
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != sizeof(Rgba) * size.x) return false;

  const int stripRows = static_cast<int>(strip.size()) / size.x;
  for (int top = 0; top < size.y; top += stripRows) {
    const int rows = std::min(stripRows, size.y - top);
    const std::span decoded = strip.first(static_cast<size_t>(rows) * size.x);
    for (int pass = 0; pass < passes; ++pass) {
      for (int row = 0; row < rows; ++row) {
        png_read_row(png, reinterpret_cast<png_bytep>(&decoded[static_cast<size_t>(row) * size.x]), nullptr);
      }
    }
    Premultiply(decoded);
    use(size, top, decoded);
  }
  return true;
}

}  // namespace

bool Bitmap::ReadPng(std::string_view bytes, int maxSide, const RowsUse& use) {
  const std::optional<Header> header = HeaderWithin(bytes, maxSide);
  if (!header) return false;
  // All that lives across the long jump is made before it.
  std::vector<Rgba> strip(static_cast<size_t>(header->size.x) *
                          (header->isInterlaced ? header->size.y : std::min(STRIP_ROWS, header->size.y)));
  Input input{bytes};
  const Decoder decoder;
  if (!decoder.info || setjmp(png_jmpbuf(decoder.png))) return false;
  png_set_read_fn(decoder.png, &input, ReadInput);
  return DecodeRows(decoder.png, decoder.info, header->size, strip, use);
}

std::optional<Bitmap> Bitmap::DecodePng(std::string_view bytes, int maxSide) {
  Bitmap bitmap;
  const bool isRead = ReadPng(bytes, maxSide, [&](Pixels size, int, std::span<const Rgba> rows) {
    bitmap.size = size;
    bitmap.pixels.reserve(static_cast<size_t>(size.x) * size.y);
    bitmap.pixels.insert(bitmap.pixels.end(), rows.begin(), rows.end());
  });
  if (!isRead) return {};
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
