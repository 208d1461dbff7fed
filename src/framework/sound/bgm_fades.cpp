#include "framework/sound/bgm_fades.h"

#include "framework/sound/sound_manager.h"

namespace Chainkeep::Tova {
namespace {

SoundManager::Handle& MusicFadingOver(float seconds) {
  SoundManager::Handle& music = SoundManager::Instance().GetBgmHandle();
  music.fadeDuration = seconds;
  return music;
}

}  // namespace

void FadeOutBgm(float seconds) { MusicFadingOver(seconds).FadeOut(); }

void FadeToBgm(std::string name, float seconds, float startSeconds) {
  MusicFadingOver(seconds).FadeOut([name = std::move(name), startSeconds] {
    SoundManager& sound = SoundManager::Instance();
    sound.PlayBgm(name, startSeconds);
    // A track that was playing already is not started again, and would stay silent.
    sound.GetBgmHandle().volume = 1;
  });
}

}  // namespace Chainkeep::Tova
