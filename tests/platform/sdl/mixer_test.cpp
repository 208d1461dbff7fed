#include "platform/sdl/mixer.h"

#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/audio.h"
#include "support/sound_test.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using MixerTest = WorldTest;

constexpr int RATE = 44100;

/// What the mixer hands to the device from its first sound on, up to a number of stereo frames. Filled on the
/// mixer's thread, which runs on while a track loads, so the silence before it is left out.
struct Recording {
  static void Take(void* self, Uint8* stream, int bytes) {
    auto& recording = *static_cast<Recording*>(self);
    if (recording.full) return;
    std::span<const int16_t> samples(reinterpret_cast<const int16_t*>(stream), bytes / 2);
    if (recording.samples.empty()) samples = samples.subspan(Sounding(samples) * 2);
    recording.samples.insert(recording.samples.end(), samples.begin(), samples.end());
    recording.full = std::ssize(recording.samples) >= recording.frames * 2;
  }

  /// The first stereo frame that is not silent.
  static int64_t Sounding(std::span<const int16_t> sound) {
    return (std::ranges::find_if(sound, [](int16_t sample) { return sample != 0; }) - sound.begin()) / 2;
  }

  std::vector<int16_t> samples;
  int64_t frames = 0;
  std::atomic<bool> full = false;
};

/// The largest step between neighbouring samples of the frames [from, to).
int Steepest(std::span<const int16_t> sound, int64_t from, int64_t to) {
  int steepest = 0;
  for (int64_t i = std::max<int64_t>(from, 1) * 2; i < to * 2; ++i) {
    steepest = std::max(steepest, std::abs(sound[i] - sound[i - 2]));
  }
  return steepest;
}

/// Plays every track through the game's own mixer from its start, through the intro and the whole loop and on
/// into the loop again, and holds what was mixed against the track decoded at one go. The mixer must go on
/// from the loop's end at its start without a click, a gap or a lost frame. The disk device, with no delay,
/// mixes faster than real time.
TEST_F(MixerTest, EveryTrackGoesOnFromItsLoopsEndAtItsStartSeamlessly) {
  setenv("SDL_DISKAUDIOFILE", "/dev/null", true);
  setenv("SDL_DISKAUDIODELAY", "0", true);
  ASSERT_TRUE(UseSoundDriver("disk"));
  Audio& audio = Service<Audio>();
  for (const std::string& name : audio.MusicNames()) {
    SCOPED_TRACE(name);
    const std::string file = (TestContentDir() / "Audio/BGM" / (name + ".ogg")).string();
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> whole(Mix_LoadWAV(file.c_str()),
                                                                     Mix_FreeChunk);
    const std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> track(Mix_LoadMUS(file.c_str()),
                                                                     Mix_FreeMusic);
    ASSERT_TRUE(whole && track);
    const int64_t loopStart = std::llround(Mix_GetMusicLoopStartTime(track.get()) * RATE);
    const int64_t loopEnd = std::llround(Mix_GetMusicLoopEndTime(track.get()) * RATE);
    const std::span<const int16_t> decoded(reinterpret_cast<const int16_t*>(whole->abuf), whole->alen / 2);
    ASSERT_GT(loopStart, 0);
    ASSERT_GT(loopEnd, loopStart + RATE);
    ASSERT_GE(std::ssize(decoded) / 2, loopEnd);

    Recording recording;
    recording.frames = loopEnd + int64_t{2} * RATE;
    Mix_SetPostMix(Recording::Take, &recording);
    audio.PlayMusic(name);
    for (int waited = 0; !recording.full && waited < 60'000; waited += 2) SDL_Delay(2);
    Mix_SetPostMix(nullptr, nullptr);
    audio.StopMusic();
    ASSERT_TRUE(recording.full);

    // The track's own first frames may be silent too.
    const std::span<const int16_t> heard = recording.samples;
    const int64_t lead = Recording::Sounding(decoded), frames = std::ssize(heard) / 2, join = loopEnd - lead;
    ASSERT_GT(frames, join + RATE);
    int missedIntro = 0, missedLoop = 0;
    for (int64_t frame = 0; frame < frames; ++frame) {
      const int64_t played = frame < join ? lead + frame : loopStart + (frame - join);
      int& missed = frame < join ? missedIntro : missedLoop;
      for (int side = 0; side < 2; ++side) {
        missed = std::max(missed, std::abs(heard[frame * 2 + side] - decoded[played * 2 + side]));
      }
    }
    EXPECT_LE(missedIntro, 1);
    EXPECT_LE(missedLoop, 1);
    const int atJoin = Steepest(heard, join - 32, join + 32);
    const int around =
        std::max(Steepest(heard, join - RATE, join - 32), Steepest(heard, join + 32, join + RATE));
    EXPECT_LE(atJoin, around);
  }
}

}  // namespace
}  // namespace Chainkeep
