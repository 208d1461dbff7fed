/*
 * Checks what the renderer puts on screen by drawing small scenes off screen and reading single
 * pixels back. A test hands a paint function to Shoot, which stores it in a render pass under the
 * world's root and keeps the resulting picture in the fixture. At reads that last picture, so its
 * results change with the next shot. Captures are made between shots and drawn as sprites in a
 * later one.
 */
#include "platform/sdl/display.h"

#include <malloc.h>

#include "platform/graphics/capture.h"
#include "platform/graphics/drawable.h"
#include "platform/graphics/screen.h"
#include "platform/graphics/texture.h"
#include "platform/storage/file_layer.h"
#include "support/temp_dir.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

constexpr Color RED{1, 0, 0}, GREEN{0, 1, 0}, BLUE{0, 0, 1};

/// A picture from rows of the letters r, g and b, top row first. Any other letter is transparent.
Sprite::Data Picture(const std::vector<std::string>& rows) {
  // The first row sets the width, so no later row may be shorter.
  Bitmap bitmap(Pixels(rows[0].size(), rows.size()));
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      const size_t channel = std::string_view("rgb").find(rows[y][x]);
      if (channel < 3) bitmap.At(x, y)[static_cast<int>(channel)] = bitmap.At(x, y).a = 255;
    }
  }
  return {.texture = std::make_shared<Texture>(bitmap.size, bitmap), .size = bitmap.size};
}

/// Draws real pixels off screen, one to a canvas unit.
class DisplayTest : public WorldTest {
 protected:
  struct Painter : RenderPass {
    void Render(DrawList& list) const override { paint(list); }
    int DrawOrder() const override { return 0; }

    std::function<void(DrawList&)> paint;
  };

  // Sets the reference size each time, as At counts on it. The function stays in the painter after
  // the shot, so nothing may render it once the locals it refers to are gone.
  void Shoot(std::function<void(DrawList&)> paint) {
    Service<Screen>().Resize(Screen::REFERENCE_SIZE);
    painter.paint = std::move(paint);
    shot = display.Screenshot();
  }

  /// The colour of the pixel above and to the right of a canvas point, as one hexadecimal digit a channel.
  std::string At(int x, int y) const {
    // Canvas points count from the middle with y upwards, bitmap rows from the top: At(0, 0) reads
    // column 360, row 639, and At(0, 639) reads row 0.
    const Rgba pixel = shot.At(360 + x, 639 - y);
    // Adding 8 before dividing by 17 rounds to the nearest digit: 102 becomes 6 and 153 becomes 9.
    // Alpha is left out.
    return fmt::format("{:x}{:x}{:x}", (pixel.r + 8) / 17, (pixel.g + 8) / 17, (pixel.b + 8) / 17);
  }

  Display display;
  Painter& painter = root.AddChild("Painter").Add<Painter>();
  Bitmap shot;
};

TEST_F(DisplayTest, BlendsClipsAndRestoresItsState) {
  Shoot([](DrawList& list) {
    list.DrawRect(list.CanvasRect(), BLUE);
    {
      const auto saved = list.Save();
      list.Translate({100, 100, 0});
      list.Clip({{0, 0}, {50, 50}});
      list.Fade(0.4f);
      list.DrawRect(list.CanvasRect(), RED);
    }
    list.state.blend = EBlend::additive;
    // Lies outside the clip above, so it shows at full strength only if the end of the block
    // restored the earlier state.
    list.DrawRect({{-50, -50}, {10, 10}}, GREEN);
  });
  // Red at 0.4 over blue is 102 and 153, hence 609. This is the top left pixel of the clipped
  // square; the next two lie one step outside it.
  EXPECT_EQ(At(100, 149), "609");
  EXPECT_EQ(At(99, 149), "00f");
  EXPECT_EQ(At(100, 150), "00f");
  EXPECT_EQ(At(-45, -45), "0ff");
}

