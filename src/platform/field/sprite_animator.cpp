/*
 * Plays clips by counting the frames reached. Play sets time and count to zero, and Update shows
 * each frame that has come due, in order, so that a slow update skips no signal.
 */
#include "platform/field/sprite_animator.h"

#include "platform/core/frame_clock.h"

namespace Chainkeep {

SpriteClip SpriteClip::Find(const std::string& prefix, float framesPerSecond, bool loop) {
  SpriteClip clip{{}, framesPerSecond, loop};
  const auto nextName = [&] { return prefix + std::to_string(clip.frames.size()); };
  do {
    clip.frames.push_back(Sprite::Find(nextName()));
  } while (Sprite::Exists(nextName()));
  return clip;
}

void SpriteAnimator::AddState(const std::string& state, SpriteClip clip, std::string next) {
  states[state] = {std::move(clip), std::move(next)};
  if (!current) Play(state);
}

void SpriteAnimator::Play(const std::string& state) {
  current = &states.at(state);
  currentName = state;
  seconds = 0;
  // Left at 0, so that the next Update reaches the first frame again and sends its signal.
  reached = 0;
  if (!current->clip.frames.empty()) show(current->clip.frames.front());
}

void SpriteAnimator::Update() {
  if (!current) return;
  seconds += Time::Delta() * speed;
  // A listener may play another state or replace this clip, so both are read anew for every frame.
  while (!current->clip.frames.empty() &&
         reached <= (seconds + Time::TOLERANCE) * current->clip.framesPerSecond) {
    const SpriteClip& clip = current->clip;
    // Four frames at 10 a second end at 0.4 seconds, once the last has had its full time.
    if (!clip.loop && reached >= std::ssize(clip.frames)) {
      if (!current->next.empty()) Play(current->next);
      return;
    }
    const auto index = static_cast<int>(reached++ % std::ssize(clip.frames));
    show(clip.frames[index]);
    if (const auto signal = clip.signals.find(index); signal != clip.signals.end()) {
      // A copy, since a listener that replaces the clip destroys the original.
      signalled.Emit(std::string(signal->second));
    }
  }
}

}  // namespace Chainkeep
