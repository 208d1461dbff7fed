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

}  // namespace
}  // namespace Chainkeep
