/*
 * Hands the music's handle a duration and a callback; the two fades that lead to another track
 * start it from inside that callback, while a plain fade passes an empty one.
 */
#include "dungeon/run/run_music.h"

#include "framework/sound/sound_manager.h"

namespace Chainkeep {
namespace {

void FadeOut(float seconds, std::function<void()> then) {
  Tova::SoundManager::Handle& music = Tova::SoundManager::Instance().GetBgmHandle();
  music.fadeDuration = seconds;
  music.FadeOut(std::move(then));
}

}  // namespace

void FadeOutMusic(float seconds) { FadeOut(seconds, {}); }

void FadeToDungeonMusic() {
  FadeOut(0.5f, [] { Tova::SoundManager::Instance().PlayBgm("kalven_06_dungeon"); });
}

void FadeToHomeMusic(float seconds, float startSeconds) {
  FadeOut(seconds, [=] { Tova::SoundManager::Instance().PlayBgm("kalven_01_lose_and_home", startSeconds); });
}

}  // namespace Chainkeep
