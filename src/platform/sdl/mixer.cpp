/*
 * Plays effects and music through SDL_mixer. OpenSoundDevice opens the device before it makes the
 * Mixer, whose destructor closes it again. A sound that cannot be played is logged and otherwise
 * ignored.
 */
#include "platform/sdl/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/log.h"
#include "platform/core/math.h"

namespace Chainkeep {
namespace {

constexpr int SAMPLE_RATE = 44100;
/// About 23 ms.
constexpr int BUFFER_SAMPLES = 1024;
constexpr int FOR_EVER = -1;

// MIX_MAX_VOLUME is 128, so 0.5 gives 64. SDL_mixer takes a negative volume as a query and changes
// nothing, hence the clamp.
int MixerVolume(float volume) { return static_cast<int>(std::lround(Clamp01(volume) * MIX_MAX_VOLUME)); }

/// Effects are decoded when first played, and kept. Music is streamed, and loops by the file's own comments.
class Mixer final : public IAudioOutput {
 public:
  Mixer() { Mix_AllocateChannels(Audio::CHANNEL_COUNT); }

  // Music and effects must be freed while the mixer is open; left to the members' own destructors,
  // they would go after it had closed.
  ~Mixer() override {
    music.reset();
    effects.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  void PlayEffect(int channel, const std::filesystem::path& file, bool loop) override {
    // A failed load leaves the entry empty, so the next play tries the file again.
    std::shared_ptr<Mix_Chunk>& effect = effects[file];
    if (!effect) effect.reset(Mix_LoadWAV(file.c_str()), Mix_FreeChunk);
    if (!effect || Mix_PlayChannel(channel, effect.get(), loop ? FOR_EVER : 0) < 0) ReportFailure(file);
  }

  void StopEffect(int channel) override { Mix_HaltChannel(channel); }
  void SetEffectVolume(int channel, float volume) override { Mix_Volume(channel, MixerVolume(volume)); }

  void PlayMusic(const std::filesystem::path& file, float startSeconds) override {
    // The new file is loaded before the old track is freed, which also stops it, even if the load
    // failed.
    music.reset(Mix_LoadMUS(file.c_str()));
    // A fade of 0 ms, used because this call takes a start position.
    if (!music || Mix_FadeInMusicPos(music.get(), FOR_EVER, 0, startSeconds) < 0) ReportFailure(file);
  }

  void StopMusic() override { music.reset(); }
  void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

 private:
  static void ReportFailure(const std::filesystem::path& file) {
    Log::Error("Cannot play {}: {}", file.string(), Mix_GetError());
  }

  std::map<std::filesystem::path, std::shared_ptr<Mix_Chunk>> effects;
  std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenSoundDevice() {
  if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0) return std::make_unique<Mixer>();
  Log::Warning("Playing without sound: {}", Mix_GetError());
  return nullptr;
}

}  // namespace Chainkeep