TEST_F(DisplayTest, SlicesTilesFillsAndTrims) {
  Sprite::Data framed = Picture({"rrrrrr", "rrrrrr", "ggbbgg", "ggbbgg", "gggggg", "gggggg"});
  // The border keeps a rim of 2 units unstretched, so height 98 is in the red top rim and height 1
  // in the green bottom one.
  framed.border = {2, 2, 2, 2};
  Sprite::Data trimmed = Picture({"r"});
  trimmed.trim = {{0.5f, 0.5f}, {0.5f, 0.5f}};
  Shoot([&](DrawList& list) {
    list.DrawSliced(Sprite(framed), {{0, 0}, {100, 100}});
    // An offset of a third of a three pixel tile moves the pattern right by one pixel, so the row
    // starts with blue, then red. Pixel 10 is past the end.
    list.DrawTiled(Sprite(Picture({"rgb"})), {{0, 200}, {10, 1}}, WHITE, {1 / 3.0f, 0});
    list.DrawFilled({}, {{-100, -100}, {100, 100}}, EFill::clockwise, 0.25f);
    // The trim puts the picture in the upper right quarter of its box. The fill leaves out (-110,
    // 70), which the picture covers, and the trim leaves out (-190, 90), which is high enough for
    // the fill.
    list.DrawFilled(Sprite(trimmed), {{-200, 0}, {100, 100}}, EFill::fromTop, 0.25f);
  });
  EXPECT_EQ(At(50, 98) + At(50, 50) + At(1, 50) + At(50, 1),
            "f00"
            "00f"
            "0f0"
            "0f0");
  EXPECT_EQ(At(0, 200) + At(1, 200) + At(9, 200) + At(10, 200),
            "00f"
            "f00"
            "00f"
            "000");
  EXPECT_EQ(At(-10, -10) + At(-10, -90) + At(-90, -10),
            "fff"
            "000"
            "000");
  EXPECT_EQ(At(-110, 90) + At(-110, 70) + At(-190, 90),
            "f00"
            "000"
            "000");
}

TEST_F(DisplayTest, ShapesThatJoinAnEarlierBatchShowAsIfDrawnInTurn) {
  const Sprite green(Picture({"g"}));
  Shoot([&](DrawList& list) {
    list.DrawRect({{0, 0}, {10, 10}}, RED);
    list.DrawSprite(green, {{5, 5}, {10, 10}});
    list.DrawRect({{100, 0}, {10, 10}}, BLUE);
    // Joining the rectangles before the green sprite would put this one beneath it. Half blue
    // gives 127 and 128, on either side of the step between digits 7 and 8, hence 078 over green.
    list.DrawRect({{10, 10}, {10, 10}}, BLUE.WithAlpha(0.5f));
    list.DrawSprite(green, {{200, 0}, {10, 10}});
    list.DrawRect({{205, 5}, {10, 10}}, RED);
  });
  EXPECT_EQ(At(2, 2) + At(7, 7) + At(12, 12) + At(17, 17), "f000f0078008");
  EXPECT_EQ(At(105, 5) + At(202, 2) + At(207, 7), "00f0f0f00");
}

TEST_F(DisplayTest, OnlyAnOpaqueBackdropSparesWhatIsBehindIt) {
  const auto behind = std::make_shared<Texture>(Pixels(1), std::filesystem::path("missing.png"));
  const auto shootThrough = [&](const std::string& pixel) {
    Shoot([&](DrawList& list) {
      list.DrawRect(list.CanvasRect(), GREEN);
      list.DrawTexture(behind, {{0, 0}, {9, 9}}, {}, WHITE);
      list.DrawSprite(Sprite(Picture({pixel})), list.CanvasRect());
    });
    return At(0, 0);
  };
  EXPECT_EQ(shootThrough("r"), "f00");
  // Set up only after the first shot: the red backdrop is to hide the missing picture without its
  // file being read, while the transparent one leaves it in view and so brings the error.
  const ExpectedError loaded("Cannot read the picture missing.png");
  EXPECT_EQ(shootThrough(" "), "0f0");
}

TEST_F(DisplayTest, APlainOpaqueBackdropIsClearedExactlyAsItWouldBeDrawn) {
  constexpr Color DUSK = Color::Hex(0x1c1029);
  // Two quads in its batch: drawn. One: cleared.
  const auto shootWithBackdrops = [&](int count) {
    Shoot([&](DrawList& list) {
      // The second rectangle paints the same opaque colour over the first, so the count changes
      // how the backdrop is made but not how it should look.
      for (int i = 0; i < count; ++i) list.DrawRect(list.CanvasRect(), DUSK);
      list.DrawSprite(Sprite(Picture({"r"})), {{-20, -20}, {40, 40}});
    });
    return shot.pixels;
  };
  const std::vector<Rgba> drawn = shootWithBackdrops(2);
  EXPECT_EQ(shootWithBackdrops(1), drawn);
  EXPECT_EQ(At(0, 0), "f00");
  EXPECT_EQ(At(100, 100), "212");
}

TEST_F(DisplayTest, ACaptureKeepsItsWayUpAndBlursAcrossEdges) {
  const Sprite still = Capture([](DrawList& list) { list.DrawRect({{0, 0}, {360, 640}}, RED); }, 0.5f);
  Shoot([&](DrawList& list) { list.DrawSprite(Blur(still, 40), list.CanvasRect()); });
  // Only the upper right quarter was red. A capture upside down would show red at (100, -100), a
  // mirrored one at (-100, 100).
  EXPECT_EQ(At(100, 100) + At(100, -100) + At(-100, 100),
            "f00"
            "000"
            "000");
  // Ten units from an edge, on either side of it, the red must be partial; a hundred units away
  // the blur no longer shows.
  for (const std::string& nearEdge : {At(-10, 100), At(100, -10), At(10, 100)}) {
    EXPECT_THAT(nearEdge, testing::MatchesRegex("[2-d]00"));
  }
}

