/*
 * Reads SVG files as pictures and renders them to images. The constructor gathers the text of the
 * file and all it links to, then takes size, scale and layout hints from the root element by
 * regular expression, without parsing the XML. That gathered text is also the key under which
 * Render caches its result.
 */
#include "atlas/picture.h"

#include <algorithm>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>

#include <fmt/format.h>

#include "common/process.h"

namespace Chainkeep::Tools {
namespace {

[[noreturn]] void Reject(const fs::path& file, std::string_view fault) {
  throw std::runtime_error(fmt::format("{}: {}", file.string(), fault));
}

/// The value of the root's attribute, if it has one.
std::optional<std::string> ReadAttribute(const Picture& picture, const std::string& name) {
  const std::string& text = picture.sources;
  // The file's own text comes first in `sources`, so this finds its own root and not a linked one.
  // Without a root the search runs on an empty string and finds nothing.
  const size_t start = std::min(text.find("<svg"), text.size());
  const std::string root = text.substr(start, text.find('>', start) - start);
  std::smatch match;
  // The leading space keeps "width" from matching inside "stroke-width".
  const std::regex attribute("\\s" + name + R"(\s*=\s*["']([^"']*))");
  if (!std::regex_search(root, match, attribute)) return std::nullopt;
  return match[1];
}

/// Leaves `numbers` alone if the root has no such attribute.
void ReadAttribute(const Picture& picture, const std::string& name, std::span<double> numbers) {
  const std::optional<std::string> text = ReadAttribute(picture, name);
  if (!text) return;
  std::istringstream value(*text);
  for (double& number : numbers) {
    // Too few numbers are an error, but what follows the last is ignored: "64px" reads as 64.
    if (!(value >> number)) Reject(picture.file, fmt::format("{} needs {} number(s)", name, numbers.size()));
  }
}

/// The text of `file` and of all it links to. The renderer silently skips a link that it cannot follow, so
/// those are caught here.
std::string WithLinkedFiles(const fs::path& file, std::set<fs::path>& seen) {
  static const std::regex LINK(R"((?:href=["']|url\(["']?|@import ["'])([\w./-]+\.(?:svg|css|xml)))");
  // Adds each file once, which also ends circular links. Normalizing makes "./a.css" and "a.css"
  // the same file.
  if (!seen.insert(file.lexically_normal()).second) return {};
  const std::string text = ReadFile(file);
  std::string all = text;
  for (std::sregex_iterator link(text.begin(), text.end(), LINK), end; link != end; ++link) {
    const std::string name = (*link)[1];
    const fs::path target = file.parent_path() / name;
    if (name.starts_with("..") || !fs::exists(target)) Reject(file, name + " is not in this folder or below");
    all += WithLinkedFiles(target, seen);
  }
  return all;
}

}  // namespace

Picture::Picture(fs::path svg) : file(std::move(svg)) {
  std::set<fs::path> seen;
  // Must come before the attributes are read, as they are looked up in `sources`.
  sources = WithLinkedFiles(file, seen);
  double tile = 0;
  ReadAttribute(*this, "width", {&size[0], 1});
  ReadAttribute(*this, "height", {&size[1], 1});
  ReadAttribute(*this, "data-pivot", pivot);
  ReadAttribute(*this, "data-border", border);
  ReadAttribute(*this, "data-scale", {&scale, 1});
  ReadAttribute(*this, "data-tile", {&tile, 1});
  pageGroup = ReadAttribute(*this, "data-page").value_or("");
  if (std::min({size[0], size[1], scale}) <= 0) Reject(file, "needs a positive width, height and scale");
  // Tiles and pictures with a border keep their transparent edges; the others are cut to what
  // shows.
  trimmed = tile == 0 && border == decltype(border){};
}

Image Picture::Render(const RenderCache& cache) const {
  // A change in a linked stylesheet changes `sources` and so the key. The scale needs no mention,
  // since it is read from the same text.
  const fs::path entry = cache.Fetch("picture " + sources, [&](const fs::path& folder) {
    RunProgram({"rsvg-convert", fmt::format("--zoom={}", scale), "--output", folder / "picture.png", file});
  });
  Image image(entry / "picture.png");
  // Trimming such a picture would leave an empty area, which Paste cannot take.
  if (image.VisibleBounds().w == 0) Reject(file, "is wholly transparent");
  return image;
}

std::vector<Picture> ReadPictures(const fs::path& folder) {
  std::vector<Picture> pictures;
  // Directories are listed in no fixed order; the set sorts them, which keeps the atlas and its
  // cache key stable.
  for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(folder), {})) {
    // Files with a leading underscore make no sprite of their own, but other pictures may link to
    // them.
    if (file.extension() == ".svg" && !file.filename().string().starts_with('_')) pictures.emplace_back(file);
  }
  return pictures;
}

}  // namespace Chainkeep::Tools
