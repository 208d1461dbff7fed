#include "platform/graphics/draw_list.h"

#include "platform/graphics/texture.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using DrawListTest = WorldTest;

/// Each batch as its picture's letter and the left edges of its squares, in the order that they are drawn.
std::vector<std::string> Batches(const DrawList& list, const std::map<const Texture*, char>& names) {
  std::vector<std::string> batches;
  for (const DrawList::Batch& batch : list.Batches()) {
    std::string line(1, batch.texture ? names.at(batch.texture.get()) : '-');
    for (int i = batch.first; i < batch.first + batch.count; i += 6) {
      line += fmt::format(" {}", list.Vertices()[i].position.x);
    }
    batches.push_back(line);
  }
  return batches;
}

TEST_F(DrawListTest, AShapeJoinsAnEarlierBatchOfItsPictureOnlyWhereNothingSinceLiesNearIt) {
  const auto a = std::make_shared<Texture>(Pixels(1), Bitmap(Pixels(1)));
  const auto b = std::make_shared<Texture>(Pixels(1), Bitmap(Pixels(1)));
  const std::map<const Texture*, char> names{{a.get(), 'a'}, {b.get(), 'b'}};
  struct Square {
    std::shared_ptr<Texture> texture;
    float x;
    float alpha = 1;
    bool isClipped = false;
  };
  const struct {
    std::vector<Square> squares;
    std::vector<std::string> batches;
  } cases[] = {
      // Squares are 10 wide: apart, beside one another, over one another.
      {{{a, 0}, {b, 20}, {a, 40}, {b, 60}}, {"a 0 40", "b 20 60"}},
      {{{a, 0}, {b, 5}, {a, 10}}, {"a 0", "b 5", "a 10"}},
      {{{a, 0}, {b, 10}, {a, 20}}, {"a 0", "b 10", "a 20"}},
      {{{a, 0}, {b, 10.4f}, {a, 20.8f}}, {"a 0", "b 10.4", "a 20.8"}},
      {{{a, 0}, {b, 10.6f}, {a, 21.2f}}, {"a 0 21.2", "b 10.6"}},
      // Whatever lies between, in any batch since, holds it back; what is far apart, though in one batch,
      // not.
      {{{a, 0}, {b, 40}, {nullptr, 20}, {a, 45}}, {"a 0", "b 40", "- 20", "a 45"}},
      {{{a, 0}, {b, 20}, {b, 100}, {a, 60}}, {"a 0 60", "b 20 100"}},
      {{{a, 0}, {nullptr, 20}, {b, 40}, {nullptr, 60}, {a, 80}}, {"a 0 80", "- 20 60", "b 40"}},
      // A square that moved forward is still behind what covers it later.
      {{{a, 0}, {b, 5}, {a, 40}, {b, 35}}, {"a 0 40", "b 5 35"}},
      // Another clip is another batch, and a translucent square does not make an opaque batch blend.
      {{{a, 0}, {b, 20}, {a, 40, 1, true}}, {"a 0", "b 20", "a 40"}},
      {{{a, 0}, {b, 20}, {a, 40, 0.5f}}, {"a 0", "b 20", "a 40"}},
      {{{a, 0, 0.5f}, {b, 20}, {a, 40}}, {"a 0 40", "b 20"}},
  };
  for (const auto& [squares, batches] : cases) {
    DrawList list;
    for (const Square& square : squares) {
      const auto saved = list.Save();
      if (square.isClipped) list.Clip({{-100, -100}, {500, 500}});
      list.DrawTexture(square.texture, {{square.x, 0}, {10, 10}}, {}, WHITE.WithAlpha(square.alpha));
    }
    EXPECT_EQ(Batches(list, names), batches);
  }
}

TEST_F(DrawListTest, NothingPassesWhatHidesEarlierShapes) {
  const auto a = std::make_shared<Texture>(Pixels(1), Bitmap(Pixels(1)));
  DrawList list;
  list.DrawTexture(a, {{0, 0}, {10, 10}}, {}, WHITE);
  list.HideEarlier();
  list.DrawTexture(a, {{40, 0}, {10, 10}}, {}, WHITE);
  EXPECT_EQ(Batches(list, {{a.get(), 'a'}}), (std::vector<std::string>{"a 0", "-", "a 40"}));

  // Read halfway, the list goes on in the same order.
  list.DrawTexture(nullptr, {{80, 0}, {10, 10}}, {}, WHITE);
  list.DrawTexture(a, {{60, 0}, {10, 10}}, {}, WHITE);
  ASSERT_EQ(list.Batches().size(), 3u);
  list.DrawTexture(nullptr, {{100, 0}, {10, 10}}, {}, WHITE);
  EXPECT_EQ(Batches(list, {{a.get(), 'a'}}), (std::vector<std::string>{"a 0", "- 80 100", "a 40 60"}));
}

TEST_F(DrawListTest, AnOpaquePictureLeavesOutOnlyWhatLiesWhollyUnderIt) {
  const auto a = std::make_shared<Texture>(Pixels(1), Bitmap(Pixels(1)));
  // The canvas reaches x = 360, at 0.75 pixels a unit. Squares 10 wide are drawn at these left edges, then a
  // picture's rectangle from y -50 to 50 is said to be opaque, then one more square at 30.
  constexpr std::array BEFORE{10.0f, 95.0f, 355.0f};
  const struct {
    float left, right;
    std::function<void(DrawList&)> state;
    std::vector<float> shown;
  } cases[] = {
      {0, 100, {}, {30, 95, 355}},
      // Beyond the canvas nothing shows anyway; short of its edge, the part outside still shows.
      {0, 400, {}, {30}},
      {0, 350, {}, {30, 355}},
      // A pixel in from its edges, so that rounding never leaves out what shows at an edge.
      {10, 20, {}, {10, 30, 95, 355}},
      {8, 22, {}, {30, 95, 355}},
      // Only what shows of it, undimmed, upright and painted over what lies under it.
      {0, 100, [](DrawList& list) { list.Clip({{-360, -640}, {375, 1280}}); }, {10, 30, 95, 355}},
      {0, 100, [](DrawList& list) { list.Fade(0.99f); }, {10, 30, 95, 355}},
      {0, 100, [](DrawList& list) { list.state.blend = EBlend::additive; }, {10, 30, 95, 355}},
      {0, 100, [](DrawList& list) { list.Rotate(1); }, {10, 30, 95, 355}},
  };
  for (const auto& [left, right, state, shown] : cases) {
    DrawList list;
    for (const float x : BEFORE) list.DrawTexture(a, {{x, 0}, {10, 10}}, {}, WHITE);
    {
      const auto saved = list.Save();
      if (state) state(list);
      list.HideEarlier({{left, -50}, {right - left, 100}});
    }
    list.DrawTexture(a, {{30, 0}, {10, 10}}, {}, WHITE);

    std::vector<float> drawn;
    for (size_t first = 0; first < list.Vertices().size(); first += 6) {
      const auto square = std::span(list.Vertices()).subspan(first, 6);
      const auto [low, high] = std::ranges::minmax(square, {}, [](const auto& v) { return v.position.x; });
      if (high.position.x > low.position.x) drawn.push_back(low.position.x);
    }
    std::ranges::sort(drawn);
    EXPECT_EQ(drawn, shown) << left << " to " << right;
  }
}

}  // namespace
}  // namespace Chainkeep
