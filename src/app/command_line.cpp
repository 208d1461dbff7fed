/*
 * Turns a program's arguments into one CommandLine and hands it to that program's run function.
 * The option callbacks write straight into the CommandLine on RunProgram's stack, so it must stay
 * in place until parsing has ended and is moved out only then. Values that need more than a plain
 * conversion throw CLI's validation error, which is reported like any other bad option. Developer
 * options are added only for a program that asks for them.
 */
#include "app/command_line.h"

#include <ctime>

#include <CLI/CLI.hpp>

#include "app/folders.h"
#include "framework/core/config.h"
#include "platform/storage/parse_number.h"

namespace Chainkeep {
namespace {

// Kept apart from EXIT_FAILURE, so that a caller can tell a mistyped option from a failure later
// on.
constexpr int EXIT_BAD_OPTION = 2;
constexpr int MIN_SIDE = 180, MAX_SIDE = 8192;

// For "1280x720" the cross is at 4, which gives "1280" and "720". A half that is no number becomes
// 0 and so fails the range check. With no cross, npos + 1 wraps round to 0: both halves read the
// whole text without harm, and the test for npos rejects it.
Pixels ParseSize(std::string_view text) {
  const size_t cross = text.find('x');
  const Pixels size(ParseNumber<int>(text.substr(0, cross)).value_or(0),
                    ParseNumber<int>(text.substr(cross + 1)).value_or(0));
  if (cross == text.npos || size != glm::clamp(size, MIN_SIDE, MAX_SIDE)) {
    throw CLI::ValidationError("--size",
                               fmt::format("takes WIDTHxHEIGHT, each from {} to {}", MIN_SIDE, MAX_SIDE));
  }
  return size;
}

UtcTime ParseTime(const std::string& text) {
  for (const char* format : {"%Y-%m-%dT%H:%M:%S%z", "%Y-%m-%dT%H:%M:%S", "%Y-%m-%d"}) {
    std::tm fields{};
    const char* end = strptime(text.c_str(), format, &fields);
    // A format counts only if it uses up the whole text: "2026-01-15" stops the first two at the
    // missing T and matches the third, as midnight.
    if (!end || *end != '\0') continue;
    // Read before the call of timegm, which may rewrite the fields. 12:00:00+0900 has an offset of
    // 32400 seconds and becomes 03:00:00 UTC; without a zone the offset keeps its initial 0.
    const std::chrono::seconds zoneOffset(fields.tm_gmtoff);
    return UtcTime(std::chrono::seconds(timegm(&fields)) - zoneOffset);
  }
  throw CLI::ValidationError("--now", "takes a time such as 2026-01-15T03:00:00Z");
}

void AddPlayerOptions(CLI::App& app, GameOptions& options) {
  app.set_version_flag("--version", fmt::format("Chainkeep {} ({})", CurrentBundleVersion::version,
                                                CurrentBundleVersion::buildTime));
  app.add_option("--server", options.server, "Play on a shared backend instead of the built-in one")
      ->option_text("URL")
      ->check([](const std::string& url) {
        // For CLI11 an empty string means that the value is valid; any other text is the error
        // message.
        return url.starts_with("http://") || url.starts_with("https://")
                   ? ""
                   : "takes an http:// or https:// address";
      });
  app.add_option("--data-dir", options.dataDir, "Your files; by default $XDG_DATA_HOME/chainkeep")
      ->option_text("DIR");
  app.add_option("--lang", "By default the system's language")
      ->option_text("en|ja")
      ->each([&](const std::string& code) {
        if (code != "en" && code != "ja") throw CLI::ValidationError("takes en or ja");
        options.language = code == "ja" ? ELanguage::japanese : ELanguage::english;
      });
  app.add_option_function<std::string>(
         "--size", [&](const std::string& text) { options.size = ParseSize(text); },
         "The window's size in pixels")
      ->option_text("WxH");
}

void AddDeveloperOptions(CLI::App& app, CommandLine& line) {
  GameOptions& options = line.game;
  options.isDebugBuild = true;
  app.add_flag("--headless", options.headless,
               "No window or sound, at full speed; keeps no files without --data-dir");
  app.add_option("--seed", options.seed, "The same seed gives the same game")->option_text("N");
  app.add_option_function<std::string>(
         "--now", [&](const std::string& text) { options.now = ParseTime(text); },
         "Set the clock; UTC by default")
      ->option_text("ISO-TIME");
  // This flag and the next three set the same field, so they do not add up: only one of them takes
  // effect.
  app.add_flag_callback(
      "--skip-tutorials", [&] { options.prepareRecord = SkipTutorials; },
      "Start with the terms accepted and every tutorial finished");
  app.add_flag_callback(
      "--wealthy", [&] { options.prepareRecord = MakeWealthy; },
      "The same, with plenty of gold, diamonds and tickets");
  app.add_flag_callback(
      "--veteran", [&] { options.prepareRecord = MakeVeteran; },
      "The same, with every fighter owned and every dungeon cleared");
  app.add_flag_callback(
      "--first-dungeon-done", [&] { options.prepareRecord = EndFirstDungeon; },
      "Start back home from the first dungeon, before the lessons there");
  app.add_option("--scene", options.scene, "Start with this scene")->option_text("NAME");
  app.add_option("--script", line.script, "Run driver commands and quit; - is standard input")
      ->option_text("FILE");
  app.add_option("--config", line.config, "The scene's settings, as JSON")->option_text("FILE");
}

/// A developer scene must not touch the player's own files unless it is told to.
std::filesystem::path DataDirFor(const std::string& scene) {
  return scene == GameOptions().scene ? DefaultDataDir() : DefaultDataDir() / "developer-scenes";
}

}  // namespace

int RunProgram(const Program& program, int argc, char** argv) {
  CommandLine line;
  CLI::App app("Chainkeep, a card-battle game.", program.name);
  AddPlayerOptions(app, line.game);
  if (program.hasDeveloperOptions) AddDeveloperOptions(app, line);
  app.footer(program.helpFooter);

  try {
    app.parse(argc, argv);
    // Waits for the end of parsing because it depends on both --scene and --headless. A headless
    // game keeps the empty path, and so needs no home folder.
    if (line.game.dataDir.empty() && !line.game.headless) line.game.dataDir = DataDirFor(line.game.scene);
    program.run(std::move(line));
    return EXIT_SUCCESS;
  } catch (const CLI::Success& helpOrVersion) {
    // Success derives from ParseError, so its handler must come first, or --help would end as a
    // bad option.
    return app.exit(helpOrVersion);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", program.name, error.what());
    return EXIT_BAD_OPTION;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", program.name, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace Chainkeep
