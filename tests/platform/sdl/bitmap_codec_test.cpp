#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/storage/file_layer.h"
#include "support/temp_dir.h"

namespace Chainkeep {
namespace {

using namespace std::string_view_literals;

// Small pictures in the forms that the decoder turns into premultiplied RGBA.
constexpr std::string_view PALETTE_WITH_CLEAR_ENTRY =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02"
    "\x08\x03\x00\x00\x00\x45\x68\xfd\x16\x00\x00\x00\x0c\x50\x4c\x54\x45\xff\xff\xff\xff\x00\x00\x00"
    "\x00\xff\x00\xff\x00\xfc\xe2\xf5\x85\x00\x00\x00\x01\x74\x52\x4e\x53\x00\x40\xe6\xd8\x66\x00\x00"
    "\x00\x0e\x49\x44\x41\x54\x08\xd7\x63\x60\x64\x62\x60\x66\x00\x00\x00\x19\x00\x07\x78\x7d\xf8\x19"
    "\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;
constexpr std::string_view GREY_AND_ALPHA_16_BITS =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x01"
    "\x10\x04\x00\x00\x00\x0e\xbb\x6b\x42\x00\x00\x00\x11\x49\x44\x41\x54\x08\xd7\x63\xf8\xff\xbf\xa1"
    "\xc1\xc1\xe1\xff\x7f\x00\x19\x37\x05\x7d\xbc\x97\xbe\x93\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42"
    "\x60\x82"sv;
constexpr std::string_view INTERLACED_9_BY_9 =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x09\x00\x00\x00\x09"
    "\x08\x02\x00\x00\x01\x18\xf4\xa1\xd1\x00\x00\x00\x3c\x49\x44\x41\x54\x18\xd3\x63\x14\x50\x30\x60"
    "\x60\x60\x60\x62\x60\x60\x78\x9f\x70\x81\x41\x40\xc1\x80\x89\x81\x81\x81\x11\x22\x8a\x60\x31\x41"
    "\x78\x4c\x28\x82\x70\xc0\xc4\x80\x0a\x50\xe4\x99\x70\xaa\xc4\xcd\x41\xb7\x00\x9f\x65\xd4\x90\x03"
    "\x00\x4b\x3f\x04\xde\xb0\xab\xa2\x5f\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82"sv;

TEST(BitmapCodecTest, EveryFormReadsAsPremultipliedRgba) {
  struct Case {
    std::string_view png;
    Pixels size;
    std::vector<Rgba> pixels;
  };
  for (const auto& [png, size, pixels] : {
           Case{PALETTE_WITH_CLEAR_ENTRY,
                {2, 2},
                {{255, 0, 0, 255}, {0, 0, 255, 255}, {0, 255, 0, 255}, {0, 0, 0, 0}}},
           Case{GREY_AND_ALPHA_16_BITS, {2, 1}, {{128, 128, 128, 128}, {64, 64, 64, 255}}},
       }) {
    const std::optional<Bitmap> bitmap = Bitmap::DecodePng(png, 16);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->size, size);
    EXPECT_EQ(bitmap->pixels, pixels);
  }
  const std::optional<Bitmap> interlaced = Bitmap::DecodePng(INTERLACED_9_BY_9, 16);
  ASSERT_TRUE(interlaced);
  EXPECT_EQ(interlaced->size, Pixels(9, 9));
  EXPECT_EQ(interlaced->pixels.front(), Rgba(0x10, 0x20, 0x30, 255));
  EXPECT_EQ(interlaced->pixels.back(), Rgba(255, 0x80, 0, 255));
}

TEST(BitmapCodecTest, RowsComeInStripsFromTheTopAndADamagedPictureFails) {
  // A picture taller than a strip, written and read back.
  Bitmap tall(Pixels(3, 70));
  for (int y = 0; y < tall.size.y; ++y) tall.At(y % 3, y) = Rgba(y, 0, 0, 255);
  const TempDir dir;
  tall.SavePng(dir.Path() / "tall.png");
  const std::string png = ReadFile(dir.Path() / "tall.png");

  std::vector<int> tops;
  Bitmap read(tall.size);
  ASSERT_TRUE(Bitmap::ReadPng(png, 100, [&](Pixels size, int top, std::span<const Rgba> rows) {
    EXPECT_EQ(size, tall.size);
    tops.push_back(top);
    std::ranges::copy(rows, read.pixels.begin() + static_cast<ptrdiff_t>(top) * size.x);
  }));
  EXPECT_GT(tops.size(), 1u);
  EXPECT_TRUE(std::ranges::is_sorted(tops));
  EXPECT_EQ(read.pixels, tall.pixels);

  EXPECT_FALSE(Bitmap::DecodePng(png, 69));
  for (const size_t kept : {size_t{20}, size_t{40}, png.size() - 20}) {
    EXPECT_FALSE(Bitmap::DecodePng(std::string_view(png).substr(0, kept), 100)) << kept;
  }
  std::string scrambled = png;
  for (size_t at = 60; at < scrambled.size() - 20; at += 7) scrambled[at] = static_cast<char>(~scrambled[at]);
  EXPECT_FALSE(Bitmap::DecodePng(scrambled, 100));
}

}  // namespace
}  // namespace Chainkeep
