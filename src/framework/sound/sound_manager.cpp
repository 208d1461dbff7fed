/*
 * Plays music on one track and effects on a fixed set of channels, each sound with a handle whose
 * own volume is multiplied by the player's setting. Fades change the handle's volume, and the late
 * update passes it on to the audio. That update also notices which effects have ended and runs
 * their callbacks. Settings are read from the preferences at construction and written back by
 * Save.
 */
#include "framework/sound/sound_manager.h"

#include <algorithm>
#include <cmath>

#include "framework/core/config.h"
#include "platform/core/timers.h"
#include "platform/storage/preferences.h"

namespace Chainkeep::Tova {
namespace {

constexpr auto MUTE_KEY = "SoundManagerDataMuteKey";
constexpr auto SE_VOLUME_KEY = "SoundManagerDataSeVolumeKey";
constexpr auto BGM_VOLUME_KEY = "SoundManagerDataBgmVolumeKey";

int IndexOf(const std::vector<std::string>& names, const std::string& name) {
  // The binary search needs `names` in ascending order.
  const auto found = std::ranges::lower_bound(names, name);
  if (found == names.end() || *found != name) throw std::out_of_range("no clip is named " + name);
  return static_cast<int>(found - names.begin());
}

float ReadVolume(const char* key) {
  const float stored = Service<Preferences>().GetFloat(key, 1);
  // A stored value that is not finite counts as full volume; others are brought into 0..1, so 1.7
  // reads as 1.
  return std::isfinite(stored) ? Clamp01(stored) : 1;
}

void RunOnce(std::function<void()>& callback) {
  // The field is emptied before the call, so the callback runs once even if it leads back here,
  // and a new one that it sets is kept.
  if (callback) std::exchange(callback, nullptr)();
}

}  // namespace

void SoundManager::Handle::FadeIn() {
  fadeOut = {};
  RunOnce(fadeOutCallback);
  fadeIn = FadeTo(1);
}

void SoundManager::Handle::FadeOut(Callback callback) {
  fadeIn = {};
  // A fade-out still running ends first, and its callback runs before the new one takes the field.
  // The volume is then 0, so the new callback runs at once, unless the old one has raised the
  // volume again.
  if (IsFadingOut()) CompleteFadeOut();
  fadeOutCallback = std::move(callback);
  if (volume <= 0) return RunOnce(fadeOutCallback);
  fadeOut = FadeTo(0);
}

void SoundManager::Handle::CompleteFadeOut() {
  if (IsFadingOut()) volume = 0;
  fadeOut = {};
  RunOnce(fadeOutCallback);
}

void SoundManager::Handle::ResetParams() {
  volume = fadeDuration = 1;
  frame = 0;
  fadeIn = {};
  fadeOut = {};
}

Task<> SoundManager::Handle::FadeTo(float target) {
  do {
    // The duration is for the whole range: at 2 s, a fade from 0.5 to 0 takes 1 s. A duration of 0
    // gives an infinite step, and the clamp then lets the volume reach the target in one go.
    const float step = Time::FIXED_STEP / fadeDuration;
    volume += std::clamp(target - volume, -step, step);
    co_await NextFrame();
  } while (std::abs(target - volume) > Time::TOLERANCE);
  volume = target;
  if (target == 0) Guarded({}, [this] { CompleteFadeOut(); });
}

SoundManager::SoundManager() {
  Read();
  Log::Info("se volume : {}", volume.se);
  Log::Info("bgm volume : {}", volume.bgm);
  World::Current().On(EPhase::lateUpdate).Subscribe(*this, [this] { Update(); });
}

void SoundManager::Save() const {
  auto& preferences = Service<Preferences>();
  preferences.SetInt(MUTE_KEY, volume.mute);
  preferences.SetFloat(SE_VOLUME_KEY, volume.se);
  preferences.SetFloat(BGM_VOLUME_KEY, volume.bgm);
}

void SoundManager::Read() {
  volume = {ReadVolume(BGM_VOLUME_KEY), ReadVolume(SE_VOLUME_KEY),
            Service<Preferences>().GetInt(MUTE_KEY) == 1};
}

int SoundManager::GetBgmIndex(const std::string& name) const { return IndexOf(audio.MusicNames(), name); }

int SoundManager::GetSeIndex(const std::string& name) const { return IndexOf(audio.EffectNames(), name); }

SoundManager::Handle* SoundManager::PlayBgm(const std::string& name, float startSeconds) {
  return PlayBgm(GetBgmIndex(name), startSeconds);
}

SoundManager::Handle* SoundManager::PlayBgm(int index, float startSeconds) {
  if (index < 0 || index >= std::ssize(audio.MusicNames())) return nullptr;
  const std::string& track = audio.MusicNames()[index];
  if (track == audio.Music()) return &bgmHandle;

  // Must come before ResetParams, which would stop the fade and leave its callback waiting.
  if (bgmHandle.IsFadingOut()) bgmHandle.CompleteFadeOut();
  bgmHandle.ResetParams();
  // Set before the track starts, so that it does not begin at the previous track's faded volume.
  ApplyMusicVolume();
  audio.PlayMusic(track, startSeconds);
  return &bgmHandle;
}

SoundManager::Handle* SoundManager::PlaySe(const std::string& name) {
  if (ShouldLog()) Log::Info("PlaySe : {}", name);
  return PlaySe(GetSeIndex(name));
}

void SoundManager::PlaySe(const std::string& name, float delay) {
  if (ShouldLog()) Log::Info("PlaySe delay : {},{}", name, delay);
  Delay(delay).Subscribe(*this, [this, name] { PlaySe(GetSeIndex(name)); });
}

SoundManager::Handle* SoundManager::PlaySe(int index) {
  if (index < 0 || index >= std::ssize(audio.EffectNames())) return nullptr;
  const std::string& clip = audio.EffectNames()[index];
  for (Handle& handle : seHandles) {
    if (handle.frame == Time::Frame() && GetSeAudioSource(handle).Clip() == clip) return &handle;
  }
  for (Handle& handle : seHandles) {
    AudioChannel& source = GetSeAudioSource(handle);
    if (source.IsPlaying()) continue;
    handle.ResetParams();
    handle.frame = Time::Frame();
    handle.isValid = true;
    ApplyVolume(handle);
    source.Play(clip);
    return &handle;
  }
  return nullptr;
}

void SoundManager::StopSe() {
  for (const Handle& handle : seHandles) StopSe(handle);
}

AudioChannel& SoundManager::GetSeAudioSource(const Handle& handle) {
  // The handle's place in the array is its channel number, so `handle` must be an element of
  // seHandles, not a copy or the music's handle.
  return audio.Channel(static_cast<int>(&handle - seHandles.data()));
}

void SoundManager::Update() {
  ApplyMusicVolume();
  for (Handle& handle : seHandles) {
    if (!handle.isValid) continue;
    ApplyVolume(handle);
    // Updated before the callback, which may start another effect on this same channel and set the
    // flag again.
    handle.isValid = GetSeAudioSource(handle).IsPlaying();
    if (!handle.isValid) RunOnce(handle.completeCallback);
  }
}

void SoundManager::ApplyVolume(const Handle& handle) {
  AudioChannel& source = GetSeAudioSource(handle);
  source.SetMuted(volume.mute);
  source.SetVolume(volume.se * handle.volume);
}

void SoundManager::ApplyMusicVolume() {
  audio.SetMusicVolume(volume.mute ? 0 : volume.bgm * bgmHandle.volume);
}

bool SoundManager::ShouldLog() const { return isDebugLog && Config::IsDebugBuild(); }

}  // namespace Chainkeep::Tova
