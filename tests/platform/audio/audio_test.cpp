/*
 * Exercises the audio service on simulated time, on a dummy sound driver, and through a recording
 * output that takes the place of a real one. The recorder is handed over after the music and
 * volumes are set, so what it holds shows which state the service passes on.
 */
#include "platform/audio/audio.h"

#include "support/sound_test.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using AudioTest = WorldTest;

TEST_F(AudioTest, AnEffectPlaysForItsLengthUnlessItLoopsOrIsStopped) {
  AudioChannel &once = Service<Audio>().Channel(0), &looping = Service<Audio>().Channel(15);
  once.Play("drum-roll");
  looping.Play("click");
  looping.SetLoop(true);
  // The clip's length must lie between 2 and 5 seconds for these checks: it still sounds after 2
  // and has ended after 3 more.
  world.Run(2);
  EXPECT_TRUE(once.IsPlaying());
  world.Run(3);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
  looping.Stop();
  EXPECT_FALSE(looping.IsPlaying());
  EXPECT_THROW(once.Play("../BGM/x"), std::out_of_range);
}

TEST_F(AudioTest, TheMixerPlaysEveryClipAndAMissingDeviceIsNoError) {
  EXPECT_FALSE(UseSoundDriver("none-such"));

  ASSERT_TRUE(UseSoundDriver("dummy"));
  Audio& audio = Service<Audio>();
  for (const std::string& name : audio.EffectNames()) audio.Channel(Audio::CHANNEL_COUNT - 1).Play(name);
  for (const std::string& name : audio.MusicNames()) audio.PlayMusic(name, 6);
}

/// What the output was last told.
struct HeardOutput final : IAudioOutput {
  void PlayEffect(int, const std::filesystem::path&, bool) override {}
  void StopEffect(int) override {}
  void SetEffectVolume(int channel, float volume) override { effectVolumes[channel] = volume; }
  void PlayMusic(const std::filesystem::path& file, float startSeconds) override {
    music = {file.filename().string(), startSeconds};
  }
  void StopMusic() override { music = {}; }
  void SetMusicVolume(float volume) override { musicVolume = volume; }

  std::map<int, float> effectVolumes;
  std::pair<std::string, float> music;
  // Starts at a value that no volume in the tests has, so a volume that was not passed on shows up
  // as -1.
  float musicVolume = -1;
};

TEST_F(AudioTest, AnOutputGivenLateTakesTheMusicAndTheVolumes) {
  Audio& audio = Service<Audio>();
  const std::string track = audio.MusicNames().front();
  audio.PlayMusic(track, 6);
  audio.SetMusicVolume(0.5f);
  audio.Channel(3).SetVolume(0.25f);
  audio.Channel(4).SetMuted(true);
  auto output = std::make_unique<HeardOutput>();
  // Moving the pointer below hands over ownership but leaves the object where it is, so this
  // reference stays good while the service keeps the output.
  const HeardOutput& heard = *output;
  audio.SetOutput(std::move(output));
  EXPECT_EQ(heard.music, std::pair(track + ".ogg", 6.0f));
  EXPECT_EQ(heard.musicVolume, 0.5f);
  EXPECT_EQ(heard.effectVolumes.at(3), 0.25f);
  // Muting reaches the output as volume 0, while the untouched channel 0 reports full volume.
  EXPECT_EQ(heard.effectVolumes.at(4), 0.0f);
  EXPECT_EQ(heard.effectVolumes.at(0), 1.0f);
}

}  // namespace
}  // namespace Chainkeep
