/*
 * Reads commands line by line and plays them on a Driver. RunScript wraps a line in Words, and
 * RunLine takes the command and its arguments from the left, acts, and checks that nothing is left
 * over. The first failure ends the script, rethrown with the number and text of its line. A
 * `quit`, the end of the input or a device that is quitting ends it without an error.
 */
#include "devtools/driver/script.h"

#include <iomanip>
#include <iostream>
#include <sstream>

#include "platform/core/device.h"
#include "platform/core/world.h"
#include "platform/storage/parse_number.h"

namespace Chainkeep {
namespace {

/// The words of one line, taken from the left.
class Words {
 public:
  explicit Words(const std::string& line) : stream(line) {}

  // Skips blanks for good as it looks, which is harmless because the readers skip them too.
  bool AtEnd() { return (stream >> std::ws).eof(); }

  std::string Next() {
    std::string word;
    // A word in double quotes may contain blanks, so "Main Menu/Ok" is one path. Rest does not do
    // this: quotes there are part of the text.
    if (!(stream >> std::quoted(word))) throw DriverError("an argument is missing");
    return word;
  }

  /// All that is left, with "\n" for a line break.
  std::string Rest() {
    // With nothing left this stays empty, so `expect` with only a path waits for an empty text.
    std::string rest;
    std::getline(stream >> std::ws, rest);
    for (size_t at; (at = rest.find("\\n")) != std::string::npos;) rest.replace(at, 2, "\n");
    return rest;
  }

  float Seconds() {
    constexpr float LONGEST = 1e6f;
    const float seconds = Number(Next());
    // Written as a negation so that NaN, for which both comparisons are false, is refused too. The
    // upper bound keeps the number of frames within an int: at 60 a second it makes 60 million.
    if (!(seconds >= 0 && seconds <= LONGEST)) throw DriverError("the time is out of range");
    return seconds;
  }

  Driver::Target Target() {
    std::string word = Next();
    const size_t comma = word.find(',');
    // "@120,-40" is a point: the comma at index 4 leaves "120" before it and "-40" after it. A
    // word that lacks the @ or the comma is a path.
    if (!word.starts_with('@') || comma == std::string::npos) return word;
    return Vec2(Number(word.substr(1, comma - 1)), Number(word.substr(comma + 1)));
  }

 private:
  static float Number(const std::string& word) {
    if (const auto number = ParseNumber<float>(word)) return *number;
    throw DriverError(word + " is not a number");
  }

  std::istringstream stream;
};

/// Returns false for `quit`.
bool RunLine(Driver& driver, Words words, std::ostream& output, const SaveScreenshot& saveScreenshot) {
  if (words.AtEnd()) return true;
  const std::string command = words.Next();
  // Returns before the check for surplus words, so a comment may go on freely.
  if (command.starts_with('#')) return true;

  if (command == "wait") {
    driver.Wait(words.Seconds());
  } else if (command == "await") {
    const std::string path = words.Next();
    driver.Await(path, words.AtEnd() ? Driver::AWAIT_LIMIT : words.Seconds());
  } else if (command == "tap") {
    driver.Tap(words.Target());
  } else if (command == "hold") {
    driver.LongPress(words.Target());
  } else if (command == "drag") {
    // Read in a statement of its own, because C++ does not fix the order in which arguments of one
    // call are evaluated, and the words must be taken left to right.
    const Driver::Target from = words.Target();
    driver.Drag(from, words.Target());
  } else if (command == "back") {
    driver.Back();
  } else if (command == "type") {
    driver.Type(words.Rest());
  } else if (command == "expect") {
    const std::string path = words.Next();
    driver.Expect(path, words.Rest());
  } else if (command == "tree") {
    // The empty line ends it, for a program that reads the output as it comes.
    output << driver.Tree() << '\n' << std::flush;
  } else if (command == "shot") {
    // Saved before the check, so the picture is there to look at even when an overflowing text
    // fails the line.
    saveScreenshot(words.Next());
    if (const std::string tree = driver.Tree(); tree.find("[overflows]") != std::string::npos)
      throw DriverError("a text overflows\nOn screen:\n" + tree);
  } else if (command != "quit") {
    throw DriverError("there is no such command");
  }
  // Comes after the command has acted: a `tap` with one word too many still taps and then fails.
  // `quit` passes through here as well.
  if (!words.AtEnd()) throw DriverError("there are too many arguments");
  return command != "quit";
}

}  // namespace

void RunScript(Driver& driver, std::istream& commands, std::ostream& output,
               const SaveScreenshot& saveScreenshot) {
  std::string line;
  for (int number = 1; !Service<Device>().IsQuitting() && std::getline(commands, line); ++number) {
    // std::getline removes only the line feed, so lines that end in CR LF would otherwise keep the
    // CR in their last word.
    if (line.ends_with('\r')) line.pop_back();
    try {
      if (!RunLine(driver, Words(line), output, saveScreenshot)) return;
    } catch (const std::exception& error) {
      throw DriverError(fmt::format("line {} ({}): {}", number, line, error.what()));
    }
  }
}

}  // namespace Chainkeep
