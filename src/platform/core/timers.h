#pragma once

#include <functional>

#include "platform/core/stream.h"
#include "platform/core/world.h"

// Streams driven by the frame. Await one in a task, or subscribe to it. See also Delay() in stream.h.
namespace Chainkeep {

/// Emits once and completes, in the task phase of the next frame.
Stream<> NextFrame();
Stream<> DelayFrames(int frames);
/// Delay() on the clock that ignores the time scale.
Stream<> DelayReal(float seconds);
/// Emits once and completes as soon as the condition holds: at once, or in a frame's task phase.
Stream<> WaitUntil(std::function<bool()> condition);
/// Emits every `seconds` of scaled time, at most once a frame.
Stream<> Interval(float seconds);
/// Emits in the update phase of every frame.
inline const Stream<>& EveryUpdate() { return World::Current().On(EPhase::update); }

/// Reads a value at once and then once a frame, after the updates. Emits the first reading and each change.
template <class Read>
auto Watch(Read read) {
  return Just().Concat(World::Current().On(EPhase::watch)).Select(std::move(read)).DistinctUntilChanged();
}

}  // namespace Chainkeep