TEST_F(DisplayTest, CoverageIsWhiteAsOpaqueAsEachByteSays) {
  // Rows of three bytes, which GL would pad to four unless told otherwise.
  const auto page = std::make_shared<Texture>(Pixels(3, 2), Texture::Coverage{{255, 0, 170, 0, 255, 0}});
  Shoot([&](DrawList& list) {
    list.DrawRect(list.CanvasRect(), BLUE);
    list.DrawTexture(page, {{0, 0}, {300, 200}}, {{0, 0}, {1, 1}}, RED);
  });
  // The first row of bytes is the top one. 170 of 255 leaves two thirds red over one third blue,
  // 170 and 85, hence a05.
  EXPECT_EQ(At(50, 150) + At(150, 150) + At(250, 150), "f0000fa05");
  EXPECT_EQ(At(50, 50) + At(150, 50) + At(250, 50), "00ff0000f");
}

TEST_F(DisplayTest, ACoverageKeepingItsRowsRevisionsSendsTheRowsChangedSinceItWasDrawn) {
  const auto page = std::make_shared<Texture>(
      Pixels(3, 4), Texture::Coverage{std::vector<uint8_t>(12), std::vector<int>(4)});
  auto& [values, rowRevisions] = std::get<Texture::Coverage>(page->source);
  const auto paint = [&](DrawList& list) {
    list.DrawRect(list.CanvasRect(), BLUE);
    list.DrawTexture(page, {{0, 0}, {300, 400}}, {{0, 0}, {1, 1}}, RED);
  };
  const auto firstColumn = [&] {
    std::string rows;
    for (int row = 0; row < 4; ++row) rows += At(50, 350 - 100 * row) + " ";
    return rows;
  };
  values[0] = 255;
  // A changed row takes the page's new revision; the other rows stay at 0.
  rowRevisions[0] = page->revision = 1;
  Shoot(paint);
  EXPECT_EQ(firstColumn(), "f00 00f 00f 00f ");

  // Rows 1 and 3 changed in two revisions, and row 2 between them is sent with them. Row 0 is not sent,
  // though its bytes changed: the proof that the page is not sent whole.
  values[3] = values[6] = values[9] = 255;
  values[0] = 0;
  rowRevisions[1] = 2;
  rowRevisions[3] = page->revision = 3;
  Shoot(paint);
  EXPECT_EQ(firstColumn(), "f00 f00 f00 f00 ");
}

TEST_F(DisplayTest, SpritesComeFromTheAtlasOrFromCheckedBytes) {
  const Sprite shadow = Sprite::Find("battle/shadow");
  EXPECT_EQ(shadow.Size(), Vec2(72, 28));
  Shoot([&](DrawList& list) {
    list.DrawRect(list.CanvasRect(), WHITE);
    list.DrawSprite(shadow, shadow.Bounds());
  });
  EXPECT_NE(At(0, 0), "fff");
  EXPECT_EQ(At(-35, 13), "fff");

  const TempDir dir;
  shot.SavePng(dir.Path() / "shot.png");
  const std::string png = ReadFile(dir.Path() / "shot.png");
  EXPECT_EQ(Sprite::Decode(png).Size(), Screen::REFERENCE_SIZE);
  // One less than the shot's 1280 rows: a picture over the limit gives an empty sprite, as do cut
  // off bytes and an empty name.
  EXPECT_FALSE(Sprite::Decode(png, 1279));
  EXPECT_FALSE(Sprite::Decode(png.substr(0, 100)));
  EXPECT_FALSE(Sprite::Find(""));
  const ExpectedError unknown("No sprite is named battle/nothing");
  EXPECT_FALSE(Sprite::Find("battle/nothing"));
}

TEST_F(DisplayTest, AFrameShowsAllItsPicturesThoughTheyOutgrowTheBudget) {
  // Three of 8 MiB each, while the renderer keeps 32: a frame's new pictures make room by dropping earlier
  // ones, never one that it draws, nor the capture that it is making.
  const auto plain = [](Rgba colour) {
    Bitmap bitmap(Pixels(2048, 1024));
    std::ranges::fill(bitmap.pixels, colour);
    return Sprite({.texture = std::make_shared<Texture>(bitmap.size, std::move(bitmap)), .size = {1, 1}});
  };
  const auto three = [&] {
    return std::vector{plain({255, 0, 0, 255}), plain({0, 255, 0, 255}), plain({0, 0, 255, 255})};
  };
  const auto paint = [](const std::vector<Sprite>& pictures) {
    return [&pictures](DrawList& list) {
      for (int i = 0; i < 3; ++i) list.DrawSprite(pictures[i], {{i * 100.0f, 0}, {50, 50}});
    };
  };
  const auto shown = [&] { return At(10, 10) + At(110, 10) + At(210, 10); };
  // All nine pictures stay alive to the end, so the renderer can lose them only by its budget: two
  // sets need 48 MiB.
  const std::vector<Sprite> first = three(), second = three(), third = three();
  Shoot(paint(first));
  EXPECT_EQ(shown(), "f000f000f");
  Shoot(paint(second));
  EXPECT_EQ(shown(), "f000f000f");
  const Sprite captured = Capture(paint(third));
  Shoot([&](DrawList& list) { list.DrawSprite(captured, list.CanvasRect()); });
  EXPECT_EQ(shown(), "f000f000f");
}

