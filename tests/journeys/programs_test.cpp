/*
 * Runs the chainkeep and chainkeep-dev programs through a shell and checks their exit codes and
 * printed text, then plays a launched game in the test's own process to see which preference
 * writes reach storage. Shell commands work in the fixture's data folder, so a file that a script
 * leaves there, such as a screenshot, can be read back by the test.
 */
#include "journeys/journey_test.h"
#include "journeys/shell.h"
#include "platform/core/scenes.h"
#include "platform/storage/file_layer.h"
#include "platform/storage/preferences.h"

namespace Chainkeep {
namespace {

using testing::HasSubstr;

class ProgramsTest : public JourneyTest {
 protected:
  ProgramsTest() {
    options.scene = "Empty";
    options.prepare = [](Scenes& scenes) { scenes.Register("Empty", [](Node&) {}); };
  }

  /// In the data folder, with no display.
  ShellResult Run(const std::string& command) const {
    // Relative paths in the command resolve against the data folder, because the cd comes first in
    // the same shell.
    return Shell("cd " + dataDir.Path().string() + "; unset DISPLAY WAYLAND_DISPLAY; " + command);
  }
};

TEST_F(ProgramsTest, AFailedStartGivesOneClearLine) {
  Launch();
  // Each pair holds a command and a text that its error must contain, so that the line names what
  // was at fault.
  const std::pair<std::string, std::string> cases[] = {
      {"chainkeep --headless", "--headless"},
      {"chainkeep --size 540", "--size"},
      {"chainkeep --lang fr", "--lang"},
      {"chainkeep --server example.org", "--server"},
      {"chainkeep-dev --now tomorrow", "--now"},
      {"chainkeep-dev --headless --scene Nowhere", "Nowhere"},
      {"chainkeep-dev --headless --script missing.txt", "missing.txt"},
      {"chainkeep --data-dir /proc/chainkeep", "/proc/chainkeep"},
      {"chainkeep --data-dir \"$PWD\"", dataDir.Path()},
      {"XDG_RUNTIME_DIR=$PWD chainkeep --data-dir other", "display"},
      {"mkdir bin; cp \"$(command -v chainkeep)\" bin; bin/chainkeep --data-dir other", "content"}};
  for (const auto& [command, clue] : cases) {
    const ShellResult result = Run(command);
    EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << command;
    // The regular expression has to match the whole output, so a second line or a missing final
    // newline fails the case.
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr(clue), testing::MatchesRegex("chainkeep[^\n]*\n")))
        << command;
  }
}

TEST_F(ProgramsTest, AScriptTakesAScreenshotWithNoDisplayAndFailsLoudly) {
  // The script is read from standard input, so each use pipes its steps in front of this text.
  const std::string gallery = " | chainkeep-dev --headless --size 360x800 --scene Gallery --script -";
  const ShellResult shot = Run(R"(printf 'wait 1\ntree\nshot g.png\nquit\n')" + gallery);
  ASSERT_EQ(shot.exitCode, 0) << shot.output;
  EXPECT_THAT(shot.output, HasSubstr("Gallery"));
  EXPECT_EQ(Bitmap::DecodePng(ReadFile(dataDir.Path() / "g.png"), 800).value().size, Pixels(360, 800));

  EXPECT_EQ(Run("echo tap Nothing" + gallery).exitCode, 1);
  EXPECT_EQ(Run("echo shot /proc/g.png" + gallery).exitCode, 1);
}

TEST_F(ProgramsTest, TheGameStartsThoughItsLogCannotBeWritten) {
  // Every write to /dev/full fails for lack of space, which is how the log is made unwritable.
  const std::string game = " | chainkeep-dev --headless --skip-tutorials --script - 2>/dev/full";
  EXPECT_EQ(Run(R"((printf 'wait 8\ntap World/Go\n')" + game + ")").exitCode, 0);
}

TEST_F(ProgramsTest, PreferencesSurviveQuittingAndFocusLossButNotACrash) {
  const auto stored = [] { return Service<Preferences>().GetInt("volume"); };
  Launch();
  // The value is set while the game is quitting, so it is read back only if preferences are stored
  // after this handler has run.
  Service<Device>().Quitting().Subscribe(game->GetWorld(),
                                         [] { Service<Preferences>().SetInt("volume", 1); });
  QuitAndRelaunch();
  EXPECT_EQ(stored(), 1);

  Service<Preferences>().SetInt("volume", 2);
  Service<Device>().focusLost.Emit();
  // Neither a quit nor a loss of focus follows this write before the next launch, so 3 is lost and
  // the 2 stored at the focus loss is read.
  Service<Preferences>().SetInt("volume", 3);
  Launch();
  EXPECT_EQ(stored(), 2);
}

}  // namespace
}  // namespace Chainkeep
