#include <stdexcept>

#include <fmt/format.h>

#include "rig/rig.h"

// Passes two folders to the expansion and reports a standard exception, wrong usage included, on
// stderr with exit status 1.
int main(int argc, char** argv) try {
  if (argc != 3) throw std::runtime_error("usage: chainkeep-rig SOURCE-FOLDER OUTPUT-FOLDER");
  Chainkeep::Tools::ExpandFighters(argv[1], argv[2]);
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
