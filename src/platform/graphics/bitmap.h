#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace Chainkeep {

using Pixels = glm::ivec2;
using Rgba = glm::u8vec4;

/// A picture in memory: rows from the top, colours premultiplied by alpha.
struct Bitmap {
  Bitmap() = default;
  /// Transparent.
  explicit Bitmap(Pixels size) : size(size), pixels(static_cast<size_t>(size.x) * size.y, Rgba(0)) {}

  /// Nothing if the bytes are no PNG, or one of its sides is longer than `maxSide`.
  static std::optional<Bitmap> DecodePng(std::string_view bytes, int maxSide);
  /// The same pixels, lent to `use` while they are decoded, for whom a copy would cost as much again. False,
  /// and `use` not called, where DecodePng gives nothing.
  static bool ReadPng(std::string_view bytes, int maxSide,
                      const std::function<void(Pixels size, std::span<const Rgba> pixels)>& use);
  /// For opaque pictures. Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  Pixels size{};
  std::vector<Rgba> pixels;
};

}  // namespace Chainkeep
