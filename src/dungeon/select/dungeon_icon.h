#pragma once

#include <span>
#include <string>

#include "framework/layers/layer.h"
#include "platform/ui/image.h"
#include "theme/widget.h"

namespace Chainkeep {

/// A dungeon's island. It cycles through its pictures, and floats while its layer is entered.
class DungeonIcon final : public Component, public Tova::IOnLayerEnterExit {
 public:
  explicit DungeonIcon(Image& image) : image(image) {}

  void Set(std::span<const std::string> sprites);
  void SetTint(Color tint) { image.SetTint(tint); }

  void OnEnter() override;
  void OnExit() override;

 private:
  Image& image;
};

Widget<DungeonIcon> AddDungeonIcon(Node& parent, float size);

}  // namespace Chainkeep
