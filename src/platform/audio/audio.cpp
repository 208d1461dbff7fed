/*
 * Plays effects on numbered channels and one music track, keeping its own record of what sounds so
 * that an output is optional. A channel asks Audio for the clip's length in frames and counts
 * itself as playing until that frame; the output only receives copies of the commands. Clip lists
 * and effect lengths are read from the content folder on first use and then kept.
 */
#include "platform/audio/audio.h"

#include <fstream>

#include "platform/core/world.h"

namespace Chainkeep {
namespace {

namespace fs = std::filesystem;

// A folder that cannot be opened gives an empty list, not an exception, so RequireClip then
// rejects any name. RequireClip's binary search depends on the sort.
std::vector<std::string> ClipNames(const fs::path& folder, std::string_view extension) {
  std::vector<std::string> names;
  std::error_code noFolder;
  for (const auto& entry : fs::directory_iterator(folder, noFolder)) {
    if (entry.path().extension() == extension) names.push_back(entry.path().stem());
  }
  std::ranges::sort(names);
  return names;
}

void RequireClip(const std::vector<std::string>& names, const std::string& name) {
  if (!std::ranges::binary_search(names, name)) throw std::out_of_range("no sound is named " + name);
}

/// The length of a WAV file in frames, rounded up. Its header is negligible beside its samples.
int64_t FramesOf(const fs::path& wav) {
  constexpr int BYTE_RATE_OFFSET = 28, HEADER_BYTES = 44;
  std::array<char, HEADER_BYTES> header{};
  // A file that cannot be read leaves the header all zero, which the check for a zero byte rate
  // below turns into an exception.
  std::ifstream(wav, std::ios::binary).read(header.data(), header.size());
  int64_t bytesPerSecond = 0;
  // The rate is stored with its lowest byte first, so the loop goes from the highest byte down.
  for (int i = 3; i >= 0; --i) {
    bytesPerSecond = bytesPerSecond << 8 | static_cast<uint8_t>(header[BYTE_RATE_OFFSET + i]);
  }
  if (bytesPerSecond == 0) throw std::runtime_error(wav.string() + " is damaged");
  const int64_t bytes = static_cast<int64_t>(fs::file_size(wav)) - HEADER_BYTES;
  // Adding the divisor less one rounds up. At 88200 bytes per second, 44100 bytes of samples make
  // exactly 15 frames, and 44102 make 16.
  return (bytes * Time::FRAMES_PER_SECOND + bytesPerSecond - 1) / bytesPerSecond;
}

}  // namespace

void AudioChannel::Play(const std::string& name) {
  // This comes first because it throws for an unknown name, which leaves the channel as it was. A
  // 15-frame clip started at frame 100 plays through frame 114.
  endFrame = Time::Frame() + audio->EffectFrames(name);
  clip = name;
  loop = false;
  if (audio->output) audio->output->PlayEffect(index, audio->EffectFile(name), false);
  SendVolume();
  audio->effectPlayed.Emit(name);
}

void AudioChannel::Stop() {
  clip.clear();
  if (audio->output) audio->output->StopEffect(index);
}

bool AudioChannel::IsPlaying() const { return !clip.empty() && (loop || Time::Frame() < endFrame); }

void AudioChannel::SetLoop(bool value) {
  // IsPlaying() reads the old loop flag, so the check must come before the assignment. On a
  // finished or stopped channel the call changes nothing.
  if (value == loop || !IsPlaying()) return;
  loop = value;
  // The output starts the clip again from the beginning, so the end is counted afresh from now. It
  // matters when looping is switched off: one whole pass is still to come.
  endFrame = Time::Frame() + audio->EffectFrames(clip);
  if (audio->output) audio->output->PlayEffect(index, audio->EffectFile(clip), loop);
}

void AudioChannel::SetVolume(float value) {
  if (std::exchange(volume, value) != value) SendVolume();
}

void AudioChannel::SetMuted(bool value) {
  if (std::exchange(muted, value) != value) SendVolume();
}

void AudioChannel::SendVolume() const {
  // Muting leaves the stored volume alone, so unmuting brings it back.
  if (audio->output) audio->output->SetEffectVolume(index, muted ? 0 : volume);
}

Audio::Audio() : folder(World::Current().ContentDir() / "Audio") {
  for (int i = 0; i < CHANNEL_COUNT; ++i) {
    channels[i].audio = this;
    channels[i].index = i;
  }
}

void Audio::SetOutput(std::unique_ptr<IAudioOutput> value) {
  // From here on, a null output means silence, while the channels and the music keep their state.
  output = std::move(value);
  if (!output) return;
  output->SetMusicVolume(musicVolume);
  for (const AudioChannel& channel : channels) channel.SendVolume();
  // The track starts at the point given to PlayMusic, not at how far it would have got by now.
  if (!music.empty()) output->PlayMusic(MusicFile(music), musicStartSeconds);
}

const std::vector<std::string>& Audio::EffectNames() const {
  if (!effectNames) effectNames = ClipNames(folder / "SE", ".wav");
  return *effectNames;
}

const std::vector<std::string>& Audio::MusicNames() const {
  if (!musicNames) musicNames = ClipNames(folder / "BGM", ".ogg");
  return *musicNames;
}

void Audio::PlayMusic(const std::string& name, float startSeconds) {
  RequireClip(MusicNames(), name);
  music = name;
  musicStartSeconds = startSeconds;
  if (output) output->PlayMusic(MusicFile(name), startSeconds);
}

void Audio::StopMusic() {
  // With the name cleared, an output set later starts no music.
  music.clear();
  if (output) output->StopMusic();
}

void Audio::SetMusicVolume(float volume) {
  if (std::exchange(musicVolume, volume) != volume && output) output->SetMusicVolume(volume);
}

fs::path Audio::EffectFile(const std::string& name) const { return folder / "SE" / (name + ".wav"); }

fs::path Audio::MusicFile(const std::string& name) const { return folder / "BGM" / (name + ".ogg"); }

int64_t Audio::EffectFrames(const std::string& name) {
  if (const auto known = effectFrames.find(name); known != effectFrames.end()) return known->second;
  RequireClip(EffectNames(), name);
  // The length is worked out before the map entry is made, so a damaged file throws without
  // leaving a zero length behind.
  return effectFrames[name] = FramesOf(EffectFile(name));
}

}  // namespace Chainkeep
