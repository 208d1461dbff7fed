/*
 * Claims and counts the error lines that contain the text while the object lives, and fails the
 * running test at its end if none came.
 */
#include "support/expected_error.h"

#include <gtest/gtest.h>

namespace Chainkeep {

ExpectedError::ExpectedError(std::string text)
    : text(std::move(text)), capture([this](ELogLevel level, std::string_view line) {
        const bool matches = level == ELogLevel::error && line.find(this->text) != std::string_view::npos;
        count += matches;
        return matches;
      }) {}

ExpectedError::~ExpectedError() { EXPECT_GT(count, 0) << "No error line contained: " << text; }

}  // namespace Chainkeep
