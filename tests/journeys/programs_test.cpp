#include "journeys/journey_test.h"
#include "journeys/shell.h"
#include "platform/core/scenes.h"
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
    return Shell("cd " + dataDir.Path().string() + "; unset DISPLAY WAYLAND_DISPLAY; " + command);
  }
};

TEST_F(ProgramsTest, AFailedStartGivesOneClearLine) {
  Launch();
  const std::pair<std::string, std::string> cases[] = {
      {"chainkeep --headless", "--headless"},
      {"chainkeep --size 540", "--size"},
      {"chainkeep --lang fr", "--lang"},
      {"chainkeep --server example.org", "--server"},
      {"chainkeep-dev --now tomorrow", "--now"},
      {"chainkeep-dev --headless --scene Nowhere", "Nowhere"},
      {"chainkeep --data-dir /proc/chainkeep", "/proc/chainkeep"},
      {"chainkeep --data-dir \"$PWD\"", dataDir.Path()},
      {"XDG_RUNTIME_DIR=$PWD chainkeep --data-dir other", "display"},
      {"mkdir bin; cp \"$(command -v chainkeep)\" bin; bin/chainkeep --data-dir other", "content"}};
  for (const auto& [command, clue] : cases) {
    const ShellResult result = Run(command);
    EXPECT_THAT(result.exitCode, testing::AnyOf(1, 2)) << command;
    EXPECT_THAT(result.output, testing::AllOf(HasSubstr(clue), testing::MatchesRegex("chainkeep[^\n]*\n")))
        << command;
  }
}

TEST_F(ProgramsTest, PreferencesSurviveQuittingAndFocusLossButNotACrash) {
  const auto stored = [] { return Service<Preferences>().GetInt("volume"); };
  Launch();
  Service<Device>().Quitting().Subscribe(game->GetWorld(),
                                         [] { Service<Preferences>().SetInt("volume", 1); });
  QuitAndRelaunch();
  EXPECT_EQ(stored(), 1);

  Service<Preferences>().SetInt("volume", 2);
  Service<Device>().focusLost.Emit();
  Service<Preferences>().SetInt("volume", 3);
  Launch();
  EXPECT_EQ(stored(), 2);
}

}  // namespace
}  // namespace Chainkeep
