#pragma once

#include <array>
#include <functional>
#include <string>

#include "framework/core/singleton.h"
#include "platform/audio/audio.h"

namespace Chainkeep::Tova {

/// The player's sound settings. Volumes are 0..1.
struct SoundVolume {
  float bgm = 1, se = 1;
  bool mute = false;

  void Reset() { *this = {}; }
};

/// Plays all music and sound effects by clip name, one track and sixteen effects at a time, and keeps the
/// player's settings. An unknown name throws. It needs no scene: any screen or test can play a sound.
class SoundManager : public Singleton<SoundManager>, public Lifetime {
 public:
  /// One sound's own volume and fades. An effect's handle is reused for the next effect on its channel.
  class Handle {
   public:
    using Callback = std::function<void()>;

    /// Starting either fade stops the other. A pending fade-out callback still runs, once.
    void FadeIn();
    void FadeOut(Callback callback = {});
    /// Ends a running fade-out now: its callback runs and the volume is 0.
    void CompleteFadeOut();
    bool IsFadingIn() const { return fadeIn.IsRunning(); }
    bool IsFadingOut() const { return fadeOut.IsRunning(); }

    /// Whether its effect was still sounding at the last frame.
    bool IsValid() const { return isValid; }
    /// Runs once, when the effect has finished.
    void OnComplete(Callback callback) { completeCallback = std::move(callback); }
    /// Back to full volume; fades stop without their callback.
    void ResetParams();

    float volume = 1;
    /// Seconds of real time for a fade over the whole range.
    float fadeDuration = 1;

   private:
    friend class SoundManager;

    Task<> FadeTo(float target);

    int64_t frame = 0;  // When its effect was last started.
    bool isValid = false;
    Task<> fadeIn, fadeOut;
    Callback completeCallback, fadeOutCallback;
  };

  SoundManager();

  /// Changes are heard from the next frame, and stored only by Save().
  SoundVolume& Volume() { return volume; }
  void Save() const;
  void Read();

  int GetBgmIndex(const std::string& name) const;
  int GetSeIndex(const std::string& name) const;

  /// The track that is already playing plays on, untouched. None for an index out of range.
  Handle* PlayBgm(int index, float startSeconds = 0);
  Handle* PlayBgm(const std::string& name, float startSeconds = 0);
  Handle& GetBgmHandle() { return bgmHandle; }
  void StopBgm() { audio.StopMusic(); }

  /// A clip starts at most once a frame. None if every channel is busy or the index is out of range.
  Handle* PlaySe(int index);
  Handle* PlaySe(const std::string& name);
  /// After `delay` seconds of scaled time.
  void PlaySe(const std::string& name, float delay);
  void SetEnableSeLoop(const Handle& handle, bool enable) { GetSeAudioSource(handle).SetLoop(enable); }
  void StopSe(const Handle& handle) { GetSeAudioSource(handle).Stop(); }
  void StopSe();
  AudioChannel& GetSeAudioSource(const Handle& handle);

  /// Logs every effect, in debug builds.
  bool isDebugLog = false;

 private:
  void Update();
  void ApplyVolume(const Handle& handle);
  void ApplyMusicVolume();
  bool ShouldLog() const;

  Audio& audio = Service<Audio>();
  SoundVolume volume;
  Handle bgmHandle;
  std::array<Handle, Audio::CHANNEL_COUNT> seHandles;
};

}  // namespace Chainkeep::Tova
