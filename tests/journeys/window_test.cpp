/*
 * Runs the game in a real window on a virtual X server, so that mouse, keys, resizing and signals
 * reach it through the system and not through the test driver. The display has to exist before
 * Launch opens the window. Causes sends input with xdotool and then steps the game until the
 * effect shows.
 */
#include <csignal>

#include "journeys/journey_test.h"
#include "journeys/shell.h"
#include "platform/core/scenes.h"
#include "platform/ui/canvas.h"
#include "platform/ui/input.h"

namespace Chainkeep {
namespace {

/// An X server of its own, which is this process's display while it lives.
class VirtualDisplay {
 public:
  // The shell prints its process ID and exec keeps that ID for Xvfb, which picks a free display
  // and writes its number to the same pipe. Reading both numbers also waits until the server is
  // ready.
  explicit VirtualDisplay(std::string_view screen = "1280x1024")
      : server(popen(fmt::format("echo $$; exec Xvfb -displayfd 1 -noreset -screen 0 {}x24", screen).c_str(),
                     "r")) {
    int number = 0;
    if (!server || std::fscanf(server, "%d %d", &processId, &number) != 2)
      throw std::runtime_error("cannot start Xvfb");
    setenv("DISPLAY", fmt::format(":{}", number).c_str(), true);
  }
  ~VirtualDisplay() {
    unsetenv("DISPLAY");
    // Comes before pclose, which waits for the process to end and would otherwise wait for a
    // server that keeps running.
    kill(processId, SIGTERM);
    pclose(server);
  }

 private:
  FILE* server;
  int processId = 0;
};

// Stays empty until a drag has ended, which is how the test knows that the whole gesture has
// arrived.
struct DragRecorder : Component, IDragHandler {
  void OnEndDrag(const PointerEvent& event) override { drag = {event.pressPosition, event.position}; }

  std::optional<std::pair<Vec2, Vec2>> drag;
};

// VirtualDisplay is the first base, so the display is there before the game is set up and goes
// only after it.
class WindowTest : private VirtualDisplay, public JourneyTest {
 protected:
  /// Runs xdotool commands on the game's window, and the game until they have had their effect.
  testing::AssertionResult Causes(const std::string& commands, const std::function<bool()>& effect) {
    const ShellResult result = Shell("xdotool search --name Chainkeep " + commands);
    // The effect is tested before each step and for ten seconds of game time at most, so a missing
    // effect fails the test and does not hang it.
    for (int frame = 0; frame < 10 * Time::FRAMES_PER_SECOND && !effect(); ++frame) game->Step();
    return testing::AssertionResult(effect()) << result.output;
  }
};

TEST_F(WindowTest, RealMouseKeysAndResizingReachTheGame) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  Handle<DragRecorder> recorder;
  options.headless = false;
  options.scene = "Pad";
  options.prepare = [&](Scenes& scenes) {
    scenes.Register("Pad", [&](Node& scene) {
      scene.Add<Canvas>();
      recorder = scene.AddChild("Pad").SetSize({600, 600}).Add<DragRecorder>();
    });
  };
  Launch();
  EXPECT_EQ(Service<Screen>().WindowSize(), Pixels(540, 960));

  ASSERT_TRUE(
      Causes("windowfocus --sync mousemove --window %1 270 480 mousedown 1 mousemove --window %1 300 450 "
             "mousemove --window %1 345 330 mouseup 1",
             [&] { return recorder->drag.has_value(); }));
  // The press at 270, 480 is the window's middle, which is position 0. The release is 75 pixels
  // right and 150 up, and at 4/3 units a pixel that makes 100 and 200.
  EXPECT_EQ(recorder->drag, std::pair(Vec2(0, 0), Vec2(100, 200)));

  std::string keys;
  Input& input = Service<Input>();
  // Typed text needs a node that has the focus.
  input.textFocus = recorder->GetNode();
  input.BackPressed().Subscribe(*recorder, [&] { keys += "<back>"; });
  input.Typed().Subscribe(*recorder, [&](const std::string& text) { keys += text; });
  game->Step();
  EXPECT_TRUE(Causes("key --window 0 h i Escape", [&] { return keys == "hi<back>"; })) << keys;

  // The picture keeps the full height of 800 but only 600 of the 1000 pixels in width.
  EXPECT_TRUE(Causes("windowsize 1000 800", [] { return Service<Screen>().Size() == Pixels(600, 800); }));

  std::raise(SIGTERM);
  // The signal is acted on in the game's next step.
  game->Step();
  EXPECT_TRUE(Service<Device>().IsQuitting());
}

class LowScreenTest : private VirtualDisplay, public JourneyTest {
 protected:
  LowScreenTest() : VirtualDisplay("1366x768") {}
};

TEST_F(LowScreenTest, TheWindowOpensSmallerInTheSameShape) {
  setenv("SDL_AUDIODRIVER", "dummy", true);
  options.headless = false;
  options.scene = "Empty";
  options.prepare = [](Scenes& scenes) {
    scenes.Register("Empty", [](Node& scene) { scene.Add<Canvas>(); });
  };
  Launch();
  // The usual 540x960 is 9:16, and 720 high in that shape is 405 wide.
  EXPECT_EQ(Service<Screen>().WindowSize(), Pixels(405, 720)) << "768 high, less room for the window's frame";
}

}  // namespace
}  // namespace Chainkeep
