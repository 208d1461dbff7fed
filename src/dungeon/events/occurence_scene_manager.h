#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

struct LeaderStatus;

/// An event room.
class OccurenceSceneManager final : public Tova::SingletonComponent<OccurenceSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Occurence";

  /// Draws the event from the run's seed. The status is the run's own, and is changed in place.
  void Enter(LeaderStatus& status);
};

void BuildOccurenceScene(Node& scene);

}  // namespace Chainkeep
