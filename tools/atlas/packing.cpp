/*
 * Packs boxes by skyline: Pack sorts them and takes one page at a time, SmallestPage tries ever
 * narrower pages, and FillPage places the boxes for one given width. Boxes left off a page go on
 * to the next.
 */
#include "atlas/packing.h"

#include <algorithm>
#include <tuple>

namespace Chainkeep::Tools {
namespace {

constexpr int WIDTH_STEP = 32;

/// Drops each box in turn to the lowest place on the skyline of those before; skips any that do not fit.
PageLayout FillPage(const std::vector<Box>& boxes, int width) {
  PageLayout page;
  // For each column, the first free y below everything placed so far.
  std::vector<int> skyline(width, 0);
  for (Box box : boxes) {
    // Stands for "no place found": from here any box with a height overruns the page and is
    // skipped.
    box.y = MAX_PAGE_SIDE;
    for (int x = 0; x + box.width <= width; ++x) {
      // Within a level stretch, moving right cannot lower the box, so only the first column is
      // tried.
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + box.width);
      if (y < box.y) std::tie(box.x, box.y) = std::pair(x, y);
    }
    if (box.y + box.height > MAX_PAGE_SIDE) continue;
    std::fill_n(skyline.begin() + box.x, box.width, box.y + box.height);
    page.width = std::max(page.width, box.x + box.width);
    page.height = std::max(page.height, box.y + box.height);
    page.boxes.push_back(box);
  }
  return page;
}

PageLayout SmallestPage(const std::vector<Box>& boxes) {
  PageLayout best = FillPage(boxes, MAX_PAGE_SIDE);
  for (int width = MAX_PAGE_SIDE - WIDTH_STEP; width > 0; width -= WIDTH_STEP) {
    PageLayout page = FillPage(boxes, width);
    // Stops at the first width that leaves a box out. If even the full width does, that first page
    // is kept.
    if (page.boxes.size() < boxes.size()) break;
    if (page.width * page.height < best.width * best.height) best = std::move(page);
  }
  return best;
}

}  // namespace

std::vector<PageLayout> Pack(std::vector<Box> boxes) {
  // Tallest first, then widest; the id settles ties, so equal input gives equal pages.
  std::ranges::sort(boxes, {}, [](const Box& box) { return std::tuple(-box.height, -box.width, box.id); });
  std::vector<PageLayout> pages;
  // Ends only because each round places at least one box, which needs every box to fit an empty
  // page.
  while (!boxes.empty()) {
    pages.push_back(SmallestPage(boxes));
    for (const Box& placed : pages.back().boxes) boxes.erase(std::ranges::find(boxes, placed.id, &Box::id));
  }
  return pages;
}

}  // namespace Chainkeep::Tools
