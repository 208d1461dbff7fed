/*
 * Builds the node tree of the battle screen and wires it to one Battle. BuildBattleScene adds the
 * scene manager first, because the battle comes from it, then the field, the meters, the card
 * table and the overlays, and ends by handing references to them to the manager through SetParts.
 * The helpers each build one piece and return the node or component that is needed later. What
 * depends on a side's status is filled in when its leader signals Initialized, not while the scene
 * is built.
 */
#include "battle/screen/battle_components_accessor.h"
#include "battle/screen/battle_end_view.h"
#include "battle/screen/battle_pause_scene_manager.h"
#include "battle/screen/battle_scene_manager.h"
#include "battle/screen/capture_screen.h"
#include "battle/table/meters/chant_bar.h"
#include "battle/table/play/auto_battle_button.h"
#include "battle/view/battlefield_view.h"
#include "battle/view/fields/field_picture.h"
#include "battle/view/hud/ui_effect_manager.h"
#include "data/relic_views/relic_views_layout.h"
#include "framework/sound/sound_controls.h"
#include "platform/field/camera_view.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

/// The canvas heights of the painted field's top and of the table's.
constexpr float FIELD_TOP = FieldPicture::CANVAS_TOP, FIELD_BOTTOM = CardTable::HEIGHT - FIELD_TOP;
/// The middle of the strip beside a fortress.
constexpr float CORNER_X = 286;

/// A side's relics, in the corner to the left of its fortress.
Node& AddRelics(Node& layer, std::string name, BattleLeader& leader) {
  // Three icons of 44 and a padding of 6 on either side make 144.
  constexpr float ICON = 44, PADDING = 6, WIDTH = 3 * ICON + 2 * PADDING;
  const bool isPlayer = leader.IsPlayerSide();
  RelicListView& list =
      AddRelicList(layer, ICON, {.spacing = {0, 4}, .columns = 3, .padding = {PADDING, 8}, .fit = true});
  // The player's list is held by its bottom edge and the enemy's by its top edge, each 6 units
  // inside the field, so further rows grow towards the middle.
  Node& node = list.GetNode().SetPivot(isPlayer ? Anchor::BOTTOM : Anchor::TOP).SetSize({WIDTH, ICON});
  node.SetAnchoredPosition({-CORNER_X, isPlayer ? FIELD_BOTTOM + 6 : FIELD_TOP - 6}).SetName(std::move(name));
  // A function and not a number, so that the list can follow a change of the battle's speed.
  list.speedScale = [&leader] { return leader.GetBattle().Clock().BattleSpeedScale(); };
  Image& shelf = node.Add<Image>(Sprite::Find("ui/panel_well"));
  // Filled at each Initialized, so the list follows the relics of a new battle. Without relics
  // only the shelf's picture is switched off; the list stays active.
  leader.Initialized().Subscribe(list, [&list, &shelf, &leader] {
    list.Set(leader.Status().relics);
    shelf.SetEnabled(!leader.Status().relics.empty());
  });
  leader.RelicPulsed().Subscribe(list, [&list](RelicPulse pulse) { list.Play(pulse.kind, pulse.combo); });
  return node;
}

/// Shown only for an enemy that plays cards: no other spends mana.
void AddEnemyMana(Node& layer, BattleLeader& enemy, UIEffectManager& flyingEffects) {
  Node& bar = AddChantBar(layer, "EnemyMana", enemy.Gauge()).Scale(0.38f).At(0, FIELD_TOP - 58).Hidden();
  // Decided again at each Initialized, because another enemy may or may not have a table. Until
  // the first one the bar stays hidden.
  enemy.Initialized().Subscribe(bar, [&bar, &enemy] { bar.SetActive(enemy.GetTable()); });
  flyingEffects.SetChantBar(ETeam::enemy, bar);
}

AutoBattleButton& AddAutoButton(Node& layer) {
  const auto button = AddButton(layer, "AutoPlay", "Manual", EButton::quiet).Size(132, 80);
  button.At(CORNER_X, FIELD_BOTTOM + 46).Hidden();
  return button.With<AutoBattleButton>(*button);
}

