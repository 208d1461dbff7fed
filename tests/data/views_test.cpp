/*
 * Builds single widgets under the test world's root, drives them through their own methods or
 * pointer handlers, and reads the result back from the node tree. Where a widget animates or
 * updates with the frames, the test steps the world before it looks. The expected values are what
 * a player would see: active icons, label texts, scales and positions.
 */
#include "data/popups/dialog_widgets.h"
#include "data/popups/pop_up_controller.h"
#include "data/relic_views/relic_list_info_scene_manager.h"
#include "data/relic_views/relic_views_layout.h"
#include "data/relics/relic_database.h"
#include "support/world_test.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

using enum ERelicKind;
using testing::ElementsAre;
using Views = WorldTest;

// Lists the active icons in tree order. Hidden ones are skipped, so an icon that a view keeps but
// no longer shows doesn't count.
std::vector<ERelicKind> KindsShown(Node& node) {
  std::vector<ERelicKind> kinds;
  for (const RelicIconView* icon : node.GetAllInChildren<RelicIconView>()) {
    if (icon->GetNode().IsActive()) kinds.push_back(icon->Kind());
  }
  return kinds;
}

std::string LevelShown(Node& node) { return node.Find("Level")->Require<Label>().GetText(); }

TEST_F(Views, TheRelicBarCountsCopiesAndForgetsItsListenersWhenSetAgain) {
  RelicListView& bar = AddRelicList(root, 64);
  bar.Set(std::array{clubAttackUp, heartHpUp, clubAttackUp});
  EXPECT_THAT(KindsShown(root), ElementsAre(clubAttackUp, heartHpUp));
  // "Level" is looked up from the root and yields the first icon's label: two clubAttackUp copies
  // share one icon at level 2.
  EXPECT_EQ(LevelShown(root), "Lv.2");

  std::vector<ERelicKind> tapped;
  bar.SubscribeOnClickIcon([&](const RelicLevelIconView& icon) { tapped.push_back(icon.Kind()); });
  auto& first = *root.GetInChildren<RelicLevelIconView>();
  first.OnPointerClick({});
  // The icon behind `first` outlives this call and can be clicked again, but its subscription is
  // gone, so `tapped` keeps its single entry.
  bar.Set(std::array{spadeHpUp});
  first.OnPointerClick({});
  EXPECT_THAT(tapped, ElementsAre(clubAttackUp));
  EXPECT_THAT(KindsShown(root), ElementsAre(spadeHpUp));
  EXPECT_EQ(LevelShown(root), "Lv.1");
}

TEST_F(Views, RelicsThatActTogetherPulseInTurnAndOnceEach) {
  RelicListView& bar = AddRelicList(root, 64);
  bar.Set(std::array{clubAttackUp, heartHpUp});
  int pulses = 0;
  // The bar asks for the speed once per pulse, which makes this callback a pulse counter; the
  // comma expression counts and then answers 1. The five Play calls come to two pulses: repeats of
  // clubAttackUp merge, and spadeHpUp is not on the bar.
  bar.speedScale = [&] { return ++pulses, 1; };
  for (const ERelicKind kind : {clubAttackUp, clubAttackUp, spadeHpUp, heartHpUp, clubAttackUp})
    bar.Play(kind);
  Step(5);
  EXPECT_GT(bar.GetNode().Child(0).LocalScale().x, 1);
  // After 5 steps the first icon is enlarged and the second still waits its turn; 30 steps later
  // the second is back at scale 1.
  EXPECT_EQ(bar.GetNode().Child(1).LocalScale().x, 1);
  Step(30);
  EXPECT_EQ(pulses, 2);
  EXPECT_EQ(bar.GetNode().Child(1).LocalScale().x, 1);
}

TEST_F(Views, ARelicCardShowsTheLevelItLeadsTo) {
  RelicInformationView& card = AddRelicCardPanel(root);
  card.Set(clubAttackUp, 0);
  EXPECT_EQ(LevelShown(root), "Lv.1");
  card.Set(clubAttackUp, 2);
  // The second argument is the level already owned: 0 shows just the level to be gained, 2 shows
  // the step from 2 to 3.
  EXPECT_EQ(LevelShown(root), "Lv.2→Lv.3");
}

