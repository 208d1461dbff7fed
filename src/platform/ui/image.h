#pragma once

#include <optional>

#include "platform/graphics/draw_list.h"
#include "platform/ui/graphic.h"

namespace Chainkeep {

/// A sprite over the node's rectangle: stretched, or 9-sliced if the sprite has a border. With no sprite it
/// is a plain rectangle of its tint.
class Image final : public Graphic {
 public:
  explicit Image(Sprite sprite = {}, Color tint = WHITE) : sprite(std::move(sprite)) { SetTint(tint); }

  const Sprite& GetSprite() const { return sprite; }
  void SetSprite(Sprite value) { sprite = std::move(value); }
  void SetSprite(std::string_view name) { sprite = Sprite::Find(name); }
  /// Gives the node the sprite's own size.
  void SetNativeSize() { GetNode().SetSize(sprite.Size()); }

  /// The share that shows, 0..1, if it has a `fill`.
  float FillAmount() const { return fillAmount; }
  void SetFillAmount(float value) { fillAmount = Clamp01(value); }

  void Draw(DrawList& list) const override;

  /// Shows the picture as large as fits, undistorted and centred; and nothing while there is no sprite.
  bool keepAspect = false;
  /// Repeats the picture at its own size, moved by `tileOffset` tiles.
  bool tiled = false;
  Vec2 tileOffset{};
  std::optional<EFill> fill;
  /// The size of a 9-slice border, relative to how it was drawn.
  float borderScale = 1;
  EBlend blend = EBlend::normal;
  /// The picture has no transparency anywhere, so that whatever lies wholly under it is left out of the frame
  /// while it shows undimmed (see DrawList::HideEarlier), such as under a board across the screen.
  bool isOpaque = false;

 private:
  Sprite sprite;
  float fillAmount = 1;
};

}  // namespace Chainkeep
