#pragma once

#include "data/runs/stage_info.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/pointer.h"

namespace Chainkeep {

/// One room on the floor map. Its node is named "Room<floor>-<lane>". While it is valid it pulses, and a tap
/// enters it.
class StageSelectPanel final : public Component, public IClickHandler {
 public:
  static constexpr float NORMAL_SIZE = 125, BOSS_SIZE = 190;

  struct Parts {
    Image &panelImage, &invalidImage;
    Node &glow, &clearedMark;
    Label& text;
  };

  static void Build(Node& node);
  explicit StageSelectPanel(Parts parts) : parts(parts) {}

  void Set(const StageInfo& room, int lane, int newFloor, bool isEveryonesTower);
  int RoomIndex() const { return roomIndex; }
  int Floor() const { return floor; }

  bool IsValid() const { return !parts.invalidImage.GetNode().IsActive(); }
  void SetValid(bool valid);
  /// Rooms that the run has left behind are darker, and those that it went through are ticked.
  void SetProgress(int currentFloor, bool wasEntered);

  void OnPointerClick(const PointerEvent&) override;

 private:
  Parts parts;
  Tween pulse;
  int roomIndex = 0, floor = 0;
};

}  // namespace Chainkeep
