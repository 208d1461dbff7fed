/*
 * Tests the driver through both of its fronts, text scripts and awaitable tasks, and through
 * direct calls, using the gallery as the screen. Taps, drags and keys go in by node name; texts,
 * visibility, click counts and error messages come out. Run turns a script into its output or its
 * error, and RunTask does the same for a coroutine by stepping the world. The gallery lives
 * through a whole test, so each script starts on the screen the last one left.
 */
#include <sstream>

#include "devtools/driver/script.h"
#include "devtools/driver/task_driver.h"
#include "devtools/gallery/gallery.h"
#include "platform/graphics/screen.h"
#include "support/world_test.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

using testing::HasSubstr;
using testing::Not;

/// Drives the gallery, which tries the kit's controls along with the driver.
class DriverTest : public WorldTest {
 protected:
  DriverTest() { root.Instantiate("Gallery", BuildGallery); }

  /// What the script printed, or else its error.
  std::string Run(const std::string& script) {
    std::istringstream commands(script);
    std::ostringstream output;
    try {
      // The callback for a shot writes the file name to the output, so tests can check it as text.
      RunScript(driver, commands, output, [&](const auto& file) { output << "saved " << file.string(); });
    } catch (const DriverError& error) {
      return error.what();
    }
    return output.str();
  }

  /// Steps the world until the task ends, as the page's frames would; its error, if any.
  std::string RunTask(Task<> task) {
    // Empty while the task runs, "" once it succeeds, else the error text. Declared before
    // `watched`, so it outlives the coroutine that holds a pointer to it.
    std::optional<std::string> outcome;
    const auto watch = [](Task<> task, std::optional<std::string>* outcome) -> Task<> {
      try {
        co_await task;
        *outcome = "";
      } catch (const DriverError& error) {
        *outcome = error.what();
      }
    };
    const Task<> watched = watch(std::move(task), &outcome);
    // Steps the world, without which the task would never resume; the wait has a limit of 60.
    driver.AwaitUntil([&] { return outcome.has_value(); }, "the task", 60);
    return *outcome;
  }

  Driver driver;
};

TEST_F(DriverTest, AScriptRunsUpToQuit) {
  // Comments and blank lines are skipped, quotes keep the space in the file name, and `quit` ends
  // the script before the unknown command. The tap on Backdrop closes the window, as the check
  // below confirms.
  EXPECT_EQ(Run("# A comment\n\nwait 0.5\ntap Popup\nawait Window\nexpect Reward/Yes Take It\ntap Backdrop\n"
                "shot \"a b.png\"\nquit\nnonsense"),
            "saved a b.png");
  EXPECT_FALSE(driver.IsVisible("Reward"));
  EXPECT_THAT(Run("tree"), HasSubstr("Styles/Locked <ui/button_disabled> [touch] [disabled]\n"));
}

TEST_F(DriverTest, AFailureNamesItsLineAndTheScreen) {
  const std::vector<std::pair<std::string, std::string>> failures{
      {"jump", "line 1 (jump): there is no such command"},
      {"wait soon", "soon is not a number"},
      {"wait -1", "out of range"},
      {"drag Popup", "an argument is missing"},
      {"back back", "too many arguments"},
      {"type hello", "no text field is being edited"},
      {"await Slider 1", "Slider is not visible\nOn screen:\nGallery/Screen/Background"},
      {"tap Label", "Label is ambiguous"},
      {"expect Gold 12", R"(Gold reads "12,450", not "12")"},
      {"tap Popup\ntap Danger", "line 2 (tap Danger): "},
      {"tap Danger/Label", "is covered by Gallery/Screen/Reward/"}};
  // The order of the cases matters: the one before last leaves the Reward window open, and the
  // last needs it to cover Danger. Matching a part of the message is enough, as the rest lists the
  // screen.
  for (const auto& [script, error] : failures) EXPECT_THAT(Run(script), HasSubstr(error));
}

TEST_F(DriverTest, ATapScrollsToItsTargetAndWaitsForItToBeUncovered) {
  driver.Tap("Tab3");
  int clicks = 0;
  driver.Find("Quest5/Claim").Require<Button>().Clicked().Subscribe(world, [&] { ++clicks; });
  // Nothing covers the quest yet; it is out of reach because the list must scroll first. The cover
  // comes next, so Tap has both to scroll and to wait until it is destroyed.
  EXPECT_FALSE(driver.CanTap("Quest5/Claim"));
  Node& cover = AddBackdrop(driver.Find("Screen"));
  DelayedCall(cover, 1, [&] { cover.Destroy(); });

  driver.Tap("Quest5/Claim");
  EXPECT_EQ(clicks, 1);
}

