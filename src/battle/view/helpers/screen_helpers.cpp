/*
 * Fits a camera's orthographic size to the shape of the screen, and turns sprites the way the main
 * camera is turned.
 */
#include "battle/view/helpers/screen_helpers.h"

#include "platform/graphics/screen.h"

namespace Chainkeep {

void CameraSizeAdjuster::Awake() {
  // Kept because FitToCanvas overwrites the camera's value, and each new fit has to start from the
  // original.
  originalOrthographicSize = GetNode().Require<Camera>().orthographicSize;
  FitToCanvas();
  Service<Screen>().Changed().Subscribe(*this, [this] { FitToCanvas(); });
}

void CameraSizeAdjuster::FitToCanvas() const {
  constexpr Vec2 REFERENCE = Screen::REFERENCE_SIZE;
  const Vec2 screen(Service<Screen>().Size());
  const bool isWideEnough = screen.x * REFERENCE.y >= REFERENCE.x * screen.y;
  // Half the reference's width for the same height doubles the size, which keeps the same width in
  // view.
  GetNode().Require<Camera>().orthographicSize =
      isWideEnough ? originalOrthographicSize
                   : originalOrthographicSize * REFERENCE.x / REFERENCE.y * screen.y / screen.x;
}

void SpriteLookAtCamera::LookAt() const {
  const Node& camera = Camera::Main().GetNode();
  const Vec3 position = GetNode().WorldPosition();
  // The x part is dropped so that the pull does not shift the sprite sideways.
  const Vec3 towards = Normalized((camera.WorldPosition() - position) * Vec3(0, 1, 1));
  GetNode().SetWorldRotation(camera.WorldRotation()).SetWorldPosition(position + towards * depthOffset);
}

}  // namespace Chainkeep
