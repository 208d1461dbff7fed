/*
 * Finds sprites by name and makes them from PNG bytes. A name is a folder, a slash and a stem: the
 * first lookup in a folder reads its JSON index and turns the entries into sprites, which share
 * one texture per page. Later lookups need only the library's map.
 */
#include "platform/graphics/sprite.h"

#include <set>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/graphics/texture.h"
#include "platform/storage/file_layer.h"
#include "platform/storage/record_json.h"

namespace Chainkeep {
namespace {

struct AtlasPage {
  std::string file;
  int width = 0, height = 0;
};
CHAINKEEP_RECORD(AtlasPage, file, width, height)

struct AtlasEntry {
  int page = 0;
  std::array<float, 4> rect{}, border{};
  std::array<float, 2> offset{}, size{}, pivot{};
  float scale = 1;
};
CHAINKEEP_RECORD(AtlasEntry, page, rect, offset, size, scale, pivot, border)

struct AtlasIndex {
  std::vector<AtlasPage> pages;
  std::map<std::string, AtlasEntry> sprites;
};
CHAINKEEP_RECORD(AtlasIndex, pages, sprites)

Sprite MakeSprite(std::string name, const AtlasEntry& entry, const std::shared_ptr<const Texture>& page) {
  const Vec2 corner(entry.rect[0], entry.rect[1]), visible(entry.rect[2], entry.rect[3]);
  const Vec2 size(entry.size[0], entry.size[1]);
  // At least the visible part, so that the trim's size cannot exceed 1.
  const Vec2 untrimmed = glm::max(size * entry.scale, visible);
  // The offset counts from the top but the trim from the bottom: of 100 in height, with an offset
  // of 10 and 60 visible, 30 remain below, so the trim starts at 0.3.
  const Vec2 margin(entry.offset[0], untrimmed.y - entry.offset[1] - visible.y);
  return Sprite({.name = std::move(name),
                 .texture = page,
                 .uv = {corner / Vec2(page->size), visible / Vec2(page->size)},
                 .trim = {margin / untrimmed, visible / untrimmed},
                 .size = size,
                 .pivot = {entry.pivot[0], entry.pivot[1]},
                 .border = {entry.border[0], entry.border[1], entry.border[2], entry.border[3]}});
}

/// The world's sprites. A folder's index is read when the first of its sprites is asked for.
class SpriteLibrary {
 public:
  Sprite Find(std::string_view name) {
    const std::string_view folder = name.substr(0, name.rfind('/'));
    // The folder is noted before its index is read, so a folder without one is tried only once. A
    // name without a slash counts whole as its folder, since `substr` takes `npos` as the full
    // length.
    if (!folders.contains(folder)) ReadIndex(*folders.emplace(folder).first);
    const auto found = sprites.find(name);
    return found == sprites.end() ? Sprite() : found->second;
  }

 private:
  void ReadIndex(const std::string& folder) {
    const auto file = World::Current().ContentDir() / "art" / (folder + ".json");
    if (!std::filesystem::exists(file)) return;
    AtlasIndex index;
    JsonNode::Parse(ReadFile(file), EJsonMode::strict, [&](const JsonNode& root) { ReadJson(root, index); });

    std::vector<std::shared_ptr<const Texture>> pages;
    pages.reserve(index.pages.size());
    for (const AtlasPage& page : index.pages) {
      pages.push_back(
          std::make_shared<Texture>(Pixels(page.width, page.height), file.parent_path() / page.file));
    }
    const std::string prefix = folder + '/';
    for (const auto& [stem, entry] : index.sprites) {
      const std::string name = prefix + stem;
      // `at` throws if an entry's page number is not in the index's list, negative numbers
      // included.
      sprites[name] = MakeSprite(name, entry, pages.at(entry.page));
    }
  }

  std::set<std::string, std::less<>> folders;
  std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace

Sprite Sprite::Find(std::string_view name) {
  if (name.empty()) return {};
  Sprite sprite = Service<SpriteLibrary>().Find(name);
  if (!sprite) Log::Error("No sprite is named {}", name);
  return sprite;
}

// Asks the library directly, so a miss is not logged; it may still read the folder's index.
bool Sprite::Exists(std::string_view name) { return static_cast<bool>(Service<SpriteLibrary>().Find(name)); }

Sprite Sprite::Decode(std::string_view bytes, int maxSide) {
  std::optional<Bitmap> bitmap = Bitmap::DecodePng(bytes, maxSide);
  if (!bitmap) return {};
  // Copied out first, because the bitmap is moved into the texture below.
  const Pixels size = bitmap->size;
  return Sprite({.texture = std::make_shared<Texture>(size, std::move(*bitmap)), .size = size});
}

const Sprite::Data& Sprite::Get() const {
  // Gives empty sprites a lasting object to refer to, so callers can read defaults without
  // checking.
  static const Data NONE;
  return data ? *data : NONE;
}

}  // namespace Chainkeep
