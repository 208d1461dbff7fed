#pragma once

#include <vector>

#include "framework/layers/layer.h"
#include "theme/widget.h"

namespace Chainkeep {

class Image;

/// The view from the keep's terrace, behind the home screen: the sky of the selected dungeon's zone, drifting
/// clouds, flags, two guards and a cat that patrols the wall. It moves only while its layer is entered.
class HomeScenery final : public Component, public Tova::IOnLayerEnterExit {
 public:
  /// From the bottom of the screen to the top of the wall, in units.
  static constexpr float WALL_HEIGHT = 560;

  /// Blends the light into that of the zone.
  void SetZone(int zone);

  void OnEnter() override { SetEnabled(true); }
  void OnExit() override { SetEnabled(false); }

  void Awake() override;
  void Update() override;

 private:
  struct Cloud {
    Image* image;
    /// Of the way across the screen: where it starts, and how far it gets in a second.
    float start, speed;
  };

  void AddSky();
  void AddTerrace();
  void Pose();

  Image *zenith = nullptr, *horizon = nullptr, *terrace = nullptr, *cat = nullptr;
  std::vector<Cloud> clouds;
  std::vector<Image*> cloudBanks, flags;
  std::vector<Node*> guards;
  float seconds = 0;
};

}  // namespace Chainkeep
