#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace Chainkeep::Tova {

/// The ordinary way to play a sound effect.
void PlaySe(const std::string& name);
/// Plays it after `delay` seconds of scaled time, unless the owner's node is deactivated first.
void PlaySe(Component& owner, std::string name, float delay);

/// Runs the action after `delay` seconds of scaled time. Hand it to StartRoutine or Spawn.
Task<> DelayMethod(float delay, std::function<void()> action);

/// Awaits the task; its failure goes to the log instead of the awaiter.
Task<> RunTaskHandlingErrorAsync(Task<> task);
/// Lets the task run on for as long as `owner` lives.
inline void RunTaskHandlingError(Lifetime& owner, Task<> task) { Spawn(owner, std::move(task)); }

/// Removes its node as soon as it wakes.
class DestroyOnRelease final : public Component {
  void Awake() override;
};

namespace SceneObjectTags {
inline constexpr std::string_view Fighter = "Fighter", Leader = "Leader";
}

}  // namespace Chainkeep::Tova
