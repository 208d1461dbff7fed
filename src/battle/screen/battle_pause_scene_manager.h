#pragma once

#include <vector>

#include "platform/core/node.h"

namespace Chainkeep {

class CaptureScreen;
class Image;

/// The pause screen: the volume sliders over a blurred still of the battle. It stands on its layer's node.
class BattlePauseSceneManager final : public Component {
 public:
  static constexpr const char* LAYER_NAME = "BattlePause";

  /// Something that flies in to where it was laid out.
  struct Piece {
    Handle<Node> node;
    Vec2 exitOffset{};
    /// How much it is stretched upwards as it sets off.
    float entryScaleY = 1;
    Vec2 home{};
  };

  BattlePauseSceneManager(CaptureScreen& captureScreen, Image& bgImage, std::vector<Piece> pieces)
      : captureScreen(captureScreen), bgImage(bgImage), pieces(std::move(pieces)) {}

  void Enter();
  /// The battle goes on once the picture is sharp again. Further calls until then do nothing.
  void Exit();

 private:
  void Start() override;
  Task<> Leave();

  CaptureScreen& captureScreen;
  Image& bgImage;
  std::vector<Piece> pieces;
  Color bgColor;
  Lifetime moving;
  Task<> leaving;
};

}  // namespace Chainkeep
