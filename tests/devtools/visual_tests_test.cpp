/*
 * Opens the visual test scenes and works them by key presses, button taps and direct calls, then
 * checks the nodes and text that result. The two scene tests go through the fixture's loader,
 * while the two overlay tests build a debug view on a bare node and need no scene.
 */
#include "data/fighters/fighter_database.h"
#include "devtools/driver/driver.h"
#include "devtools/visual_tests/battle_debug_views.h"
#include "devtools/visual_tests/unit_battle_test_scene_manager.h"
#include "devtools/visual_tests/visual_test_scenes.h"
#include "platform/core/scenes.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/input.h"
#include "support/world_test.h"

namespace Chainkeep {
namespace {

class VisualTestScenes : public WorldTest {
 protected:
  Node& Open(const std::string& name) {
    RegisterVisualTestScenes(Service<Scenes>());
    Node& scene = Service<Scenes>().Load(name);
    // Gives the scene time to set itself up before a test looks for its nodes or presses keys.
    world.Run(1);
    return scene;
  }

  // The driver advances the world through the fixture's own step, so its waits and the tests'
  // explicit steps move the same clock.
  Driver driver{[this] { Step(); }};
};

TEST_F(VisualTestScenes, EffectBrowserShowsOneEffectAtATime) {
  Node& scene = Open("EffectTest");
  // All five keys are pressed before the next step, so repeated presses of one key must each
  // count. The second Enter has to replace what the first one showed, hence the check for a
  // missing node as well as a present one.
  for (const EKey key : {EKey::left, EKey::down, EKey::enter, EKey::down, EKey::enter})
    Service<Input>().PressKey(key);
  Step(2);
  EXPECT_EQ(root.Find("arrow"), nullptr);
  EXPECT_NE(root.Find("cannon"), nullptr);
  for (int i = 0; i < 13; ++i) Service<Input>().PressKey(EKey::right);
  Step();
  EXPECT_EQ(scene.GetInChildren<Dropdown>()->Caption(), "reserve15");
}

TEST_F(VisualTestScenes, UnitBattleSummonsKillsAndRestartsAfterAFall) {
  auto& test = Open("UnitBattleTest").Require<UnitBattleTestSceneManager>();
  Battle& battle = test.GetBattle();
  // The second entry is marked invalid and must be skipped, which is why one enemy is counted and
  // not two.
  test.enemySummons = {{EFighterKind::knight0}, {.kind = EFighterKind::mage0, .isValid = false}};
  test.playerSummons.clear();
  driver.Tap("Summon");
  EXPECT_EQ(battle.FighterManager().CountEnemyWithoutCannon(), 1);
  driver.Tap("KillAll");
  world.Run(2);
  EXPECT_TRUE(battle.FighterManager().Fighters().empty());

  battle.Enemy().LoseImmediatelyForDebug();
  // Long enough to cover both the end of the lost battle and the start of the next, in which the
  // leader's HP is back at its full value.
  world.Run(8);
  EXPECT_TRUE(battle.IsRunning());
  EXPECT_EQ(battle.Enemy().GetHP(), 100000);
}

TEST_F(VisualTestScenes, FighterOverlayPrintsValuesAndKeepsTheWorldsScale) {
  auto& overlay = BattleFighterDebugView::Create(root.AddChild("Unit").SetLocalScale({-0.5f, 0.5f, 0.5f}));
  overlay.Set({.hp = 12.34f,
               .rangeType = ERangeType::rect,
               .attackRange = 1.5f,
               .attackRangeSub = 0.5f,
               .poison = 3});
  Step();
  EXPECT_EQ(root.GetInChildren<TextRenderer>()->text.String(),
            "毒: 3\nhp: 12.3\n攻撃: 0.0\n攻撃距離: 1.50\n移動速度: 0.00\nstate: wait\nopp: null\nbattle "
            "timer: 0.0\n");
  // The parent is mirrored and halved, yet the marker keeps a positive world size. The numbers fit
  // twice the ranges: 0.5 gives a width of 1 and 1.5 a height of 3.
  EXPECT_EQ(root.Find("Range")->WorldScale(), Vec3(1, 3, 1));
}

TEST_F(VisualTestScenes, LeaderOverlayListsEachPlaceOfCards) {
  Label& text = root.AddChild("Text").Add<Label>();
  const std::vector pile{FighterDatabase::Instance().Create(EFighterKind::knight0, 0)};
  // Only the second of the three piles holds a card, so its text must stand between the second and
  // third rules. An empty pile leaves just its rule.
  BattleLeaderDebugView(text).SetText(1.26f, true, nullptr, {}, pile, {});
  const std::string rule = "---------------\n";
  EXPECT_EQ(text.GetText(), "1.3\nTrue\nnull\n" + rule + rule + pile[0]->ToString() + "\n" + rule);
}

}  // namespace
}  // namespace Chainkeep
