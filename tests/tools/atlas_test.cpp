/*
 * Builds atlases from small SVG pictures drawn into a scratch folder, and compares the JSON
 * description, and once the painted page, with numbers worked out by hand. Draw writes a source,
 * and Build packs all the sources and parses the result. The render cache lies in the same folder,
 * so a second Build in one case meets what the first one left there. The packing itself is also
 * tested alone, on boxes without pictures.
 */
#include "atlas/atlas.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "atlas/image.h"
#include "atlas/packing.h"

namespace Chainkeep::Tools {
namespace {

using nlohmann::json;

class Atlas : public testing::Test {
 protected:
  void Draw(const std::string& name, std::string_view attributes, std::string_view body) const {
    WriteFile(Folder() / (name + ".svg"),
              fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" {}>{}</svg>)", attributes, body));
  }

  json Build(EPages pages = EPages::shared) const {
    BuildAtlas(Folder(), Folder() / "out/set.json", RenderCache(Folder() / "cache"), pages);
    return json::parse(ReadFile(Folder() / "out/set.json"));
  }

  const fs::path& Folder() const { return scratch.Path(); }

  ScratchFolder scratch;
};

TEST_F(Atlas, TrimsScalesAndExtrudesASprite) {
  // At scale 2 the 8 by 4 rectangle at (5, 10) becomes 16 by 8 pixels at offset (10, 20), while
  // the size stays in the picture's own units. One extruded pixel on each side makes the page 18
  // by 10 and moves the sprite to (1, 1). The stroke-width comes first to show that it is not
  // taken for the width.
  Draw("dot", R"(stroke-width="9" width="40" height="30" data-scale="2" data-pivot="0.25 0")",
       R"(<rect x="5" y="10" width="8" height="4"/>)");
  EXPECT_EQ(Build(), json::parse(R"({"pages": [{"file": "set.0.png", "width": 18, "height": 10}],
      "sprites": {"dot": {"page": 0, "rect": [1, 1, 16, 8], "offset": [10, 20], "size": [40, 30],
                          "scale": 2, "pivot": [0.25, 0], "border": [0, 0, 0, 0]}}})"));
  // The extruded pixels are painted, not left clear, so the visible part fills the page.
  const SDL_Rect painted = Image(Folder() / "out/set.0.png").VisibleBounds();
  EXPECT_EQ(std::pair(painted.w, painted.h), std::pair(18, 10));
}

TEST_F(Atlas, KeepsSlicedAndTiledSpritesWholeAndLargeOnesApart) {
  // Trimming would leave 2 by 2 of this speck. Borders and tiling count from the picture's full
  // edges, so both sprites must keep their whole size.
  const auto speck = R"(<rect x="4" y="4" width="2" height="2"/>)";
  Draw("panel", R"(width="20" height="20" data-border="1 2 3 4")", speck);
  Draw("backdrop", R"(width="2048" height="200" data-tile="1")", speck);
  const json sprites = Build()["sprites"];
  EXPECT_EQ(sprites["panel"]["rect"], json({1, 1, 20, 20}));
  EXPECT_EQ(sprites["panel"]["border"], json({1, 2, 3, 4}));
  EXPECT_EQ(sprites["backdrop"]["rect"], json({0, 0, 2048, 200}));
  EXPECT_NE(sprites["backdrop"]["page"], sprites["panel"]["page"]);
}

TEST_F(Atlas, PutsEachPictureOnAPageOfItsOwnWhenAskedTo) {
  Draw("a", R"(width="20" height="10")", R"(<rect x="2" width="5" height="5"/>)");
  Draw("b", R"(width="20" height="10")", R"(<rect width="8" height="3"/>)");
  EXPECT_EQ(Build()["pages"].size(), 1U);
  const json atlas = Build(EPages::apart);
  // Each page is exactly as large as the trimmed picture, with no extruded pixel around it: 5 by 5
  // for the first, whose rectangle starts at 0 and not at 1.
  EXPECT_EQ(atlas["pages"], json::parse(R"([{"file": "set.0.png", "width": 5, "height": 5},
                                             {"file": "set.1.png", "width": 8, "height": 3}])"));
  EXPECT_EQ(atlas["sprites"]["a"]["rect"], json({0, 0, 5, 5}));
  EXPECT_EQ(atlas["sprites"]["b"]["page"], 1);
}

TEST_F(Atlas, SharesPagesOnlyWithinAPageGroup) {
  const auto square = R"(<rect width="5" height="5"/>)";
  Draw("plain", R"(width="9" height="9")", square);
  Draw("hud0", R"(width="9" height="9" data-page="hud")", square);
  Draw("hud1", R"(width="9" height="9" data-page="hud")", square);
  Draw("store", R"(width="9" height="9" data-page="store")", square);
  const json atlas = Build();
  const json& sprites = atlas["sprites"];
  // One page for the picture without a group, one for both of "hud" and one for "store", though
  // all four would fit on a single page.
  EXPECT_EQ(atlas["pages"].size(), 3U);
  EXPECT_EQ(sprites["plain"]["page"], 0);
  EXPECT_EQ(sprites["hud0"]["page"], sprites["hud1"]["page"]);
  EXPECT_NE(sprites["hud0"]["page"], sprites["store"]["page"]);
  EXPECT_NE(sprites["store"]["page"], 0);
}

TEST_F(Atlas, AChangedSharedPartIsNotServedFromTheCache) {
  Draw("bar", R"(width="40" height="40")", R"(<use href="_parts.svg#bar"/>)");
  // Only _parts.svg changes between the rounds, while bar.svg stays the same, so a cache that
  // looked at bar.svg alone would give 10 again in the second round. The count of 1 shows that the
  // parts file does not become a sprite.
  for (const int width : {10, 20}) {
    Draw("_parts", "", fmt::format(R"(<rect id="bar" width="{}" height="5"/>)", width));
    const json sprites = Build()["sprites"];
    EXPECT_EQ(sprites.size(), 1U);
    EXPECT_EQ(sprites["bar"]["rect"][2], width);
  }
}

TEST_F(Atlas, NamesAFaultyPicture) {
  const auto size = R"(width="9" height="9")";
  const auto square = R"(<rect width="5" height="5"/>)";
  // In turn: broken markup, nothing to see, a missing part beside a visible shape, no width and
  // height, a pivot with one number, and a tiled picture one pixel wider than the 2048 that was
  // accepted above.
  for (const auto& [attributes, body] : std::initializer_list<std::pair<const char*, const char*>>{
           {size, "<rect"},
           {size, ""},
           {size, R"(<rect width="5" height="5"/><use href="_missing.svg#a"/>)"},
           {R"(viewBox="0 0 9 9")", square},
           {R"(width="9" height="9" data-pivot="1")", square},
           {R"(width="2049" height="9" data-tile="1")", square}}) {
    Draw("bad", attributes, body);
    EXPECT_THAT([&] { Build(); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr("bad.svg")))
        << attributes << body;
  }
}

TEST(Packing, PlacesEveryBoxOnceWithoutOverlapAndWastesLittle) {
  std::vector<Box> boxes;
  int area = 0;
  for (int i = 0; i < 150; ++i) {
    // Sides run from 20 to 419 and are the same in each run: for i = 5 they are 20 + 485 % 400 =
    // 105 and 20 + 305 % 400 = 325.
    boxes.push_back({boxes.size(), 20 + i * 97 % 400, 20 + i * 61 % 400});
    area += boxes.back().width * boxes.back().height;
  }
  size_t placed = 0;
  int pageArea = 0;
  for (const PageLayout& page : Pack(boxes)) {
    EXPECT_LE(std::max(page.width, page.height), MAX_PAGE_SIDE);
    pageArea += page.width * page.height;
    placed += page.boxes.size();
    for (const Box& a : page.boxes) {
      EXPECT_TRUE(a.x + a.width <= page.width && a.y + a.height <= page.height);
      const auto overlaps = [&](const Box& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
      };
      // The box itself is among those counted, so 1 means that it meets no other.
      EXPECT_EQ(std::ranges::count_if(page.boxes, overlaps), 1);
    }
  }
  EXPECT_EQ(placed, boxes.size());
  // All pages together may take at most a quarter more than the boxes.
  EXPECT_LT(pageArea, area * 1.25);
}

}  // namespace
}  // namespace Chainkeep::Tools
