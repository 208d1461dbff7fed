#pragma once

#include "framework/core/singleton.h"

namespace Chainkeep {

class StageSelectCurrentPosition;
struct LeaderStatus;

/// Heals the fortress and each cannon by REST_RECOVER_AMOUNT, up to their maxima. A fallen cannon stands
/// again.
void RecoverByRest(LeaderStatus& status);

/// The camp of a rest room, where the player either heals or merges two cards, and then goes back to the map.
class RestSceneManager final : public Tova::SingletonComponent<RestSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Rest";

  struct Parts {
    Node &recoverImage, &restMessage;
    /// Holds the question and both choices.
    Node& choices;
    Node& synthesisPanel;
    StageSelectCurrentPosition& stageSelectCurrentPosition;
  };

  explicit RestSceneManager(Parts parts) : parts(parts) {}

  /// With the run's own status, which is changed in place.
  void Enter(LeaderStatus& status);
  void Rest();
  void Synthesize();

 private:
  void GoToNextStage();

  Parts parts;
  LeaderStatus* playerStatus = nullptr;
};

void BuildRestScene(Node& scene);

}  // namespace Chainkeep
