#pragma once

#include <array>

#include "framework/core/singleton.h"
#include "platform/core/task.h"

namespace Chainkeep {

class FillBar;
class Label;

/// The overlay that covers a change of screens or a wait for the backend, for a least time if asked.
class LoadingSceneManager final : public Tova::SingletonComponent<LoadingSceneManager> {
 public:
  /// Loading hides the screen and shows a bar; connecting only dims it.
  enum class EType { loading, connecting };

  static constexpr const char* LAYER_NAME = "Loading";

  struct Parts {
    FillBar& bar;
    Label& text;
    std::array<Handle<Node>, 2> bgs;  ///< By EType.
  };

  explicit LoadingSceneManager(Parts parts) : parts(std::move(parts)) {}

  void Enter(float minSeconds, EType type = EType::loading);
  /// Closes it as soon as the least time, in real seconds, is over.
  void Exit();
  /// Shows on the bar how much of what is awaited has come, from 0 to 1.
  void ShowShare(float share);
  /// Emits as it begins to close.
  const Stream<>& OnExit() const { return onExit; }

 private:
  void Close();

  Parts parts;
  Subject<> onExit;
  float minWaitSeconds = 0;
  double enterTime = 0;
};

void BuildLoadingScene(Node& scene);

/// Returns once every file of the content is there (BootPlan::hasAllContent), at once where it is; until then
/// the loading overlay covers the screen, its bar showing how much has come.
Task<> AwaitAllContent();

}  // namespace Chainkeep
