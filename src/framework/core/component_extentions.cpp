/*
 * Plays sound effects through the SoundManager, at once or after a delay, and wraps tasks for
 * waiting and for logging failures.
 */
#include "framework/core/component_extentions.h"

#include "framework/sound/sound_manager.h"

namespace Chainkeep::Tova {

void PlaySe(const std::string& name) { SoundManager::Instance().PlaySe(name); }

void PlaySe(Component& owner, std::string name, float delay) {
  // The lambda owns the name, since this call returns before the delay ends.
  owner.StartRoutine(DelayMethod(delay, [name = std::move(name)] { PlaySe(name); }));
}

Task<> DelayMethod(float delay, std::function<void()> action) {
  co_await Delay(delay);
  action();
}

Task<> RunTaskHandlingErrorAsync(Task<> task) {
  try {
    co_await task;
  } catch (...) {
    LogFailure({}, std::current_exception());
  }
}

void DestroyOnRelease::Awake() { GetNode().Destroy(); }

}  // namespace Chainkeep::Tova
