/*
 * Runs all tests under a log capture that turns error lines into failures, and claims the lines it
 * gets unless CHAINKEEP_TEST_LOG is set.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/core/log.h"

int main(int argc, char** argv) {
  using namespace Chainkeep;
  testing::InitGoogleMock(&argc, argv);
  const bool quiet = std::getenv("CHAINKEEP_TEST_LOG") == nullptr;
  const Log::Capture failOnErrors([quiet](ELogLevel level, std::string_view line) {
    if (level == ELogLevel::error) ADD_FAILURE() << "Unexpected error line: " << line;
    return quiet;
  });
  return RUN_ALL_TESTS();
}