TEST_F(DriverTest, ATaskTapsOnceItsTargetIsUncoveredAndFailsWithTheScreen) {
  int clicks = 0;
  driver.Find("Popup").Require<Button>().Clicked().Subscribe(world, [&] { ++clicks; });
  Node& cover = AddBackdrop(driver.Find("Screen"));
  DelayedCall(cover, 1, [&] { cover.Destroy(); });
  // The first await outlasts the cover, and its tap opens the window that the second await looks
  // for. The count of 1 shows that waiting doesn't tap repeatedly.
  EXPECT_EQ(RunTask([]() -> Task<> {
              co_await TaskDriver::Tap("Popup");
              co_await TaskDriver::Await("Reward/Yes");
            }()),
            "");
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(TaskDriver::CanTap("Reward/Yes"));

  EXPECT_THAT(RunTask(TaskDriver::Await("Slider", 1)),
              HasSubstr("waited 1 s in vain for Slider\nOn screen:\n"));
  // The Reward window is still open from the task above, so Popup can't be touched.
  EXPECT_THAT(RunTask(TaskDriver::Tap("Popup")), HasSubstr("Popup takes no touches"));
}

TEST_F(DriverTest, SliderToggleAndDropdownTakeValues) {
  driver.Tap("Tab1");
  driver.Tap("Slider");
  // A tap lands on the middle of the slider, hence 50; the drag then takes the knob to the low
  // end.
  EXPECT_EQ(driver.TextOf("Amount"), "50 / 100");
  driver.Drag("Slider/Knob", Vec2(-350, 0));
  EXPECT_EQ(driver.TextOf("Amount"), "0 / 100");

  driver.Tap("Off");
  EXPECT_TRUE(driver.Find("Off").Require<Toggle>().IsOn());

  // The second opening is closed by a tap at a bare screen position, which must leave the choice
  // at Boss.
  EXPECT_EQ(
      Run("tap Dropdown\ntap Option2\nexpect Dropdown Boss\ntap Dropdown\ntap @0,600\nexpect Dropdown Boss"),
      "");
}

TEST_F(DriverTest, AFieldEditsByCharacterAndComposesJapanese) {
  driver.Tap("Tab1");
  auto& field = driver.Find("Name").Require<TextField>();
  field.maxLength = 6;
  std::vector<std::string> results;
  field.EditEnded().Subscribe(world, [&](const std::string& text) { results.push_back(text); });

  driver.Tap("Name");
  // The line break is dropped and doesn't end the edit, leaving "aね!". Left and backspace then
  // remove ね, so the caret stands between "a" and "!".
  driver.Type("a\nね!");
  driver.PressKey(EKey::left);
  driver.PressKey(EKey::backspace);
  Service<Input>().Compose("くさり");
  driver.PressKey(EKey::enter);
  EXPECT_EQ(driver.TextOf("Name/Text"), "aくさり!");
  // Text being composed is displayed at the caret but is not part of the field's value yet, even
  // after enter.
  EXPECT_EQ(field.GetText(), "a!");
  // Replaces the composition and fills the field up to maxLength: a, 鎖, <, b, > and ! make 6, so
  // "long" is cut off. Tapping Password ends the edit and reports the text once.
  driver.Type("鎖<b>long");
  driver.Tap("Password");
  EXPECT_THAT(results, testing::ElementsAre("a鎖<b>!"));
  EXPECT_EQ(driver.TextOf("Password/Text"), "●●●●●●●●●");
}

TEST_F(DriverTest, NoTextOverflowsInEitherLanguageOrAnyShape) {
  for (const Pixels size : {Pixels(540, 960), Pixels(450, 1050), Pixels(720, 960)}) {
    Service<Screen>().Resize(size);
    // Each round visits all tabs and the popup, then switches the language, so the rounds run in
    // English, Japanese and English and end in Japanese, which the title check below relies on.
    // "On screen:" would mean that a command failed and the tour was cut short.
    EXPECT_THAT(Run("tap Tab1\ntree\ntap Tab2\ntree\ntap Tab3\ntree\ntap Tab4\ntree\ntap Tab0\ntap "
                    "Popup\ntree\ntap No\ntap "
                    "Language"),
                AllOf(Not(HasSubstr("[overflows]")), Not(HasSubstr("On screen:"))));
  }
  driver.Await("Header/Title");
  EXPECT_EQ(driver.TextOf("Header/Title"), "ウィジェット一覧");
}

}  // namespace
}  // namespace Chainkeep
