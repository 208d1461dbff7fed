#pragma once

#include <filesystem>

#include <gmock/gmock.h>

#include "platform/core/node.h"
#include "platform/core/world.h"
#include "support/expected_error.h"

namespace Chainkeep {

/// The build's content folder, found from the running test program.
inline std::filesystem::path TestContentDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "content";
}

/// A fixture with an empty world over the real content.
class WorldTest : public testing::Test {
 protected:
  void Step(int frames = 1) {
    while (frames-- > 0) world.Step();
  }

  World world{TestContentDir()};
  Node& root = world.Root();
};

}  // namespace Chainkeep
