/*
 * Checks what a single fighter's view and its HP bar show, from appearing through attacks and
 * damage to removal. Dress gives the view its fighter, and each test then calls the view directly,
 * with no battle behind it, and runs the world to pass its animations. The bar and the stat label
 * lie in the canvas layer and not under the view, so the tests also check that they go when the
 * view does.
 */
#include "battle/view/fighters/battle_fighter_view.h"
#include "battle/view/hud/fighter_hp_bar.h"
#include "battle/view/view_test.h"
#include "data/fighters/fighter_database.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

using testing::EndsWith;

class FighterViewTest : public ViewTest {
 protected:
  void Dress(EFighterKind kind, int combo = 0) {
    view.Set(ETeam::player, *FighterDatabase::Instance().Create(kind, 2), 0.4f, combo);
  }
  // Only for a bar that exists; to check that it is gone, search the layer directly.
  Node& Bar() const { return *layer.Find("HpBar"); }
  const std::string& Picture() const { return view.MainSprite().GetSprite().Name(); }

  BattleFighterView& view = BattleFighterView::Create(*field.units);
};

TEST_F(FighterViewTest, BarShowsOnlyTheLevelUntilItsFirstValue) {
  Dress(EFighterKind::knight0);
  EXPECT_EQ(Bar().Size().x, 0);
  // Levels count from 0 inside and from 1 on the screen: Dress passes 2.
  EXPECT_EQ(TextOf(Bar(), "Level"), "3");
  // The HP stays at 1, so the width depends on the maximum alone, with steps at 100 and 500.
  for (const auto [maxHp, width] : {std::pair(99.0f, 30), {100, 60}, {499, 60}, {500, 90}}) {
    view.UpdateHpBar(1, maxHp);
    EXPECT_EQ(Bar().Size().x, width) << maxHp;
  }
}

TEST_F(FighterViewTest, UnitsRoundTheirNumberAndFortressesTruncateIt) {
  Dress(EFighterKind::cannon0);
  // Halves go to the even number: 123.5 up to 124, but 122.5 down to 122.
  for (const auto [hp, text] : {std::pair(123.5f, "124"), {122.5f, "122"}}) {
    view.UpdateHpBar(hp, 200);
    EXPECT_EQ(TextOf(Bar(), "Hp"), text);
  }
  field.SideOf(ETeam::enemy).hpBar->SetHP(123.9f, 200);
  EXPECT_EQ(TextOf(*layer.Find("EnemyHp"), "Hp"), "123");
}

TEST_F(FighterViewTest, BarShowsFromTheEndOfTheAppearanceUntilDeathAndGoesWithTheView) {
  Dress(EFighterKind::knight0);
  view.SetVisible(false);
  view.PlayAppear(0.48f);
  // The two times, 0.4 s and 0.6 s, lie on either side of the end of the 0.48 s appearance.
  world.Run(0.4f);
  EXPECT_FALSE(Bar().IsActive());
  world.Run(0.2f);
  EXPECT_TRUE(Bar().IsActive());

  view.PlayAppear(0.48f);
  // The appearance is still running, and its end must not bring the bar of a dead fighter back.
  view.OnDeath(EEffect::died);
  world.Run(0.6f);
  EXPECT_FALSE(Bar().IsActive()) << "killed while it dropped in";

  view.Remove();
  Step(2);
  EXPECT_EQ(layer.Find("HpBar"), nullptr);
}

TEST_F(FighterViewTest, CannonRestsOnTheStillOfItsLastAim) {
  Dress(EFighterKind::cannon0);
  world.Run(0.2f);
  EXPECT_THAT(Picture(), EndsWith("still45"));
  for (const auto [target, angle] :
       {std::pair(Vec3(1, 0, 0.4f), "0"), {{-1, 0, 0.42f}, "45"}, {{1, 5, 1.31f}, "60"}}) {
    view.PlayAttackCannon(target);
    EXPECT_THAT(Picture(), EndsWith(fmt::format("attack{}_0", angle)));
    Step(3);
    // The same aim again must not start the attack over, or the picture would go back to _0. A new
    // aim in the next round does start at _0.
    view.PlayAttackCannon(target);
    EXPECT_THAT(Picture(), EndsWith("_1")) << "a running attack goes on";
  }
  world.Run(1);
  EXPECT_THAT(Picture(), EndsWith("still60"));
}

TEST_F(FighterViewTest, DressingAgainReplacesTheAura) {
  Dress(EFighterKind::knight0, 99);
  EXPECT_NE(root.Find("comboAura2"), nullptr);
  Dress(EFighterKind::knight0, 0);
  // The old aura leaves the tree only with the next step.
  Step();
  EXPECT_EQ(root.FindIf([](Node& node) { return node.Name().starts_with("comboAura"); }), nullptr);
}

TEST_F(FighterViewTest, PoisonOutranksTheBlink) {
  const Color blink = Parameters::Instance().viewBlinkColorOnDamage;
  Dress(EFighterKind::knight0);
  view.Damage(1, 3, 4);
  EXPECT_EQ(view.MainSprite().Tint(), blink);
  world.Run(1);
  EXPECT_EQ(view.MainSprite().Tint(), WHITE);

  view.ShowMark(EEffect::poisoned, false);
  Step(5);
  const Color poisoned = view.MainSprite().Tint();
  // Damage during poison would normally turn the sprite to the blink colour; here the tint must
  // not move.
  view.Damage(1, 2, 4);
  EXPECT_NE(poisoned, WHITE);
  EXPECT_EQ(view.MainSprite().Tint(), poisoned);
  view.HideMark(EEffect::poisoned);
  world.Run(1);
  EXPECT_EQ(view.MainSprite().Tint(), WHITE);
  EXPECT_EQ(root.Find("poisoned"), nullptr);
}

TEST_F(FighterViewTest, StatLabelCountsEachIncreaseAndGoesWithItsUnit) {
  Dress(EFighterKind::knight0);
  // Zeros are skipped and fractions dropped, so the label shows +0 for 0.4, then +12 for 12.9, and
  // goes away.
  view.ShowIncreases({0.4f, 0, 0, 12.9f, 0});
  world.Run(0.6f);
  EXPECT_EQ(TextOf(layer, "Amount"), "+0↑↑");
  world.Run(0.8f);
  EXPECT_EQ(TextOf(layer, "Amount"), "+12↑↑");
  EXPECT_EQ(layer.Find("StatUp")->GetInChildren<Image>()->GetSprite().Name(), "icons/attack_speed");
  world.Run(0.3f);
  EXPECT_EQ(layer.Find("StatUp"), nullptr);

  view.ShowIncreases({5, 5, 5, 5, 5});
  // Removed while the first of five increases is on show; the four still waiting must not appear
  // later.
  view.Remove();
  Step(2);
  EXPECT_EQ(layer.Find("StatUp"), nullptr);
}

}  // namespace
}  // namespace Chainkeep