// Builds a banner hidden, with the CanvasGroup that BattleEndView fades. The key gives both texts:
// battle_defeat leads to $$battle_defeat for the title and $$battle_defeat_note for the strip.
Widget<> AddVerdict(Node& parent, std::string name, const std::string& key, std::string_view ribbon,
                    Color color) {
  const auto banner = AddNode(parent, std::move(name)).Size(700, 260).At(0, 170).Hidden();
  banner.With<CanvasGroup>();
  AddImage(banner, "Ribbon", ribbon).Size(700, 170);
  AddLabel(banner, "Title", "$$" + key, Theme::Outlined(84)).Size(540, 120).At(0, 14).OneLine().Tint(color);
  const auto strip = AddImage(banner, "Strip", "ui/pill").Size(540, 56).At(0, -118);
  AddLabel(strip, "Note", "$$" + key + "_note").Stretch({24, 0}).OneLine();
  return banner;
}

// The emblem and then the rays are sent to the first place among the siblings, so the one sent
// last lies furthest back: rays, emblem, ribbon, title. Swapping the two calls would put the rays
// over the emblem.
Widget<> AddVictory(Node& parent, std::string name, const std::string& key, std::string_view emblem) {
  const auto banner = AddVerdict(parent, std::move(name), key, "ui/ribbon_blue", Theme::GOLD);
  AddPicture(banner, "Emblem", emblem).Size(132).At(0, 132).GetNode().SetAsFirstSibling();
  AddRays(banner).Size(760).Tint(Theme::GOLD).At(0, 20).GetNode().SetAsFirstSibling();
  return banner;
}

BattleEndView& AddEndView(Node& layer, Battle& battle, CaptureScreen& capture) {
  const auto view = AddNode(layer, "End").Stretch();
  // Added before the banners, so that it lies behind them. The cover is its child, so the one
  // CanvasGroup on the backdrop fades both.
  const auto blocker = AddImage(view, "Backdrop").Stretch().Touchable().Hidden();
  Node& knockout = AddVictory(view, "Knockout", "battle_knockout", "icons/crown");
  // A child of the knockout banner, so it hides and fades with it, and BattleEndView just has to
  // switch it on or off for each win.
  const auto bonus = AddImage(knockout, "Bonus", "ui/ribbon_gold").Size(460, 92).At(0, -204);
  AddLabel(bonus, "Text", "$$battle_knockout_bonus", Theme::HEADING).Stretch({70, 4, 70, 20}).OneLine();
  Node& defeat = AddVerdict(view, "Defeat", "battle_defeat", "ui/ribbon_red", Theme::CREAM);
  AddPicture(defeat, "Emblem", "icons/skull").Size(132).At(0, 132).GetNode().SetAsFirstSibling();
  // The all-clear banner and the cover are created while these braces are filled, in the order
  // written.
  return view.With<BattleEndView>(
      battle, BattleEndView::Parts{
                  .allEnemiesCleared = AddVictory(view, "AllClear", "battle_all_cleared", "icons/star"),
                  .leaderKilled = knockout,
                  .leaderDead = defeat,
                  .knockDownBonus = bonus,
                  .bokehBlocker = blocker,
                  .bgCover = AddImage(blocker, "Cover").Stretch(),
                  .bgCanvasGroup = blocker.With<CanvasGroup>(),
                  .captureScreen = capture});
}

// The rows differ in the controller put on the slider, which decides the volume that it sets; the
// rest comes from the arguments.
template <class Controller>
Node& AddVolumeRow(Node& layer, std::string name, std::string_view icon, std::string_view caption, float y) {
  const auto row = AddPanel(layer, std::move(name), EPanel::plum).Size(620, 150).At(0, y);
  AddPicture(row, "Icon", icon).Size(88).Left(32);
  AddLabel(row, "Caption", caption).Size(420, 40).TopLeft(156, 22).AlignLeft();
  AddSlider(row, "Slider").Width(450).BottomRight(32, 14).template With<Controller>();
  return row;
}

