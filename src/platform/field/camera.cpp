/*
 * Draws the scene tree as one camera sees it and converts points between the field, the canvas and
 * the screen. Render walks the tree from the root, gathers the live drawables with their matrices
 * in canvas units, sorts them and paints them over the background. The conversions apply the same
 * rotation and scale to single points, then pass through the view node when there is one.
 */
#include "platform/field/camera.h"

#include "platform/core/world.h"
#include "platform/graphics/capture.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/registry.h"
#include "platform/graphics/screen.h"

namespace Chainkeep {
namespace {

struct Sighting {
  const Drawable* drawable;
  Mat4 matrix;

  /// Far before near within one sorting order.
  std::pair<int, float> Rank() const { return {drawable->sortingOrder, -matrix[3].z}; }
};

void Collect(const Node& node, const Mat4& parentMatrix, std::vector<Sighting>& sightings) {
  // Leaves out the whole subtree, not just this node.
  if (!node.IsActive() || node.Get<RenderPass>()) return;
  const Mat4 matrix = parentMatrix * node.LocalMatrix();
  for (const Component& component : node.Components()) {
    const auto* drawable = dynamic_cast<const Drawable*>(&component);
    if (drawable && drawable->IsLive()) sightings.push_back({drawable, matrix});
  }
  for (const Node& child : node.Children()) Collect(child, matrix, sightings);
}

}  // namespace

void Camera::Awake() { Service<Registry<Camera>>().Add(*this); }

Camera& Camera::Main() {
  const std::vector<Camera*> cameras = Service<Registry<Camera>>().Live();
  if (cameras.empty()) throw std::logic_error("there is no camera");
  return *cameras.front();
}

float Camera::CanvasUnitsPerWorldUnit() const {
  // With a size of 5 and a canvas 1000 units high, one world unit covers 100.
  return Service<Screen>().CanvasSize().y / (2 * orthographicSize);
}

Mat4 Camera::Projection() const {
  Mat4 matrix(glm::mat3_cast(glm::conjugate(GetNode().WorldRotation())) * CanvasUnitsPerWorldUnit());
  // The fourth column is still (0, 0, 0, 1) here, so the product is the negated position, rotated
  // and scaled, with w left at 1.
  matrix[3] = matrix * Vec4(-GetNode().WorldPosition(), 1);
  return matrix;
}

Vec2 Camera::WorldToCanvas(Vec3 point) const {
  const Vec3 seen = glm::conjugate(GetNode().WorldRotation()) * (point - GetNode().WorldPosition());
  const Vec2 inPicture = Vec2(seen) * CanvasUnitsPerWorldUnit();
  return view ? Vec2(view->ToWorld({inPicture, 0})) : inPicture;
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  return Service<Screen>().CanvasToScreen(WorldToCanvas(point));
}

Vec2 Camera::WorldToLocal(const Node& interfaceNode, Vec3 point) const {
  return interfaceNode.ToLocal({WorldToCanvas(point), 0});
}

Vec3 Camera::CanvasToWorld(Vec2 point, float depth) const {
  // Undoes WorldToCanvas step by step; `depth` stands in for the z that was dropped there, and is
  // not scaled.
  const Vec2 inPicture = view ? Vec2(view->ToLocal({point, 0})) : point;
  return GetNode().WorldPosition() +
         GetNode().WorldRotation() * Vec3(inPicture / CanvasUnitsPerWorldUnit(), depth);
}

void Camera::Render(DrawList& list) const {
  std::vector<Sighting> sightings;
  Collect(World::Current().Root(), Projection(), sightings);
  // Drawables of equal rank keep their tree order, parents before children.
  std::ranges::stable_sort(sightings, {}, &Sighting::Rank);

  list.DrawRect(list.CanvasRect(), background);
  for (const Sighting& sighting : sightings) {
    const auto saved = list.Save();
    list.Transform(sighting.matrix);
    sighting.drawable->Draw(list);
  }
}

Sprite Camera::Capture(float resolution) const {
  return Chainkeep::Capture([this](DrawList& list) { Render(list); }, resolution);
}

}  // namespace Chainkeep
