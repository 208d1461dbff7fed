/*
 * Drives the sound manager through the test world's audio service and checks clip starts, music
 * fades, stored settings and delayed effects. Each test begins with the battle track requested and
 * a zeroed counter that callbacks raise. Step and world.Run move time on, so every expectation
 * belongs to the moment between two such calls.
 */
#include "framework/sound/sound_manager.h"

#include "framework/core/component_extentions.h"
#include "platform/storage/preferences.h"
#include "support/world_test.h"

namespace Chainkeep::Tova {
namespace {

struct SoundTest : WorldTest {
  SoundManager& sound = SoundManager::Instance();
  SoundManager::Handle& music = *sound.PlayBgm("kalven_02_battle");
  Audio& audio = Service<Audio>();
  int calls = 0;
  std::function<void()> count = [this] { ++calls; };
};

TEST_F(SoundTest, AClipStartsOnceAFrameAndIsDroppedWhenAllChannelsAreBusy) {
  auto* first = sound.PlaySe("drum-roll");
  first->OnComplete(count);
  EXPECT_EQ(sound.PlaySe("drum-roll"), first);
  for (int i = 1; i < Audio::CHANNEL_COUNT; ++i) {
    // Each Step opens a new frame, without which PlaySe would hand back the clip already started.
    // Counting from 1 allows for the first clip's channel.
    Step();
    ASSERT_NE(sound.PlaySe("drum-roll"), first);
  }
  EXPECT_EQ(sound.PlaySe("click"), nullptr);
  world.Run(6);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(sound.PlaySe("click"), first);
  EXPECT_THROW(sound.PlaySe("no such clip"), std::out_of_range);
}

TEST_F(SoundTest, AFadeInStopsAFadeOutWhoseCallbackStillRunsOnce) {
  music.FadeOut(count);
  world.Run(0.5f);
  EXPECT_NEAR(audio.MusicVolume(), 0.5f, 0.05f);
  music.FadeIn();
  world.Run(2);
  EXPECT_EQ(audio.MusicVolume(), 1);
  EXPECT_FALSE(music.IsFadingIn());
  EXPECT_EQ(calls, 1);
}

TEST_F(SoundTest, OnlyAnotherTrackEndsAFadeOutEarly) {
  music.FadeOut(count);
  sound.PlayBgm("kalven_02_battle");
  EXPECT_TRUE(music.IsFadingOut());
  sound.PlayBgm("kalven_05_win");
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(audio.MusicVolume(), 1);
}

TEST_F(SoundTest, AFadeOutsCallbackMayStartTheNextTrack) {
  music.FadeOut([&] { sound.PlayBgm("kalven_06_dungeon"); });
  world.Run(2);
  EXPECT_EQ(audio.Music(), "kalven_06_dungeon");
  EXPECT_EQ(audio.MusicVolume(), 1);
}

TEST_F(SoundTest, SettingsAreStoredAndCheckedWhenRead) {
  sound.Volume() = {.bgm = 0.25f, .se = 0.5f, .mute = true};
  sound.Save();
  sound.Volume().Reset();
  // Written past the manager after Save, so that Read has to bring the 40 down to 1.
  Service<Preferences>().SetFloat("SoundManagerDataSeVolumeKey", 40);
  sound.Read();
  Step();
  EXPECT_EQ(audio.MusicVolume(), 0);
  EXPECT_EQ(sound.Volume().se, 1);
  sound.Volume().mute = false;
  Step();
  EXPECT_EQ(audio.MusicVolume(), 0.25f);
}

TEST_F(SoundTest, ADelayedEffectDiesWithItsOwnersActivity) {
  audio.EffectPlayed().Subscribe(world, count);
  auto& owner = root.AddChild("Owner").Add<Component>();
  PlaySe(owner, "click", 0.1f);
  PlaySe(owner, "slide", 0.3f);
  world.Run(0.2f);
  // At 0.2 s the click, due at 0.1, has played and the slide, due at 0.3, has not, so one effect
  // is counted.
  owner.GetNode().SetActive(false);
  world.Run(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace Chainkeep::Tova
