/*
 * Draws every sprite of some built atlases, with its name above it, onto large sheets for viewing.
 * BuildContactSheets cuts each sprite out of its page and passes it to SheetWriter, which only
 * collects labels and images until a sheet is full. Flush then has the labels rendered as an SVG
 * backdrop, draws the images over it and resets the collected state.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "atlas/atlas.h"
#include "atlas/image.h"
#include "common/process.h"

namespace Chainkeep::Tools {
namespace {

// In pixels.
constexpr int SHEET_SIDE = 1920;
constexpr int MAX_SPRITE_SIDE = 480;
constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 14;
// Room allowed for one letter at the font size that Flush sets; change the two together.
constexpr int LETTER_WIDTH = 6;

/// Fills sheets row by row with labelled sprites.
class SheetWriter {
 public:
  explicit SheetWriter(std::string name) : name(std::move(name)) {}

  void Add(const std::string& label, Image image) {
    const SDL_Rect bounds = image.Bounds();
    // At least MAX_SPRITE_SIDE, so sprites shrink but never grow: 960 by 240 becomes 480 by 120,
    // while 100 by 50 stays.
    const int side = std::max({bounds.w, bounds.h, MAX_SPRITE_SIDE});
    const int width = bounds.w * MAX_SPRITE_SIDE / side;
    const int height = bounds.h * MAX_SPRITE_SIDE / side;
    const int cellWidth = std::max(width, LETTER_WIDTH * static_cast<int>(label.size())) + GAP;
    // The row is settled before the sheet, because a new row may be what no longer fits. Both come
    // before the cell is recorded, so that it lands on the sheet its position belongs to.
    if (cursor.x + cellWidth > SHEET_SIDE) cursor = {GAP, bottom};
    if (cursor.y + LABEL_HEIGHT + height > SHEET_SIDE) Flush();

    labels += fmt::format(R"(<text x="{}" y="{}">{}</text>)", cursor.x, cursor.y + LABEL_HEIGHT - 3, label);
    cells.emplace_back(std::move(image), SDL_Rect{cursor.x, cursor.y + LABEL_HEIGHT, width, height});
    // The lowest edge so far is where the next row starts, and also the height of the finished
    // sheet.
    bottom = std::max(bottom, cursor.y + LABEL_HEIGHT + height + GAP);
    cursor.x += cellWidth;
  }

  /// Writes the current sheet and starts the next.
  void Flush() {
    const ScratchFolder scratch;
    const fs::path backdrop = scratch.Path() / "backdrop.svg";
    // The first sheet has the plain name and the second ends in "-2".
    const std::string file = ++sheets == 1 ? name + ".png" : fmt::format("{}-{}.png", name, sheets);
    WriteFile(backdrop, fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" )"
                                    R"(font-family="monospace" font-size="10" fill="white">{}</svg>)",
                                    SHEET_SIDE, bottom, labels));
    RunProgram({"rsvg-convert", "--background-color=#66778a", "--output", file, backdrop});
    Image sheet(file);
    for (const auto& [image, place] : cells) sheet.Draw(image, place);
    sheet.Save(file);

    cells.clear();
    labels.clear();
    cursor = {GAP, GAP};
    bottom = GAP;
  }

 private:
  std::string name;
  std::vector<std::pair<Image, SDL_Rect>> cells;
  std::string labels;
  SDL_Point cursor{GAP, GAP};
  int bottom = GAP;
  int sheets = 0;
};

// `rect` is x, y, width and height, as in the index; the margin of 0 leaves out the repeated edge
// pixels.
Image CutOut(const Image& page, const std::array<int, 4>& rect) {
  Image image(rect[2], rect[3]);
  image.Paste(page, {rect[0], rect[1], rect[2], rect[3]}, {0, 0}, 0);
  return image;
}

}  // namespace

void BuildContactSheets(const fs::path& art, std::span<const std::string> atlases, const std::string& sheet) {
  // A bare sheet name has an empty parent path; made absolute, its parent is the current folder.
  fs::create_directories(fs::absolute(sheet).parent_path());
  SheetWriter writer(sheet);
  for (const std::string& name : atlases) {
    const fs::path index = art / (name + ".json");
    const auto atlas = nlohmann::json::parse(ReadFile(index));
    std::vector<Image> pages;
    // Loaded in index order, as each sprite names its page by number.
    for (const auto& page : atlas["pages"]) pages.emplace_back(index.parent_path() / page.value("file", ""));

    // The top-level folder goes without saying.
    const size_t slash = name.find('/');
    // For the atlas "battle/guard" a sprite "walk0" is labelled "guard/walk0"; for an atlas
    // without a slash, just "walk0".
    const fs::path folder = slash == std::string::npos ? "" : name.substr(slash + 1);
    for (const auto& [key, sprite] : atlas["sprites"].items()) {
      writer.Add(folder / key, CutOut(pages.at(sprite["page"]), sprite["rect"]));
    }
  }
  // Add writes a sheet only when the next sprite does not fit, so the last one is still waiting
  // here.
  writer.Flush();
}

}  // namespace Chainkeep::Tools