BattlePauseSceneManager& AddPauseScreen(Node& scene, CaptureScreen& capture) {
  Node& layer = AddLayer(scene, BattlePauseSceneManager::LAYER_NAME, EDrawOrder::overBattle);
  // Touchable and stretched over the whole layer, so that touches do not reach the battle beneath
  // the pause screen.
  Image& still = AddImage(layer, "Still").Stretch().Tint(Color::Hex(0x8a7fa6)).Touchable();
  const auto title = AddNode(layer, "Title").At(0, 330);
  AddRibbon(title, "Ribbon", "$$battle_pause", ERibbon::blue);
  Node& music = AddVolumeRow<Tova::BgmVolumeSliderController>(layer, "Music", "icons/music",
                                                              "$$battle_music_volume", 140);
  Node& effects = AddVolumeRow<Tova::SeVolumeSliderController>(layer, "Effects", "icons/sound",
                                                               "$$battle_effects_volume", -26);
  const auto resume = AddButton(layer, "Resume", "icons/play", "$$battle_resume").Size(440, 112).At(0, -220);

  using Piece = BattlePauseSceneManager::Piece;
  auto& pause = layer.Add<BattlePauseSceneManager>(
      capture, still,
      std::vector<Piece>{
          {title, {0, 1500}, 3}, {resume, {0, -700}, 3}, {music, {-1000, 0}}, {effects, {-1000, 0}}});
  // Bound to the pause manager, which the handler captures by reference, so the handler does not
  // outlive it.
  resume.OnClick(pause, [&pause] { pause.Exit(); });
  return pause;
}

}  // namespace

void BuildBattleScene(Node& scene) {
  auto& manager = scene.Add<BattleSceneManager>();
  Battle& battle = manager.GetBattle();
  scene.Add<BattleComponentsAccessor>(battle);

  Node& layer =
      AddLayer(scene, BattleSceneManager::LAYER_NAME, EDrawOrder::battle, Tova::EMoveType::slideLeft);
  // The layer's first child, so it lies behind all that is added after it.
  AddNode(layer, "Floor").Stretch().With<ClickArea>();
  BattlefieldView& field = AddBattlefield(layer);
  field.Attach(battle);
  // Require expects the component to be on the field's node already, so this follows
  // AddBattlefield and Attach. AddEnemyMana below needs it to register the enemy's bar.
  auto& flyingEffects = field.GetNode().Require<UIEffectManager>();

  Node& relics = AddRelics(layer, "Relics", battle.Player());
  AddRelics(layer, "EnemyRelics", battle.Enemy());
  AddEnemyMana(layer, battle.Enemy(), flyingEffects);
  AutoBattleButton& autoButton = AddAutoButton(layer);
  AddIconButton(AddNode(layer, "Corner").Stretch().With<SafeArea>(), "Pause", "icons/pause")
      .TopRight(12, 12)
      .OnClick(manager, [&manager] { manager.PauseBattle(); });
  const CardTable table = AddCardTable(layer, battle, field);
  // The player's bar is registered later than the enemy's, because the card table creates it.
  flyingEffects.SetChantBar(ETeam::player, table.chantBar.GetNode());

  // One capture component serves the end view, the pause screen and the manager, so it has to
  // exist before they are built.
  auto& capture = scene.Add<CaptureScreen>(layer.Require<Canvas>());
  // The end view and the pause screen are built here as the fields are filled, so the end view
  // comes after the card table in the layer and lies above it. Only the player's relic area is
  // handed over.
  manager.SetParts({.layer = layer,
                    .field = field,
                    .table = table,
                    .relicArea = relics,
                    .autoBattleButton = autoButton,
                    .endView = AddEndView(layer, battle, capture),
                    .pauseSceneManager = AddPauseScreen(scene, capture),
                    .captureScreen = capture,
                    .blurEffect = scene.Add<PartialBlurImageEffect>(*field.cameraView)});
}

}  // namespace Chainkeep
