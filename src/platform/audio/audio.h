#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/stream.h"

namespace Chainkeep {

/// What makes the sound heard. Volumes are 0..1.
class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;

  virtual void PlayEffect(int channel, const std::filesystem::path& file, bool loop) = 0;
  virtual void StopEffect(int channel) = 0;
  virtual void SetEffectVolume(int channel, float volume) = 0;
  virtual void PlayMusic(const std::filesystem::path& file, float startSeconds) = 0;
  virtual void StopMusic() = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

class Audio;

/// Plays one effect at a time. It counts as playing for the clip's length in frames, whether or not anything
/// is heard, so the game runs the same with and without a sound device.
class AudioChannel {
 public:
  /// Plays an effect once from its start. Throws for an unknown name.
  void Play(const std::string& name);
  /// Also drops the clip.
  void Stop();
  bool IsPlaying() const;
  /// The effect last played, even if it has finished; empty after Stop.
  const std::string& Clip() const { return clip; }

  /// A change restarts the effect that is playing, so it is meant to follow Play at once.
  void SetLoop(bool value);
  float Volume() const { return volume; }
  void SetVolume(float value);
  void SetMuted(bool value);

 private:
  friend class Audio;

  void SendVolume() const;

  Audio* audio = nullptr;
  int index = 0;
  std::string clip;
  int64_t endFrame = 0;
  float volume = 1;
  bool loop = false, muted = false;
};

/// The effects of the content's Audio/SE and the music of its Audio/BGM, by file name without the extension;
/// a world service. It is silent until it is given an output.
class Audio {
 public:
  static constexpr int CHANNEL_COUNT = 16;

  Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  /// An output given later takes the volumes and the music that plays, not the effects.
  void SetOutput(std::unique_ptr<IAudioOutput> value);

  /// In alphabetical order.
  const std::vector<std::string>& EffectNames() const;
  const std::vector<std::string>& MusicNames() const;

  AudioChannel& Channel(int index) { return channels.at(index); }
  /// Emits the name of every effect that starts.
  const Stream<std::string>& EffectPlayed() const { return effectPlayed; }

  /// Plays a track's intro from that point, and then its loop for ever. Throws for an unknown name.
  void PlayMusic(const std::string& name, float startSeconds = 0);
  void StopMusic();
  /// Empty when none plays.
  const std::string& Music() const { return music; }
  float MusicStartSeconds() const { return musicStartSeconds; }
  float MusicVolume() const { return musicVolume; }
  void SetMusicVolume(float volume);

 private:
  friend class AudioChannel;

  std::filesystem::path EffectFile(const std::string& name) const;
  std::filesystem::path MusicFile(const std::string& name) const;
  int64_t EffectFrames(const std::string& name);

  std::filesystem::path folder;
  std::map<std::string, int64_t> effectFrames;
  /// Listed when first asked for, as a folder takes a while to list in a page's file system.
  mutable std::optional<std::vector<std::string>> effectNames, musicNames;
  std::array<AudioChannel, CHANNEL_COUNT> channels;
  std::string music;
  float musicStartSeconds = 0, musicVolume = 1;
  std::unique_ptr<IAudioOutput> output;
  Subject<std::string> effectPlayed;
};

}  // namespace Chainkeep
