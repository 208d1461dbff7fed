#include "platform/field/camera_view.h"

#include "platform/graphics/capture.h"
#include "platform/graphics/draw_list.h"

namespace Chainkeep {
namespace {

/// The mask is a gradient over this many horizontal bands; one where it is zero is not drawn.
constexpr int MASK_BANDS = 32;
constexpr float BLUR_SOURCE_RESOLUTION = 0.25f;

/// Whether the picture lies exactly on the canvas, upright and fully shown, which it does unless its layer is
/// sliding, fading or clipped.
bool IsOverCanvas(const DrawList& list) {
  constexpr float SLACK = 1e-3f;
  const Rect canvas = list.CanvasRect(), clip = list.state.clip;
  const Mat4& m = list.state.matrix;
  const bool isUpright =
      glm::distance(Vec2(m[0]), Vec2(1, 0)) < SLACK && glm::distance(Vec2(m[1]), Vec2(0, 1)) < SLACK;
  return isUpright && list.state.color.a >= 1 && glm::distance(clip.min, canvas.min) < SLACK &&
         glm::distance(clip.size, canvas.size) < SLACK &&
         glm::distance(list.ToCanvas({}), canvas.Center()) < SLACK;
}

}  // namespace

void CameraView::Draw(DrawList& list) const {
  if (!camera || !camera->IsLive()) return;
  const auto saved = list.Save();
  list.Clip(list.CanvasRect());
  if (camera->fillsPicture && IsOverCanvas(list)) list.HideEarlier();
  camera->Render(list);
  if (blurRadius > 0) DrawBlur(list);
}

void CameraView::DrawBlur(DrawList& list) const {
  const Rect canvas = list.CanvasRect();
  const auto corner = [&](int x, int band) {
    const Vec2 uv(x, static_cast<float>(band) / MASK_BANDS);
    const float ratio = Clamp01(blurMask.Evaluate(uv.y) + blurMaskOffset);
    return Vertex{{canvas.min + canvas.size * uv, 0}, uv, WHITE.WithAlpha(ratio)};
  };
  std::vector<Vertex> bands;
  for (int band = 0; band < MASK_BANDS; ++band) {
    const Vertex low = corner(0, band), high = corner(1, band + 1);
    if (low.color.a + high.color.a <= 0) continue;
    bands.insert(bands.end(), {low, corner(1, band), high, low, high, corner(0, band + 1)});
  }
  if (!bands.empty()) list.DrawTriangles(Blur(camera->Capture(BLUR_SOURCE_RESOLUTION), blurRadius), bands);
}

}  // namespace Chainkeep
