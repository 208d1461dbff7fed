/*
 * Builds the daily tower's page and the popup that shows a day's result. The helpers create the
 * widgets and return the labels or views that change later, and these are handed as references to
 * the manager or the popup's view, which fill them in. The page is built as the content of its
 * layer, while the popup is built anew for each call of Create.
 */
#include "collection/collection_home.h"
#include "data/popups/pop_up_window.h"
#include "dungeon/tower/everyones_tower_scene_manager.h"
#include "dungeon/tower/tower_views.h"
#include "theme/double_tap.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"
#include "theme/sky.h"

namespace Chainkeep {
namespace {

using Manager = EveryonesTowerSceneManager;

/// In the picture "tower/spire", from its centre: the threshold, and the balconies on every fifth floor.
constexpr float GROUND_Y = -240, STOREY_HEIGHT = 88;
// Together they cover 5 x 5 = 25 floors, with labels at 5, 10, 15, 20 and 25.
constexpr int NUM_STOREYS = 5, FLOORS_PER_STOREY = 5;

// The number starts without text, and the returned RankEmblem holds both the picture and the
// label, so a new rank can change the two together.
Widget<RankEmblem> AddEmblem(Node& parent) {
  const auto shield = AddPicture(parent, "Emblem", "tower/emblem0");
  return shield.With<RankEmblem>(
      *shield, *AddLabel(shield, "Number", {}, Theme::Outlined(60)).Size(96, 84).At(0, -2).OneLine());
}

EveryonesTowerScorePointer& AddTower(Node& stage) {
  Node& tower = AddNode(stage, "Tower").At(-214, 0);
  AddRays(tower).Size(420).At(0, 270).Tint(Theme::GOLD).Alpha(0.35f);
  AddPicture(tower, "Spire", "tower/spire");
  // Storey 0 is the threshold at -240, and storey 5 lies at -240 + 5 * 88 = 200. The floor labels
  // and the marker's two ends share this formula, so they stay in line if the picture's measures
  // change.
  const auto heightOf = [](int storey) { return GROUND_Y + STOREY_HEIGHT * static_cast<float>(storey); };
  for (int storey = 1; storey <= NUM_STOREYS; ++storey) {
    AddLabel(tower, "Floor", std::to_string(storey * FLOORS_PER_STOREY), Theme::SMALL)
        .Width(60)
        .At(0, heightOf(storey) + 1);
  }

  // The marker's lowest and highest places, (166, -240) and (134, 200). The upper one is 32 nearer
  // to the spire's middle line.
  const Vec2 foot(166, heightOf(0)), top(134, heightOf(NUM_STOREYS));
  const auto marker = AddPicture(tower, "Best", "tower/marker").At(foot.x, foot.y);
  Label& score = AddLabel(marker, "Floor", {}, Theme::INK_HEADING).Size(96, 46).At(11, -9).OneLine();
  AddLabel(marker, "Caption", "$$everyones_tower_best", Theme::Inked(18)).Width(96).At(11, 21).OneLine();
  return marker.With<EveryonesTowerScorePointer>(score, foot, top);
}

// Creates the full number of lines once, whatever the current rank needs, so the view can be set
// to another row of the league table without building widgets.
EveryonesTowerRankUpConditionView& AddConditions(Node& panel) {
  const auto column = AddColumn(panel, "Conditions", {.spacing = 8}).At(0, -66);
  std::vector<EveryonesTowerRankUpConditionView::Line> lines;
  for (int i = 0; i < EveryonesTowerRankUpCondition::MAX_CONDITIONS; ++i) {
    Node& line = AddPanel(column, fmt::format("Condition{}", i), EPanel::well).Size(252, 72);
    lines.push_back({AddPicture(line, "Arrow", "tower/rise").Left(10),
                     AddLabel(line, "Text", {}, Theme::SMALL).Stretch({66, 4, 8, 4}).AlignLeft()});
  }
  return column.With<EveryonesTowerRankUpConditionView>(std::move(lines));
}

/// Returns the label of the free plays left.
Label& AddStartButton(Node& page) {
  const auto start = AddButton(page, "Start", "").Size(400, 128).Bottom(28);
  // The manager is looked up at the click and not captured here, because this button is built
  // while the manager's own constructor arguments are still being put together.
  SingleClicks(*start).Subscribe(page, [] { Manager::Instance().StartToEveryonesTower(); });
  AddLabel(start, "Caption", "$$everyones_tower_start", Theme::Outlined(52))
      .Size(230, 80)
      .At(-58, 8)
      .OneLine();
  Node& plays = AddPanel(start, "FreePlays", EPanel::well).Size(108, 76).Right(22, 7);
  AddLabel(plays, "Caption", "$$everyones_tower_free", Theme::Outlined(18))
      .Tint(Theme::GOLD)
      .Width(96)
      .Top(6)
      .OneLine();
  // Left without text here; the manager writes the free plays into it whenever it refreshes the
  // start button.
  return AddLabel(plays, "Count").Width(96).Bottom(4);
}

void BuildTower(Node& screen) {
  AddSky(screen, ESky::dusk, MODE_BAR_BOTTOM);
  // The margins keep the page's content clear of the mode bar, while the sky is added to the
  // screen itself and so lies outside them.
  Node& page = AddNode(screen, "Page").Stretch({0, MODE_BAR_TOP, 0, MODE_BAR_BOTTOM});
  Node& stage = AddNode(page, "Stage").At(0, 34);
  EveryonesTowerScorePointer& pointer = AddTower(stage);
  AddRibbon(stage, "Title", "$$dungeon_name_tower", ERibbon::blue).Width(540).At(0, 404);

  Node& league = AddPanel(stage, "League", EPanel::plum).Size(312, 468).At(190, -2);
  AddLabel(league, "Caption", "$$everyones_tower_conditions", Theme::Outlined(20))
      .Tint(Theme::LILAC)
      .Width(252)
      .At(0, 70)
      .OneLine();
  // Shares the league panel's width and horizontal position, so that the two form one column
  // beside the tower.
  Node& clock = AddPanel(stage, "Clock", EPanel::slate).Size(312, 64).At(190, -276);
  AddPicture(clock, "Icon", "icons/clock").Size(48).Left(12, 3);

  const auto information = AddIconButton(page, "Information", "icons/info").Size(100).Bottom(42, 280);
  information.OnClick(screen, [] { Manager::Instance().ShowInformation(); });

  // Braced initializers are evaluated from left to right, so the remaining widgets are created in
  // the order of these fields. Reordering the fields of Parts would therefore also change the
  // order of the nodes under their parents.
  screen.Add<Manager>(Manager::Parts{
      .emblem = AddEmblem(league).Top(-100),
      .leagueText =
          AddLabel(league, "Rank", {}, Theme::HEADING).Tint(Theme::GOLD).Width(252).At(0, 118).OneLine(),
      .leftTimeText = AddLabel(clock, "TimeLeft", {}, Theme::SMALL).Stretch({62, 4, 14, 10}).OneLine(),
      .challengeCountText = AddStartButton(page),
      .rankUpConditionView = AddConditions(league),
      .scorePointer = pointer});
}

// The amount starts at 84 from the left, just where the icon ends: a margin of 12 plus its size of
// 72. A larger icon needs a larger inset.
Label& AddReward(Node& row, std::string name, std::string_view icon) {
  Node& reward = AddPanel(row, std::move(name), EPanel::inset).Size(240, 88);
  AddPicture(reward, "Icon", icon).Size(72).Left(12);
  return AddLabel(reward, "Amount", {}, Theme::INK_HEADING).Stretch({84, 8, 12, 8}).OneLine();
}

void BuildRankUpPopUp(Node& screen) {
  // The title is only a starting text: its label goes to the view as rankUpLabel, so the view can
  // word it to suit the result.
  const PopupFrame popup = AddPopupFrame(Stretch(screen), "$$rank_keep", {620, 720});
  // Without the close button, the popup is left through Collect or the back key, and both end in
  // the view's OnClick.
  popup.close.GetNode().SetActive(false);
  // The rays are added before the emblem, which sits at the same spot, so that the emblem comes
  // after them in the body.
  Node& rays = AddRays(popup.body).Size(380).At(0, 130).Tint(Theme::ORANGE).Alpha(0.6f);
  Node& rewards = AddRow(popup.body, "Rewards").Height(88).Bottom(124);
  auto& view = screen.Add<EveryonesTowerRankUpPopUp>(EveryonesTowerRankUpPopUp::Parts{
      .window = screen.Add<PopUpWindow>(popup.window, popup.backdrop.GetNode().Require<Image>()),
      .emblem = AddEmblem(popup.body).At(0, 130),
      .rays = rays,
      .reachText = AddLabel(popup.body, "Reached", {}, Theme::INK_BODY).Wide().Top(8).OneLine(),
      .rankUpLabel = popup.title,
      .rankText = AddLabel(popup.body, "Rank", {}, Theme::Inked(44)).Wide().At(0, -28).OneLine(),
      .numCoinsText = AddReward(rewards, "Gold", "icons/gold"),
      .numDiamondsText = AddReward(rewards, "Diamonds", "icons/diamond")});
  // Added last because the handler needs the finished view, which it captures by reference.
  AddButton(popup.body, "Collect", "$$everyones_tower_collect").Bottom(4).Sound("").OnClick(view, [&view] {
    view.OnClick();
  });
}

}  // namespace

// Require finds the view because the builder adds it to the very node that Instantiate hands it.
EveryonesTowerRankUpPopUp& EveryonesTowerRankUpPopUp::Create(Node& parent) {
  return parent.Instantiate("TowerResult", BuildRankUpPopUp).Require<EveryonesTowerRankUpPopUp>();
}

void BuildEveryonesTowerScene(Node& scene) {
  // The layer must carry the manager's own LAYER_NAME, since the manager finds, enters and leaves
  // it by that name.
  AddLayer(scene, Manager::LAYER_NAME, EDrawOrder::tab).Instantiate("TowerPage", [](Node& screen) {
    BuildTower(Stretch(screen).Add<Clip>().GetNode());
  });
}

}  // namespace Chainkeep
