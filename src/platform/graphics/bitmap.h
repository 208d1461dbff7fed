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
  /// Whole rows from the top down, `top` the first, lent to `use` a strip at a time as they are decoded,
  /// so that a large picture is never held whole beside what it goes to. False where DecodePng gives
  /// nothing; `use` may have had the first strips of a damaged picture by then.
  using RowsUse = std::function<void(Pixels size, int top, std::span<const Rgba> rows)>;
  static bool ReadPng(std::string_view bytes, int maxSide, const RowsUse& use);
  /// For opaque pictures. Throws if the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  Rgba At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  Pixels size{};
  std::vector<Rgba> pixels;
};

}  // namespace Chainkeep
