/*
 * These tests synthesize short recipes or a plain tone in memory and check the samples, or the
 * faults that the inspection lists for them.
 */
#include <gmock/gmock.h>

#include "sound/inspection.h"
#include "sound/synthesizer.h"

namespace Chainkeep::Tools {
namespace {

using testing::Contains;
using testing::IsEmpty;

Audio Effect(const std::string& recipes) { return Synthesize(ParseRecipes(recipes).back()); }

TEST(Synthesizer, PlaysABorrowedNoteTransposedAndAtItsLevel) {
  const Audio audio = Effect("[low]\nsine F#4 length=1 hold=0.9\n[high] level=-20\nlike low 3");
  int cycles = 0;
  // Counts falling zero crossings, one per cycle. F#4 raised by 3 semitones is A4, 440 Hz, so half
  // a second holds 220.
  for (size_t i = 1; i < Frames(0.5); ++i) cycles += audio.samples[i - 1] > 0 && audio.samples[i] <= 0;
  EXPECT_NEAR(cycles, 440 / 2.0, 1);
  EXPECT_NEAR(audio.BurstLoudness(), -20, 0.1);
}

TEST(Synthesizer, RejectsFaultyRecipes) {
  // In turn: a note before any heading, an unknown sound, a note that does not exist, a misspelt
  // option, a number with a letter behind it, a hold of 1 and an effect that borrows from itself.
  for (const char* text : {"sine 440", "[a]\nkazoo 440", "[a]\nsine H4", "[a]\nsine 440 lenght=1",
                           "[a]\nsine 440 gain=1x", "[a]\nsine 440 hold=1", "[a]\nlike a 2"}) {
    EXPECT_THROW(ParseRecipes(text), std::runtime_error) << text;
  }
}

TEST(Inspection, FindsFaultyEffects) {
  Audio audio = Effect("[a]\nsine 440");
  EXPECT_THAT(EffectFaults(audio), IsEmpty());
  // One full-scale last sample causes both faults: it reaches the limit and ends the sound far
  // from zero.
  audio.samples.back() = 1;
  EXPECT_THAT(EffectFaults(audio), testing::ElementsAre("clips", "clicks at an end"));
  audio.Amplify(-30);
  EXPECT_THAT(EffectFaults(audio), Contains("too quiet"));
}

TEST(Music, ClosingTheLoopRemovesTheClickAtItsSeam) {
  // The loop is half a cycle longer than a whole number of this tone's cycles.
  const Loop written{Frames(1), Frames(45) + 50};
  Audio audio;
  // From 1 s, two passes of 45 s and 50 frames end shortly after 91 s, so 92 s holds both.
  for (size_t i = 0; i < Frames(92); ++i) {
    audio.samples.push_back(0.08F * std::cos(static_cast<float>(i % 100) * 0.0628319F));
  }
  EXPECT_THAT(MusicFaults(audio, written), Contains("clicks at the seam"));

  Audio unrepeated = audio;
  // The gap from 10 s to 30 s lies in the first pass only, so the second no longer repeats it.
  std::fill_n(&unrepeated.samples[Frames(10)], Frames(20), 0);
  EXPECT_THAT(MusicFaults(unrepeated, written), Contains("falls silent"));
  EXPECT_THROW(CloseLoop(unrepeated, written), std::runtime_error);

  const Loop loop = CloseLoop(audio, written);
  EXPECT_EQ(loop.length, written.length);
  EXPECT_THAT(MusicFaults(audio, loop), IsEmpty());
}

}  // namespace
}  // namespace Chainkeep::Tools
