/*
 * Checks small framework helpers separately: singletons, translated texts, easing curves, pools,
 * array views, fractions, trees, stored dates and the debug console. Each test gets a new fixture
 * and builds the objects it needs under its root. Removing a surplus singleton and ageing console
 * lines take effect as the world steps, so those tests call Step before they look.
 */
#include "framework/animation/easing.h"
#include "framework/collections/array_ex.h"
#include "framework/collections/collection_helpers.h"
#include "framework/collections/tree_container.h"
#include "framework/core/config.h"
#include "framework/core/message_database.h"
#include "framework/core/save_utils.h"
#include "framework/core/singleton.h"
#include "framework/debug/debug_console.h"
#include "framework/debug/debug_log.h"
#include "framework/pools/object_pool.h"
#include "framework/pools/scene_object_pool.h"
#include "framework/values/fraction.h"
#include "framework/values/tuple.h"
#include "platform/ui/label.h"
#include "support/world_test.h"

namespace Chainkeep::Tova {
namespace {

using testing::ElementsAre;
using HelpersTest = WorldTest;

// Copies a view into a vector, so that matchers can compare its elements.
template <class Range>
auto ToVector(Range range) {
  return std::vector(range.begin(), range.end());
}

// Notes whether doAwake ran, which must not happen for a surplus instance.
struct Manager : SingletonComponent<Manager> {
  void doAwake() override { woke = true; }
  bool woke = false;
};

TEST_F(HelpersTest, ASecondSingletonRemovesItselfAndADestroyedOneIsGone) {
  auto& first = root.AddChild("First").Add<Manager>();
  // Held by a Handle because the component is gone after the next step, when a plain reference
  // would dangle.
  const Handle<Manager> second = root.AddChild("Second").Add<Manager>();
  EXPECT_FALSE(second->woke);
  Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(&Manager::Instance(), &first);
  first.GetNode().Destroy();
  Step();
  EXPECT_THROW(Manager::Instance(), std::logic_error);
}

TEST_F(HelpersTest, TheTextPassSkipsLiteralLabels) {
  auto& texts = world.Provide(std::make_shared<MessageDatabase>());
  texts.translateTexts = {{"hello", "やあ", "Hi"}};
  texts.Init(nullptr);
  auto& caption = root.AddChild("Caption").Add<Label>("$$hello");
  // Looks like a key but has no row in the table, so the pass must leave it exactly as it stands.
  auto& name = root.AddChild("Name").Add<Label>("$$unknown");
  name.SetLiteral(true);
  Config::ChangeLanguage(ELanguage::japanese);
  texts.ApplyAllUIText();
  EXPECT_EQ(caption.GetText(), "やあ");
  EXPECT_EQ(name.GetText(), "$$unknown");
}

TEST_F(HelpersTest, ScenesKeepTheirTagsWhileAFreshObjectFillsThem) {
  struct Sevens final : ITagProcessor {
    std::string Process(std::string text) override {
      std::ranges::replace(text, '#', '7');
      return text;
    }
  } sevens;
  auto& texts = world.Provide(std::make_shared<MessageDatabase>());
  // The cells are key, Japanese and English. A later row replaces an earlier one with the same key
  // as a whole, so its empty Japanese cell wins over the filled one. A row that ends after its key
  // reads as empty text, not as an unknown key.
  const std::vector<std::vector<std::string>> rows{
      {"score", "得点 #", "Score #"}, {"score", "", "Points #"}, {"lone"}};
  texts.RegisterData(rows);
  texts.Init(&sevens);
  Config::ChangeLanguage(ELanguage::english);
  EXPECT_EQ(texts.GetText("score"), "Points 7");
  EXPECT_EQ(texts.GetTextRaw("score"), "Points #");

  auto& scene = root.AddChild("Scene").Add<Label>("$$score");
  Node& popup = root.AddChild("Popup");
  // Without an argument the pass writes raw texts with their tags; given a node, it also runs the
  // tag processor on the labels below it. The scene label lies outside the popup and so keeps its
  // #.
  texts.ApplyAllUIText();
  auto& fresh = popup.AddChild("Caption").Add<Label>("$$score");
  texts.ApplyAllUIText(popup);
  EXPECT_EQ(scene.GetText(), "Points #");
  EXPECT_EQ(fresh.GetText(), "Points 7");

  Config::ChangeLanguage(ELanguage::japanese);
  EXPECT_EQ(texts.GetText("score"), "");  // An empty cell, never the other language.
  EXPECT_EQ(texts.GetText("lone"), "");
  EXPECT_THROW(texts.GetText("missing"), std::out_of_range);
}

TEST_F(HelpersTest, CurvesKeepTheirShapes) {
  // These are not the plain cubics, which would give 0.875 and 0.125 at 0.5. The EaseInOut value
  // matches 3t^2 - 2t^3: 0.1875 - 0.03125 = 0.15625.
  EXPECT_NEAR(Easing::EaseOutCubic(0.5f), 0.9223f, 1e-4);
  EXPECT_NEAR(Easing::EaseInCubic(0.5f), 0.0528f, 1e-4);
  EXPECT_EQ(Easing::EaseInOut(0.25f), 0.15625f);
  EXPECT_EQ(Easing::ElasticOut(-0.5f), 1);
  const ExpectedError error("illegal ECurve");
  // An undefined curve type reports the error and falls back to the input, a straight line.
  EXPECT_EQ(Easing::Evaluate(static_cast<Easing::EType>(9), 0.25f), 0.25f);
}

TEST_F(HelpersTest, PoolsReuseFreeCopiesAndNeverGrowByThemselves) {
  auto& typed =
      root.AddChild("Typed").Add<ObjectPool<Component>>([](Node& node) { node.Add<Component>(); }, 2);
  typed.CreatePool();
  typed.Birth();
  Component* second = typed.Birth();
  // With both copies in use Birth returns null instead of making a third, so callers have to check
  // the result.
  EXPECT_EQ(typed.Birth(), nullptr);
  typed.Kill(*second);
  EXPECT_EQ(typed.Birth(), second);

  auto& plain = root.AddChild("Plain").Add<SceneObjectPool>([](Node&) {}, 2, "Card");
  plain.CreatePool();
  // Creating the pool again must add no copies: the child count below is still 2.
  plain.CreatePool();
  Node* last = plain.BirthFromBack();
  EXPECT_EQ(last->Name(), "Card1");
  // KillAll must reach a copy that has moved to another parent, bring it back under the pool and
  // deactivate it.
  last->SetParent(root);
  plain.KillAll();
  EXPECT_EQ(plain.GetNode().ChildCount(), 2);
  EXPECT_FALSE(last->IsActive());
}

TEST_F(HelpersTest, ArrayViewsReadAndWriteInPlace) {
  std::vector<std::vector<int>> grid{{1, 2, 3}, {4, 5, 6}};
  // Writing through the view changes the grid itself: column 1, row 1 turns the 5 into 0, as both
  // later views show.
  ArrayEx::Cols(grid, 1)[1] = 0;
  EXPECT_THAT(ToVector(ArrayEx::Flatten(grid, SquareDirection::Column)), ElementsAre(1, 4, 2, 0, 3, 6));
  EXPECT_THAT(ToVector(ArrayEx::Rows(grid)[1]), ElementsAre(4, 0, 6));
  EXPECT_THROW(ArrayEx::Rows(grid, 2), std::out_of_range);
  EXPECT_EQ(CollectionExtension::GetMaxLessIndex(std::array{1, 3, 3, 5}, 3), 3);
  EXPECT_THAT(ToVector(*PrintExtension::PrintAll(&grid[0])), ElementsAre(1, 2, 3));
}

TEST_F(HelpersTest, FractionsStayInLowestTerms) {
  EXPECT_EQ(Fraction(6, -8).ToString(), "-3/4");
  EXPECT_EQ(Fraction(1, 2) + Fraction(1, 3), Fraction(5, 6));
  EXPECT_EQ(Fraction(1, 2) - Fraction(1, 2), 0);
  // Dividing by zero throws nothing; the result carries the mark and has to be asked for it.
  EXPECT_TRUE((Fraction(1, 2) / 0).IsZeroDivide());
}

TEST_F(HelpersTest, RemovingFromATreeTakesTheSubtreeAlong) {
  TreeContainer<char> tree('r');
  // Add returns the new child, so z hangs below x, at depth 2 counted from the root at 0.
  EXPECT_EQ(tree.Add('x').Add('z').GetDepth(), 2);
  tree.Add('y');
  tree.Remove('x');
  EXPECT_EQ(tree.CountAllChildren(), 1);
  EXPECT_FALSE(tree.Contains('z'));
}

TEST_F(HelpersTest, ADateSurvivesThePreferences) {
  using namespace std::chrono;
  const local_seconds date = local_days(2021y / 8 / 7) + 2h + 3min + 4s;
  // Nothing is stored yet, so the given default comes back. After SetDate the default no longer
  // counts.
  EXPECT_EQ(SaveUtils::GetDate("when", date), date);
  SaveUtils::SetDate("when", date);
  EXPECT_EQ(SaveUtils::GetDate("when", {}), date);
}

TEST_F(HelpersTest, AConsoleLineShowsForItsLifeAndRewritingMovesItToTheEnd) {
  Config::Init(true);
  auto& console = root.AddChild("Console").Add<DebugConsole>();
  console.Write("a");
  console.Write("b", 2);
  // Writing the same text again replaces its line and its life, now 1, and puts it behind b. It
  // still shows after one step and is gone after the second, while b with 2 remains.
  console.Write("a", 1);
  Step();
  EXPECT_EQ(console.GetText(), "b\na\n");
  Step();
  EXPECT_EQ(console.GetText(), "b\n");
}

}  // namespace
}  // namespace Chainkeep::Tova
