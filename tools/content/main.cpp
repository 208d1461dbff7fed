/*
 * Bakes and checks the content, prints every mistake, and writes the odds pages only if there was
 * none. It exits with 2 for wrong arguments and 1 for faulty content or an exception.
 */
#include <fmt/format.h>

#include "content/odds_page.h"
#include "content/table_rule.h"
#include "platform/core/log.h"

int main(int argc, char** argv) try {
  using namespace Chainkeep;
  if (argc != 3) {
    fmt::print(stderr,
               "Usage: chainkeep-content SOURCES OUTPUT\n"
               "Imports the tables and texts under SOURCES, bakes them into OUTPUT, and checks them against\n"
               "each other and against the art, sound and font in OUTPUT. Then writes the odds pages.\n");
    return 2;
  }
  // The build shows only what is wrong.
  const Log::Capture quiet([](ELogLevel level, std::string_view) { return level == ELogLevel::info; });
  // The checks and the odds pages find the output folder through World::Current(), so the world
  // must exist before them.
  World world(argv[2]);
  const std::vector<std::string> errors = Content::TableRule::BakeAll(Content::Sources(argv[1]));
  for (const std::string& error : errors) fmt::print(stderr, "error: {}\n", error);
  if (!errors.empty()) return 1;
  Content::WriteOddsPages();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "error: {}\n", error.what());
  return 1;
}
