#pragma once

#include <string>

#include "framework/core/singleton.h"

namespace Chainkeep {

class Label;

/// The bar across the top of a run: the floor, the dungeon's name and a way home. It slides in with the map
/// and out with each battle, and stays over event and rest rooms.
class OverlayDungeonUIView final : public Tova::SingletonComponent<OverlayDungeonUIView> {
 public:
  static constexpr const char* LAYER_NAME = "OverlayDungeonUI";
  /// How much of the screen's top it covers.
  static constexpr float HEIGHT = 120;

  struct Parts {
    Node& topUiArea;
    Label &floorText, &dungeonText;
    Node& backToHomeButton;
  };

  explicit OverlayDungeonUIView(Parts parts) : parts(parts) {}

  /// Either does nothing if it is so already.
  void Enter();
  void Exit();
  bool IsEntered() const;

  void SetFloor(int floor);
  void SetDungeonName(std::string name);

 private:
  void Slide(bool isShown);

  Parts parts;
  Lifetime entered;
};

/// The scene of the DungeonManager and this overlay.
void BuildDungeonScene(Node& scene);

}  // namespace Chainkeep
