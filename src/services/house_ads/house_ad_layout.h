#pragma once

#include "framework/layers/layer.h"
#include "platform/ui/button.h"
#include "platform/ui/fill_bar.h"
#include "platform/ui/label.h"

namespace Chainkeep {

struct HouseAdParts {
  Tova::Layer& layer;
  Label& countDown;
  FillBar& progress;
  Button& close;
};

/// A parade of fighters under the game's title, on a layer of its own.
HouseAdParts BuildHouseAd(Node& scene, bool isRewarded);
void BuildHouseBanner(Node& scene);

}  // namespace Chainkeep
