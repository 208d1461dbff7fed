#pragma once

#include <vector>

#include "platform/field/camera.h"

// What keeps the table and its marks in place over the field.
namespace Chainkeep {

class Battle;

/// Lifts the table on tall screens, so that it stays next to the field.
class TableLayoutAdjuster final : public Component {
 public:
  /// The anchored position at 9:19.5 and taller.
  static constexpr Vec2 TABLE_POS_LONG_DEVICE{0, 140};

  void Adjust();

 private:
  void Awake() override;

  Vec2 defaultTablePos{};
};

/// Lines the lanes' rectangles up with the lanes. Their heights stay as they were laid out.
class DroppableAreaPositionAdjuster final : public Component {
 public:
  /// `lines` are children of this node, by lane.
  DroppableAreaPositionAdjuster(Camera& camera, std::vector<Handle<Node>> lines)
      : camera(camera), lines(std::move(lines)) {}

  static Vec2 WorldToPosOnCanvas(Vec3 worldPos, const Camera& worldCamera, const Node& canvasRect) {
    return worldCamera.WorldToLocal(canvasRect, worldPos);
  }

 private:
  void Start() override;

  Camera& camera;
  std::vector<Handle<Node>> lines;
};

/// Keeps its node over the far border of the player's deep territory on the centre lane.
class BorderTracer final : public Component {
 public:
  BorderTracer(Battle& battle, Camera& camera) : battle(battle), camera(camera) {}

  void SetOffset(Vec3 value) { offset = value; }
  void Update() override;

 private:
  Battle& battle;
  Camera& camera;
  Vec3 offset{};
};

}  // namespace Chainkeep
