#pragma once

#include "platform/ui/image.h"

namespace Chainkeep {

/// A road between two rooms of the map. A row of dots marks the way that was taken and the ways that are
/// open.
class CanvasLine final : public Component {
 public:
  enum class EState { plain, travelled, open };

  static void Build(Node& node);
  CanvasLine(Image& image, Image& dots) : image(image), dots(dots) {}

  void Set(Vec2 point0, Vec2 point1, std::string_view sprite);
  void SetState(EState state);

 private:
  Image &image, &dots;
};

}  // namespace Chainkeep