TEST_F(Views, ADungeonsRelicsAreShownAsMajorsInTableOrder) {
  // Sorting clubAttackUp before all other relics proves that the table decides the order, since it
  // is passed last below. The minor and major spadeHpUp share one icon, and Clear has removed the
  // heart.
  for (RelicData& relic : RelicDatabase::Instance().relics)
    relic.sortIndex = relic.kind == clubAttackUp ? 0 : 1;
  AppearingRelicViewManager& row = AddAppearingRelics(root, 400);
  row.Set(std::array{heartHpUp});
  row.Clear();
  row.Set(std::array{spadeHpUpMinor, spadeHpUp, clubAttackUp});
  Step();
  EXPECT_THAT(KindsShown(root), ElementsAre(clubAttackUp, spadeHpUp));
}

TEST_F(Views, TheRelicListExplainsTowardsTheMiddleUntilTappedAgain) {
  Node& scene = root.Instantiate("Scene", BuildRelicListInfoScene);
  scene.GetInChildren<RelicListInfoSceneManager>()->Enter(std::array{clubAttackUp, heartHpUp});
  Step(20);
  auto& panel = *scene.GetInChildren<RelicListInfoPanel>();
  const Node& explanation = scene.GetInChildren<RelicExplanationView>()->GetNode();
  panel.OnPointerClick({});
  EXPECT_TRUE(explanation.IsActive());
  // Lengths are distances from the world's origin, so the explanation lies 250 units nearer to the
  // middle than the tapped panel.
  EXPECT_NEAR(glm::length(explanation.WorldPosition()), glm::length(panel.GetNode().WorldPosition()) - 250,
              0.1);
  panel.OnPointerClick({});
  EXPECT_FALSE(explanation.IsActive());
}

TEST_F(Views, APopUpIgnoresOrdersWhileItMoves) {
  Node& node = AddNode(root, "PopUp").Hidden();
  auto& popUp = node.Add<PopUpController>(node.AddChild("Window"));
  popUp.Show();
  // Show is still moving, so this Hide is dropped and the window ends up open. Below, the roles
  // are swapped: Hide is under way and the Show after it is dropped.
  popUp.Hide();
  Step(15);
  EXPECT_TRUE(popUp.IsShowing());
  popUp.Hide();
  popUp.Show();
  Step(15);
  EXPECT_FALSE(node.IsActive());
}

TEST_F(Views, TheDigitWheelSnapsToTheDigitItReports) {
  const auto wheel = AddScrollList(AddNode(root, "Frame").Size(100, 100), "Wheel", 0, 0);
  // Ten digits in 1000 units make 100 each, and the 100-unit frame leaves 900 to scroll. Position
  // 1 is the top, so 0.3 lies at 0.7 * 900 = 630 and snaps to digit 6 at offset 600; 0.5 lies at
  // 450, halfway, and gives 4.
  AddNode(wheel->Content(), "Digits").Height(1000);
  auto& picker = *wheel.With<NumberPicker>();
  Step();
  for (const auto& [position, digit] : {std::pair{1.0f, 0}, {0.0f, 9}, {0.3f, 6}, {0.5f, 4}}) {
    wheel->SetNormalizedPosition(position);
    picker.OnEndDrag({});
    EXPECT_EQ(picker.Num(), digit);
    EXPECT_NEAR(wheel->Offset(), digit * 100, 0.01);
  }
}

TEST_F(Views, ABarsLabelFollowsItsAmountAndMaximum) {
  const auto bar = AddFillBar(root, "Bar");
  const Label& label = AddLabel(bar, "Text");
  label.GetNode().Add<ProgressorDenomSuffix>();
  bar->SetValue(7, 10);
  Step();
  EXPECT_EQ(label.GetText(), "7/10");
}

TEST(Background, TilesKeepTheirSizeOnAnyScreen) {
  // The argument is width over height. In both cases x / (y * aspect) is about 0.931, which keeps
  // the tiles' proportions: 6.9828 / (10 * 0.75) and 5.2371 / (12.1875 * 0.4615).
  EXPECT_NEAR(glm::distance(StandardUIBGView::Tiling(0.75f), Vec2(6.982759f, 10)), 0, 1e-4);
  EXPECT_NEAR(glm::distance(StandardUIBGView::Tiling(9 / 19.5f), Vec2(5.237069f, 12.1875f)), 0, 1e-4);
}

}  // namespace
}  // namespace Chainkeep
