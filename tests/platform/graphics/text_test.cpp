/*
 * Checks text from bytes to quads: UTF-8 decoding, markup, line breaking, shrinking to a box,
 * pixel alignment and the font's glyph pages. Line breaks are read back from letter positions
 * rather than from the layout's own bookkeeping, and the later tests look at vertices and glyph
 * pages.
 */
#include "platform/graphics/text.h"

#include "platform/core/world.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text_layout.h"
#include "platform/graphics/utf8.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;
using TextTest = WorldTest;

/// The lines into which a text of size 10 breaks, without their blanks.
std::vector<std::string> Lines(std::string_view text, float width) {
  // Negating the height makes the map's ascending order run from the top line to the bottom one.
  std::map<float, std::u32string> byDepth;
  for (const Letter& letter : TextLayout(text, {.size = 10}, {width, 0}).letters) {
    byDepth[-letter.position.y] += letter.code;
  }
  std::vector<std::string> lines;
  lines.reserve(byDepth.size());
  for (const auto& [depth, line] : byDepth) lines.push_back(EncodeUtf8(line));
  return lines;
}

TEST_F(TextTest, WrapsByTheRulesOfBothLanguages) {
  EXPECT_THAT(Lines("chain the cards\nnow", 60), ElementsAre("chainthe", "cards", "now"));
  // A full-width letter is as wide as the text size, so three fit into 31 and six into 61.
  EXPECT_THAT(Lines("あいうえお", 31), ElementsAre("あいう", "えお"));
  // A full stop may not begin a line, so it takes the letter before it along, though three letters
  // would have fitted.
  EXPECT_THAT(Lines("あいう。え", 31), ElementsAre("あい", "う。え"));
  // A run of katakana is kept whole, even if that leaves room on the line before.
  EXPECT_THAT(Lines("あいカード", 31), ElementsAre("あい", "カード"));
  EXPECT_THAT(Lines("あいちょう", 31), ElementsAre("あい", "ちょう"));
  EXPECT_THAT(Lines("敵の砦のダメージ", 61), ElementsAre("敵の砦の", "ダメージ"));
  EXPECT_THAT(Lines("のファイターたち", 61), ElementsAre("のファイター", "たち"));
  EXPECT_THAT(Lines("デッキのクラブ1枚ごとに、味方", 101), ElementsAre("デッキのクラブ", "1枚ごとに、味方"));
  EXPECT_THAT(Lines("cards 1 to 5 gain", 70), ElementsAre("cards1to5", "gain"));
  // With room for not even one letter, each line still takes one, so the layout makes progress.
  EXPECT_THAT(Lines("WWW", 1), ElementsAre("W", "W", "W"));
}

TEST_F(TextTest, TagsNestAndAnythingElseShowsAsWritten) {
  const auto letters =
      ParseMarkup("<color=#ff0000>a<size=50%>b<color=blue>c</color>d</size></color>e", {.size = 20});
  std::vector<std::pair<float, Color>> looks;
  looks.reserve(letters.size());
  for (const Letter& letter : letters) looks.emplace_back(letter.size, letter.color);
  const Color red{1, 0, 0}, blue{0, 0, 1};
  // Half of 20 is 10, and each closing tag brings back the look from before its opening tag, down
  // to plain white at size 20 for the last letter.
  EXPECT_EQ(looks, (decltype(looks){{20, red}, {10, red}, {10, blue}, {10, red}, {20, WHITE}}));

  for (const char* text : {"1 < 2 > 0", "<size=99999>", "<color=#12>", "<size=", "<>"}) {
    EXPECT_EQ(Text(text).PlainString(), text);
  }
  // This tag is well formed and would be obeyed, if the style did not ask for literal text.
  EXPECT_EQ(Text("<size=90>Bob", {.literal = true}).PlainString(), "<size=90>Bob");
}

TEST_F(TextTest, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé鎖😀")), "aé鎖😀");
  // Each malformed byte gives one replacement: two for the overlong form, three for the surrogate
  // and two for the sequence that is cut short.
  EXPECT_EQ(DecodeUtf8("\xc0\x80-\xed\xa0\x80-\xe3\x81"), U"\ufffd\ufffd-\ufffd\ufffd\ufffd-\ufffd\ufffd");
}

TEST_F(TextTest, ShrinksToItsBoxButNoFurtherThanItsLeastSize) {
  Text text("Offerings", {.size = 40, .minSize = 20});
  const Vec2 full = text.Measure();
  EXPECT_EQ(TextLayout(text.String(), text.Style(), full).scale, 1);
  // The least size is half the full one, so a box of 0.6 can be met by shrinking and one of 0.4
  // cannot.
  EXPECT_TRUE(text.Fits(full * 0.6f));
  EXPECT_FALSE(text.Fits(full * 0.4f));
  EXPECT_FALSE(TextLayout(text.String(), text.Style(), {full.x * 0.7f, 500}).cutsWord);

  text.SetString("Hi");
  // The shorter string must be measured afresh. The answer for the earlier one would still be no.
  EXPECT_TRUE(text.Fits(full * 0.4f + Vec2(0, 10)));
}

TEST_F(TextTest, UnscaledGlyphsLandOnWholePixels) {
  DrawList list;
  // An offset with fractions, so that glyphs would fall between pixels if drawing did not round.
  list.Translate({10.3f, -7.7f, 0});
  Text("Crisp 鎖", {.outlineWidth = 3}).Draw(list, {});
  // Six visible glyphs, each drawn once for the outline and once for the fill, with six vertices a
  // quad. The blank adds none.
  ASSERT_EQ(list.Vertices().size(), 6u * 2 * 6);
  for (const auto& vertex : list.Vertices()) {
    const Vec2 pixel = (vertex.position - list.CanvasRect().min) * list.PixelsPerUnit();
    EXPECT_LT(glm::distance(pixel, glm::round(pixel)), 0.01f);
  }
}

TEST_F(TextTest, AFullPageGivesWayToOneThatTheGlyphsStillShownAreRenderedOnto) {
  // A text whose glyphs lay on two pages would switch textures between them, glyph by glyph.
  Font& font = Service<Font>();
  const Font::Glyph first = font.Render(U'鎖', 40, 0);
  Font::Glyph last = first;
  // Ever larger glyphs use up the page until one lands on another. The bound on the size ends the
  // loop even if that does not happen, and the assertion then reports it.
  for (int size = 100; size < 1000 && last.page == first.page; ++size) last = font.Render(U'鎖', size, 0);
  ASSERT_NE(last.page, first.page);
  // Asking again for the first glyph must give a copy on the new page, not the one remembered from
  // the old page.
  EXPECT_EQ(font.Render(U'鎖', 40, 0).page, last.page);
}

}  // namespace
}  // namespace Chainkeep
