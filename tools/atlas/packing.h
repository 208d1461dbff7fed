#pragma once

#include <cstddef>
#include <vector>

namespace Chainkeep::Tools {

constexpr int MAX_PAGE_SIDE = 2048;

/// A rectangle to be packed. `id` is the caller's; packing sets the position.
struct Box {
  size_t id = 0;
  int width = 0, height = 0;
  int x = 0, y = 0;
};

struct PageLayout {
  int width = 0, height = 0;
  std::vector<Box> boxes;
};

/// Lays the boxes out on few and small pages. None may be longer than MAX_PAGE_SIDE.
std::vector<PageLayout> Pack(std::vector<Box> boxes);

}  // namespace Chainkeep::Tools
