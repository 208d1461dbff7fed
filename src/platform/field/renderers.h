#pragma once

#include "platform/graphics/draw_list.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/text.h"

// What stands in the field. Everything shows from both sides, and nothing is lit.
namespace Chainkeep {

/// This many units of a sprite or text make one unit of the field.
inline constexpr float ART_UNITS_PER_WORLD_UNIT = 100;

/// Something in the field with a tint, as TweenColor and TweenAlpha need.
class FieldRenderer : public Drawable {
 public:
  Color Tint() const { return tint; }
  void SetTint(Color value) { tint = value; }
  float Alpha() const { return tint.a; }
  void SetAlpha(float value) { tint.a = value; }

  void Draw(DrawList& list) const final;

  EBlend blend = EBlend::normal;
  /// Faces the camera, upright, however its node is turned.
  bool billboard = false;

 private:
  virtual void DrawShape(DrawList& list) const = 0;

  Color tint;
};

/// A picture at its own size around its pivot, in the node's x-y plane.
class SpriteRenderer : public FieldRenderer {
 public:
  explicit SpriteRenderer(Sprite sprite = {}) : sprite(std::move(sprite)) {}

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }

  bool flipX = false;

 private:
  void DrawShape(DrawList& list) const override;

  Sprite sprite;
};

/// A rectangle that lies in the node's x-z plane, the top of its picture towards z. Without a sprite it is
/// plain.
class PlaneRenderer : public FieldRenderer {
 public:
  PlaneRenderer(Sprite sprite, Vec2 size) : sprite(std::move(sprite)), size(size) {}

  Sprite sprite;
  Vec2 size;
  /// How often the picture repeats each way. A picture with a border is 9-sliced instead.
  Vec2 tiling{1};
  /// In tiles, and in tiles a second of scaled time.
  Vec2 offset{}, scrollSpeed{};

 private:
  void DrawShape(DrawList& list) const override;
};

/// A text aligned on the node's origin, in its x-y plane.
class TextRenderer : public FieldRenderer {
 public:
  explicit TextRenderer(std::string string = {}, TextStyle style = {}) : text(std::move(string), style) {}

  Text text;

 private:
  void DrawShape(DrawList& list) const override;
};

}  // namespace Chainkeep
