#pragma once

#include <string>

#include "platform/core/log.h"

namespace Chainkeep {

/// An error line in the log fails the running test, unless one of these is alive and the line contains its
/// text. It fails the test itself if no such line came.
class ExpectedError {
 public:
  explicit ExpectedError(std::string text);
  ~ExpectedError();

  int Count() const { return count; }

 private:
  std::string text;
  int count = 0;
  Log::Capture capture;
};

}  // namespace Chainkeep
