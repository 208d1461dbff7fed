/*
 * Turns a folder of SVG pictures into page images and a JSON index that tells where each sprite
 * lies. BuildAtlas reads the pictures and derives a cache key from them; the function it hands to
 * the cache renders the sprites, lays them out and writes the atlas, and the cache entry is then
 * installed beside the index. A box's id is its sprite's position in the vector, which ties the
 * layout back to the pictures, so that vector must keep its order between LayOut and WriteAtlas.
 */
#include "atlas/atlas.h"

#include <map>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "atlas/packing.h"
#include "atlas/picture.h"

namespace Chainkeep::Tools {
namespace {

/// Part of every cache key: raise it when the same pictures would give a different atlas.
constexpr int ATLAS_VERSION = 1;
/// Repeated edge pixels around each sprite, so that filtering never reaches a neighbour.
constexpr int MARGIN = 1;
/// In pixels. A larger picture gets a page to itself, which is loaded only while it is needed.
constexpr int MAX_SHARED_AREA = 512 * 512;

// `picture` refers into the caller's vector, which must outlive the sprite. `area` is the part of
// `image` that goes onto the page.
struct Sprite {
  const Picture& picture;
  Image image;
  SDL_Rect area;
  bool mayShare = true;

  // The margins count towards the page side: a sprite 2047 long would need 2049 of 2048 pixels, so
  // it goes alone, where Margin() is 0 and it fits.
  bool SharesPage() const {
    return mayShare && area.w * area.h <= MAX_SHARED_AREA &&
           std::max(area.w, area.h) + 2 * MARGIN <= MAX_PAGE_SIDE;
  }
  int Margin() const { return SharesPage() ? MARGIN : 0; }
};

Sprite RenderSprite(const Picture& picture, const RenderCache& cache, EPages pages) {
  Image image = picture.Render(cache);
  const SDL_Rect area = picture.trimmed ? image.VisibleBounds() : image.Bounds();
  // Checked after trimming, so transparent edges do not count. Pack relies on this limit.
  if (std::max(area.w, area.h) > MAX_PAGE_SIDE) {
    throw std::runtime_error(fmt::format("{}: longer than {} pixels", picture.file.string(), MAX_PAGE_SIDE));
  }
  return {picture, std::move(image), area, pages == EPages::shared};
}

/// The shared pages of each page group, the folder's own first, then the large pictures alone.
std::vector<PageLayout> LayOut(const std::vector<Sprite>& sprites) {
  // The map is sorted, so the empty group name comes first and the page order is the same on every
  // run.
  std::map<std::string, std::vector<Box>> shared;
  std::vector<Box> alone;
  for (size_t id = 0; const Sprite& sprite : sprites) {
    // The id advances for sprites that go alone too, as it must match the index in `sprites`. The
    // box includes both margins: 30 by 20 becomes 32 by 22.
    const Box box{id++, sprite.area.w + 2 * sprite.Margin(), sprite.area.h + 2 * sprite.Margin()};
    if (sprite.SharesPage()) {
      shared[sprite.picture.pageGroup].push_back(box);
    } else {
      alone.push_back(box);
    }
  }
  std::vector<PageLayout> pages;
  for (std::vector<Box>& group : std::views::values(shared)) {
    std::ranges::move(Pack(std::move(group)), std::back_inserter(pages));
  }
  for (const Box& box : alone) pages.push_back({box.width, box.height, {box}});
  return pages;
}

// "rect" and "offset" are in rendered pixels, the offset being where the trimmed area began in the
// whole image; "size" is as the SVG states it, before scaling.
nlohmann::json Describe(const Sprite& sprite, size_t page, SDL_Point corner) {
  return {{"page", page},
          {"rect", {corner.x, corner.y, sprite.area.w, sprite.area.h}},
          {"offset", {sprite.area.x, sprite.area.y}},
          {"size", sprite.picture.size},
          {"scale", sprite.picture.scale},
          {"pivot", sprite.picture.pivot},
          {"border", sprite.picture.border}};
}

void WriteAtlas(const std::vector<Sprite>& sprites, const fs::path& index) {
  nlohmann::json atlas{{"pages", nlohmann::json::array()}, {"sprites", nlohmann::json::object()}};
  for (const PageLayout& layout : LayOut(sprites)) {
    // Taken before this page is appended, so it equals the index that the page will have.
    const size_t number = atlas["pages"].size();
    Image page(layout.width, layout.height);
    for (const Box& box : layout.boxes) {
      const Sprite& sprite = sprites[box.id];
      // Steps inside the margin, which Paste then fills by repeating the sprite's edge.
      const SDL_Point corner{box.x + sprite.Margin(), box.y + sprite.Margin()};
      page.Paste(sprite.image, sprite.area, corner, sprite.Margin());
      atlas["sprites"][sprite.picture.file.stem().string()] = Describe(sprite, number, corner);
    }
    const std::string file = fmt::format("{}.{}.png", index.stem().string(), number);
    page.Save(index.parent_path() / file);
    atlas["pages"].push_back({{"file", file}, {"width", layout.width}, {"height", layout.height}});
  }
  WriteFile(index, atlas.dump());
}

}  // namespace

void BuildAtlas(const fs::path& folder, const fs::path& index, const RenderCache& cache, EPages pages) {
  const std::vector<Picture> pictures = ReadPictures(folder);
  // The index name belongs in the key because the page files are named after it, and the picture
  // names because they become the sprite keys. Any further input that changes the result must be
  // added here.
  std::string inputs = fmt::format("atlas {} {}{}", ATLAS_VERSION, index.filename().string(),
                                   pages == EPages::shared ? "" : " apart");
  for (const Picture& picture : pictures) inputs += picture.file.filename().string() + picture.sources;

  const fs::path entry = cache.Fetch(inputs, [&](const fs::path& output) {
    std::vector<Sprite> sprites;
    sprites.reserve(pictures.size());
    for (const Picture& picture : pictures) sprites.push_back(RenderSprite(picture, cache, pages));
    WriteAtlas(sprites, output / index.filename());
  });
  Install(entry, index.parent_path());
}

}  // namespace Chainkeep::Tools
