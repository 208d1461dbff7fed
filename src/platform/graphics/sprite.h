#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/math.h"

namespace Chainkeep {

struct Texture;

/// The widths of a 9-slice picture's edges, in units.
struct Border {
  float left = 0, top = 0, right = 0, bottom = 0;

  bool operator==(const Border&) const = default;
};

/// A picture, or none. It is cheap to copy, and loads no pixels until it is drawn.
class Sprite {
 public:
  struct Data {
    std::string name;
    std::shared_ptr<const Texture> texture;
    /// The visible part on the texture, 0..1 from the top left.
    Rect uv{{0, 0}, {1, 1}};
    /// The visible part within the untrimmed picture, 0..1 from the bottom left.
    Rect trim{{0, 0}, {1, 1}};
    Vec2 size{}, pivot{0.5f};
    Border border;
  };

  Sprite() = default;
  explicit Sprite(Data data) : data(std::make_shared<const Data>(std::move(data))) {}

  /// The picture "folder/name" of the content's art. An empty name gives none; an unknown one logs an error
  /// and gives none.
  static Sprite Find(std::string_view name);
  static bool Exists(std::string_view name);
  /// From the bytes of a PNG file, at one pixel a unit. None if they are damaged or the picture is too large.
  static Sprite Decode(std::string_view bytes, int maxSide = 2048);

  explicit operator bool() const { return data != nullptr; }
  const std::string& Name() const { return Get().name; }
  /// In canvas units; zero for none.
  Vec2 Size() const { return Get().size; }
  /// 0..1 from the bottom left.
  Vec2 Pivot() const { return Get().pivot; }
  Border GetBorder() const { return Get().border; }
  /// Its own size around its pivot.
  Rect Bounds() const { return {-Pivot() * Size(), Size()}; }
  const Data& Get() const;

  bool operator==(const Sprite&) const = default;

 private:
  std::shared_ptr<const Data> data;
};

}  // namespace Chainkeep
