/*
 * Checks that the battlefield view follows a battle without influencing it. Several tests attach
 * the view to a battle before resetting it, then step the world and compare nodes, sprites and
 * positions with the state of the battle; others drive a single view part, such as a fortress or
 * the ground, with no battle at all. Effects and views leave over time, so the tests that clean up
 * stop and clear the battle first and then let the world run on.
 */
#include "battle/engine/battle.h"
#include "battle/engine/enemies/summon_utils.h"
#include "battle/engine/enemies/waves_ai.h"
#include "battle/view/effects/effect_manager.h"
#include "battle/view/fields/battle_status_flag.h"
#include "battle/view/fields/field_picture.h"
#include "battle/view/fields/fields_view_manager.h"
#include "battle/view/fields/fortress_animator.h"
#include "battle/view/fighters/battle_fighter_view.h"
#include "battle/view/hud/wave_view.h"
#include "battle/view/view_test.h"
#include "data/fighters/fighter_database.h"
#include "platform/audio/audio.h"
#include "platform/field/camera.h"
#include "platform/graphics/screen.h"

namespace Chainkeep {
namespace {

using testing::ElementsAre;

// Both sides get the same status. The player's AI is always an empty one, so only the given enemy
// AI can act by itself.
BattleSetup SetupAgainst(std::shared_ptr<ILeaderAI> enemyAI) {
  const LeaderStatus status{
      .hp = 9000, .maxHp = 9000, .cannonHPs = {300, 300}, .maxCannonHp = 300, .cannonOffence = 5};
  return {.player = {status, std::make_shared<EmptyAI>()}, .enemy = {status, std::move(enemyAI)}};
}

/// Every kind that can be played fights for 40 s. Gives the final state.
uint64_t Brawl(Battle& battle) {
  // Resets here, after the caller has had its chance to attach a view.
  battle.Reset(SetupAgainst(std::make_shared<EmptyAI>()));
  battle.Start();
  for (int i = 0; const FighterDataSource& source : FighterDatabase::Instance().fighters) {
    if (!source.isCannon)
      AIUtils::Summon(source.kind, 3, {}, i % 3, i % 4, i % 2 ? battle.Player() : battle.Enemy());
    ++i;
  }
  for (int frame = 0; frame < 40 * Time::FRAMES_PER_SECOND; ++frame) {
    // Steps whichever world is current, which lets the caller run the same fight in a world of its
    // own.
    World::Current().Step();
    if (frame % 20 != 0) continue;
    // Drawn into a list that is thrown away: any change that drawing makes to the battle would
    // show in the final hash.
    DrawList list;
    RenderPass::RenderAll(list);
  }
  return battle.StateHash();
}

TEST_F(ViewTest, ShowingABattleChangesNothingAndLeavesNothingBehind) {
  Battle battle;
  field.Attach(battle);
  const uint64_t shown = Brawl(battle);
  // Each fighter still on the field must have exactly one view, so the dead have to have lost
  // theirs.
  EXPECT_EQ(field.units->GetAllInChildren<IFighterView>().size(), battle.FighterManager().Fighters().size());

  battle.Stop();
  battle.Clear();
  world.Run(2);
  for (const char* holder : {"Units", "HpBars", "Effects", "FlyingEffects"}) {
    EXPECT_EQ(root.Find(holder)->ChildCount(), 0) << holder;
  }

  // The new world takes over as the current one, with no view attached to its battle. An equal
  // hash means that views took no part in the fight.
  World bare(TestContentDir());
  Battle unseen;
  EXPECT_EQ(Brawl(unseen), shown);
}

TEST_F(ViewTest, FieldGoesWithItsLayer) {
  layer.Destroy();
  Step();
  EXPECT_EQ(root.Find("Battlefield"), nullptr);
}

TEST_F(ViewTest, LanesLieOnThePaintedOnesAtEveryWindowShape) {
  for (const Pixels size : {Pixels(540, 960), {540, 1260}, {720, 960}}) {
    Service<Screen>().Resize(size);
    // The camera needs a step to follow the new window size.
    Step();
    // The two points are opposite corners of the lanes, the player's end of lane 0 and the enemy's
    // end of lane 2, so a wrong scale or shift shows in at least one of them.
    for (const auto [point, painted] : {std::pair(Field::EdgePos(ETeam::player, 0), Vec2(180, 730)),
                                        {Field::EdgePos(ETeam::enemy, 2), Vec2(540, 190)}}) {
      EXPECT_LT(glm::distance(field.camera->WorldToCanvas(point), FieldPicture::OnCanvas(painted)), 0.5f)
          << size.y;
    }
  }
}

TEST_F(ViewTest, WaveColumnsLoseOneIconForEachSpawn) {
  const SpawnUnit unit{.fighter = EFighterKind::knight0, .line = 1};
  // All units are for lane 1, so column 0 has to stay empty while column 1 holds three icons and,
  // in the second wave, one.
  const EnemyWaveData script{.lists = {{0, {unit, unit, unit}}, {1, {unit}}}};
  Battle battle;
  field.Attach(battle);
  battle.Reset(SetupAgainst(std::make_shared<WavesAI>(script, WavesAIParams{0.2f, 30})));
  const auto& columns = field.waveView->FightersLinesRects();

  world.Run(2.9f);
  EXPECT_EQ(TextOf(layer, "Banner"), "WAVE\n1 / 2");
  EXPECT_EQ(columns[0]->ChildCount(), 0);
  EXPECT_EQ(columns[1]->ChildCount(), 3);
  world.Run(0.4f);
  field.waveView->Reset();  // The third spawn then finds its column empty.
  world.Run(1);
  EXPECT_EQ(columns[1]->ChildCount(), 0);

  // This reaches 32.3 s, when the second wave is on show but has not spawned; by 33.8 s its only
  // icon is gone.
  world.Run(28);
  EXPECT_EQ(columns[1]->ChildCount(), 1);
  world.Run(1.5f);
  EXPECT_EQ(columns[1]->ChildCount(), 0);
}

TEST_F(ViewTest, FortressSinksInStepsAndShakesInBetween) {
  std::vector<std::string> sounds;
  Service<Audio>().EffectPlayed().Subscribe(root, [&](const std::string& name) { sounds.push_back(name); });
  FortressAnimator& fortress = *field.SideOf(ETeam::player).fortress;
  const Node& pose = *fortress.GetNode().Find("Pose");
  fortress.Initialize(500, 900);
  fortress.OnChangeHp(500);
  // Checked before any step: the pose takes its depth at once.
  EXPECT_FLOAT_EQ(pose.LocalPosition().y, -0.07f);

  // Of 900 HP, 301 and 299 lie on either side of a third and give different depths. 700 shows that
  // healing raises the fortress again.
  for (const auto [hp, depth] : {std::pair(301.0f, 0.07f), {299, 0.18f}, {700, 0}, {0, 0.6f}}) {
    fortress.OnChangeHp(hp);
    // Half a point less stays in the same step, as 300.5 is still above 300. Zero is left out, as
    // it would go negative.
    if (hp > 0) fortress.OnChangeHp(hp - 0.5f);  // Shows nothing new.
    world.Run(3);
    EXPECT_NEAR(pose.LocalPosition().y, -depth, 1e-5) << hp;
  }
  // Eight calls to OnChangeHp may give only these four sounds.
  EXPECT_THAT(sounds, ElementsAre("damageFort", "destroyFort1", "destroyFort1", "destroyFort2"));
  EXPECT_EQ(field.camera->GetNode().LocalPosition(), Vec3(0));
}

TEST_F(ViewTest, AFallenFortressBreaksInABlastOverItOnTheScreen) {
  for (const auto [team, offset] : {std::pair(ETeam::player, Vec3(0, 1, -1.8f)), {ETeam::enemy, Vec3(0)}}) {
    Battle battle;
    field.Attach(battle);
    battle.Reset(SetupAgainst(std::make_shared<EmptyAI>()));
    battle.Start();
    (team == ETeam::player ? battle.Player() : battle.Enemy()).Damage(1e6f, nullptr, ETeam::neutral, 0);
    Step(2);
    const Node* blast = Effects().Find("fortBroken");
    ASSERT_NE(blast, nullptr);
    const Vec3 fortress = field.SideOf(team).fortress->GetNode().WorldPosition();
    EXPECT_LT(glm::distance(blast->WorldPosition(), fortress + offset), 1e-4f);
    // The player's blast is moved up and along the depth, yet on the canvas the two must nearly
    // cancel out, so that it still covers the fortress.
    const Vec2 shift =
        field.camera->WorldToCanvas(blast->WorldPosition()) - field.camera->WorldToCanvas(fortress);
    EXPECT_LT(glm::length(shift), 20) << static_cast<int>(team);
    battle.Stop();
    battle.Clear();
    // Lets the first blast go, or the search by name in the second round could find it again.
    world.Run(3);
  }
}

TEST_F(ViewTest, ASkillThatActsAtOnceShowsOnTheNewFightersView) {
  Battle battle;
  field.Attach(battle);
  battle.Reset(SetupAgainst(std::make_shared<EmptyAI>()));
  battle.Start();
  AIUtils::Summon(EFighterKind::greatMage, 3, {}, 1, 0, battle.Player());  // Casts a meteor as it comes.
  // No step is taken after the summoning: the view must exist before the skill acts, or it would
  // miss the attack.
  const auto views = field.units->GetAllInChildren<BattleFighterView>();
  ASSERT_FALSE(views.empty());
  EXPECT_THAT(views.back()->MainSprite().GetSprite().Name(), testing::HasSubstr("attack"));
}

TEST(BattleStatusFlags, RowsGoToWhoeverHoldsTheirGround) {
  using Manager = BattleStatusFlagManager;
  const auto owners = [](float player, float enemy) {
    std::string row;
    for (const auto index : {Manager::front, Manager::center, Manager::rear}) {
      // The side's value picks the letter, so the enum must run from none to player to enemy: H is
      // the player's and A the enemy's.
      row += "-HA"[static_cast<int>(Manager::GetPossessionSide(index, {player, enemy}))];
    }
    return row;
  };
  // The player's share counts from the front and the enemy's from the rear, in quarters. 0.24 is
  // too little for any row, and 0.5 reaches the centre.
  EXPECT_EQ(owners(0.24f, 0.24f), "---");
  EXPECT_EQ(owners(0.25f, 0), "H--");
  EXPECT_EQ(owners(0, 0.5f), "-AA");
  EXPECT_EQ(owners(0, 0.75f), "AAA");
  // Both reach the centre here, and the tie goes to the player.
  EXPECT_EQ(owners(0.5f, 0.5f), "HHA");
}

TEST_F(ViewTest, ZoneIsReadyOneFrameAfterEachRequest) {
  auto& fields = FieldsViewManager::Instance();
  int loads = 0;
  fields.OnCompleteLoad().Subscribe(root, [&] { ++loads; });
  // The same zone is asked for twice, and the second request must report again. Neither may do so
  // inside the call itself, only once the world steps.
  for (const int expected : {1, 2}) {
    fields.LoadZoneModels(4);
    EXPECT_EQ(loads, expected - 1);
    Step(2);
    EXPECT_EQ(loads, expected);
  }
  fields.SetModel(EFieldModel::Boss);
  EXPECT_EQ(root.GetInChildren<FieldModel>()->Painting().Name(), "fields/zone4/boss");
}

TEST_F(ViewTest, TheGroundAroundThePaintingIsLaidUnturnedSoItMeetsThePaintingsEdges) {
  // The painting's edges are drawn to meet the tiles as they are, and the tiles' top and bottom edges to meet
  // each other: a tile mirrored across would break both seams wherever its neighbour above or below is not.
  FieldModel model;
  model.Set(1, EFieldModel::Normal);
  DrawList list;
  list.Transform(glm::scale(Mat4(1), Vec3(0.4f)));  // All of the ground in view.
  model.Draw(list);

  for (const char* name : {"fields/zone1/ground", "fields/zone1/ground1"}) {
    const Sprite::Data& tile = Sprite::Find(name).Get();
    // Widened by a hair on each side, so that corners lying exactly on the tile's border are not
    // lost to rounding.
    const Rect uvs{tile.uv.min - 1e-4f, tile.uv.size + 2e-4f};
    int tiles = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
      if (batch.texture != tile.texture) continue;
      // A quad is two triangles, six vertices in a row.
      for (int quad = batch.first; quad < batch.first + batch.count; quad += 6) {
        const std::span corners(list.Vertices().begin() + quad, 6);
        // Other pictures can share the texture, so a quad counts only if all its corners lie
        // within this tile's part of it.
        if (!std::ranges::all_of(corners, [&](const auto& corner) { return uvs.Contains(corner.uv); }))
          continue;
        const auto [left, right] =
            std::ranges::minmax(corners, {}, [](const auto& v) { return v.position.x; });
        const auto [low, high] = std::ranges::minmax(corners, {}, [](const auto& v) { return v.position.y; });
        ++tiles;
        EXPECT_LT(left.uv.x, right.uv.x)
            << name << " mirrored at " << left.position.x << ", " << low.position.y;
        // Texture coordinates grow downwards and positions upwards, so the lower corners of an
        // upright tile have the larger value.
        EXPECT_GT(low.uv.y, high.uv.y)
            << name << " upside down at " << low.position.x << ", " << low.position.y;
      }
    }
    EXPECT_GT(tiles, 4) << name << " is laid in too few places to break up the other's rows";
  }
}

TEST_F(ViewTest, SummonEffectGrowsWithTheComboAndEndsItself) {
  EffectManager& effects = EffectManager::Instance();
  // The effect stops growing at a combo of 8, so 40 gives the same one.
  for (const auto [combo, name] :
       {std::pair(1, "summon0"), {2, "summon1"}, {7, "summon2"}, {8, "summon3"}, {40, "summon3"}}) {
    EXPECT_EQ(effects.BirthSummonEffect({}, combo)->Name(), name) << combo;
  }
  // Both ends of the enum stand for no effect and must give an empty handle.
  EXPECT_FALSE(effects.Birth(EEffect::none));
  EXPECT_FALSE(effects.BirthBy(EEffect::max, root));
  const Handle<Node> looping = effects.BirthOnCanvas(EEffect::sparkleUI1Loop, layer);
  world.Run(2);
  // The summon effects have ended by themselves, while the looping one on the layer must still be
  // there.
  EXPECT_EQ(Effects().ChildCount(), 0);
  EXPECT_TRUE(looping);
}

}  // namespace
}  // namespace Chainkeep
