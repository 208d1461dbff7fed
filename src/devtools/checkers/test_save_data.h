#pragma once

#include <string>
#include <vector>

#include "platform/storage/record.h"

namespace Chainkeep {

struct TestSaveDataInternal {
  int trueLevel = 999;
  std::string trueName = "Sir Whiskers";
  std::vector<std::string> trueItems{"piyo"};
};
CHAINKEEP_RECORD(TestSaveDataInternal, trueLevel, trueName, trueItems)

/// A small nested record to try storage out with. The game neither reads nor writes it.
struct TestSaveData {
  int level = 100;
  std::string name = "Whiskers";
  std::vector<std::string> items{"hoge", "fuga"};
  TestSaveDataInternal _internal;
};
CHAINKEEP_RECORD(TestSaveData, level, name, items, _internal)

}  // namespace Chainkeep
