/*
 * Saves a picture with every pair of channel value and alpha as a PNG, decodes it again and checks
 * that decoding multiplied each colour by its alpha, to the nearest value.
 */
#include <gtest/gtest.h>

#include "platform/graphics/bitmap.h"
#include "platform/storage/file_layer.h"
#include "support/temp_dir.h"

namespace Chainkeep {
namespace {

TEST(BitmapCodec, PicturesAreReadPremultipliedToTheNearestValue) {
  // Every channel value under every alpha, straight as a file holds them.
  Bitmap straight(Pixels(256, 256));
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int value = 0; value < 256; ++value) {
      const auto v = static_cast<uint8_t>(value);
      straight.At(value, alpha) = Rgba(v, static_cast<uint8_t>(255 - value), v, static_cast<uint8_t>(alpha));
    }
  }
  TempDir folder;
  straight.SavePng(folder.Path() / "straight.png");

  const std::optional<Bitmap> read = Bitmap::DecodePng(ReadFile(folder.Path() / "straight.png"), 256);
  ASSERT_TRUE(read);
  int wrong = 0;
  for (int alpha = 0; alpha < 256; ++alpha) {
    for (int value = 0; value < 256; ++value) {
      const auto nearest = [&](int channel) {
        // Value 3 under alpha 128 is 1.506 and must read as 2, where cutting off the fraction
        // would give 1. Dividing by 255.0 keeps that fraction.
        return static_cast<uint8_t>(std::lround(channel * alpha / 255.0));
      };
      const Rgba expected(nearest(value), nearest(255 - value), nearest(value), static_cast<uint8_t>(alpha));
      wrong += read->At(value, alpha) != expected;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace Chainkeep