TEST_F(DisplayTest, ShotsOfAnyLengthAndSizeShowTheirOwnFrameWhole) {
  // Pictures between plain squares in a row, each one a change of texture and program, then fewer on a kept
  // target and vertex buffer, then a larger target.
  const std::array pictures{Picture({"r"}), Picture({"g"}), Picture({"b"})};
  const auto row = [&](int count) {
    return [&pictures, count](DrawList& list) {
      for (int i = 0; i < count; ++i) {
        list.DrawSprite(Sprite(pictures[i % 3]), {{i * 3.0f - 300, 0}, {3, 3}});
        list.DrawRect({{i * 3.0f - 300, 10}, {3, 3}}, i % 2 ? BLUE : GREEN);
      }
      list.DrawRect({{0, 0}, {3, 3}}, WHITE);
    };
  };
  // The middle pixel of square i in both rows. Square 71 starts at -87 and is read at -86; 71 % 3
  // is 2, so its picture is blue, and being odd its rectangle is blue too.
  const auto at = [&](int i) { return At(i * 3 - 299, 1) + At(i * 3 - 299, 11); };
  Shoot(row(2));
  EXPECT_EQ(at(1) + at(2), "0f000f000000");
  Shoot(row(200));
  EXPECT_EQ(at(0) + at(71) + at(136) + at(199) + At(1, 1),
            "f000f0"
            "00f00f"
            "0f00f0"
            "0f000f"
            "fff");
  Shoot(row(2));
  EXPECT_EQ(at(1) + at(2) + at(199), "0f000f000000000000");

  // Shoot would set the reference size again, so this shot is taken without it.
  Service<Screen>().Resize({800, 1400});
  painter.paint = [](DrawList& list) { list.DrawRect(list.CanvasRect(), RED); };
  const Bitmap& larger = display.Screenshot();
  EXPECT_EQ(larger.size, Pixels(800, 1400));
  EXPECT_TRUE(std::ranges::all_of(larger.pixels, [](Rgba pixel) { return pixel == Rgba(255, 0, 0, 255); }));
}

TEST_F(DisplayTest, APictureUnderABlurIsGivenBackOnceDropped) {
  // A blur draws to three targets before the frame's own. The driver keeps each target's scene, and its hold
  // on the pictures that it drew, until it draws another with it: one begun while the last still rasterised
  // would hold the picture under the blur long after it was dropped.
  const auto heap = [] {
    // Large blocks can be mapped apart from the heap and are then counted in hblkhd alone, so both
    // counts are needed.
    const struct mallinfo2 counts = mallinfo2();
    return static_cast<double>(counts.uordblks + counts.hblkhd) / (1 << 20);
  };
  const auto plain = [](DrawList& list) { list.DrawRect(list.CanvasRect(), BLUE); };
  // A first shot makes what the renderer keeps for good, so that it counts in the baseline and not
  // as memory still held.
  Shoot(plain);
  const double before = heap();
  {
    Bitmap bitmap(Pixels(2048, 1024));
    std::ranges::fill(bitmap.pixels, Rgba(255, 0, 0, 255));
    const Sprite large(
        {.texture = std::make_shared<Texture>(bitmap.size, std::move(bitmap)), .size = {1, 1}});
    const Sprite still = Capture([&](DrawList& list) { list.DrawSprite(large, list.CanvasRect()); }, 0.5f);
    for (int frame = 1; frame <= 5; ++frame) {
      const Sprite blurred = Blur(still, static_cast<float>(frame));
      Shoot([&](DrawList& list) {
        list.DrawSprite(large, list.CanvasRect());
        list.DrawSprite(blurred, {{0, 0}, {360, 640}});
      });
      EXPECT_EQ(At(-100, -100), "f00");
    }
  }
  // Replaces the painter's function, whose references ended with the block, and draws further
  // scenes so that the driver can let go of the earlier ones.
  for (int frame = 0; frame < 3; ++frame) Shoot(plain);
  EXPECT_LT(heap() - before, 4) << "MiB still held of the 8 that the picture took";
}

}  // namespace
}  // namespace Chainkeep
