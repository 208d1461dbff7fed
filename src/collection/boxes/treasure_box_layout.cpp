/*
 * Builds the whole card box scene in code: a backdrop, the offer, the trap with its soul, the card
 * reveal, the result and a skip button, all children of one layer. Each Add function creates the
 * nodes of one part and hands references to their widgets to that part's component, so the
 * component does no searching later. The views, the stage and the skip button start hidden, and
 * TreasureBoxSceneManager switches them on as a box moves from offer to result.
 * BuildTreasureBoxScene is the entry point; it creates the manager last, because the manager needs
 * references to all the parts, and then wires the buttons to it.
 */
#include "collection/boxes/trap_view_controller.h"
#include "collection/boxes/treasure_box_item_info.h"
#include "collection/boxes/treasure_box_scene_manager.h"
#include "collection/boxes/treasure_box_views.h"
#include "collection/cards/card_count_bar.h"
#include "collection/cards/fighter_tile.h"
#include "data/fighters/fighter_database.h"
#include "framework/animation/sprite_animator.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

/// The views are composed on the smallest canvas, and stay in the middle of a larger one.
Widget<> AddView(Node& screen, std::string name) {
  return AddNode(screen, std::move(name)).Size(720, 1280).Hidden();
}

void AddGlade(Node& screen) {
  // Sky and grass are anchored to shares of the screen that meet at 0.4 of its height, so no gap
  // opens between them on a taller canvas.
  constexpr Color GRASS = Color::Hex(0x2c6e5c);
  AddImage(screen, "Sky", "glade/sky").Stretch().Touchable().GetNode().SetAnchors({0, 0.4f}, {1, 1});
  AddPicture(screen, "Stars", "glade/stars").Top(20);
  const auto grass = AddImage(screen, "Grass").Stretch().Tint(GRASS).Touchable();
  grass.GetNode().SetAnchors({0, 0}, {1, 0.4f});
  AddPicture(screen, "Clearing", "glade/clearing").At(0, -240);
}

// Used by both views. The counters go into a row that the caller supplies, because the offer keeps
// it inside its panel and the result directly in the view.
TreasureBoxSummary AddSummary(Node& view, float boxY, Node& counters) {
  // The caller may already have filled the view, as AddDetail has with its panel, so the rays are
  // moved to the front of the child list to lie behind everything there.
  AddRays(view).Size(640).At(0, boxY).Alpha(0.7f).GetNode().SetAsFirstSibling();
  const auto box = AddPicture(view, "Box").Size(340).At(0, boxY);
  // The move is relative to where the box stands: with boxY at 260 it floats between 260 and 274,
  // 1.2 seconds each way.
  TweenAnchoredMove(box, EAxis::y, 14, 1.2f)
      .SetRelative()
      .SetEase(EEase::inOutSine)
      .SetLoops(LOOP_FOREVER, ELoop::yoyo);
  return {.boxImage = box,
          .goldValueText = AddCounter(counters, "Gold", "icons/gold"),
          .diamondValueText = AddCounter(counters, "Diamonds", "icons/diamond")};
}

// Builds one column of the offer and returns only its count label, since that is all that changes
// from box to box. The card face and the rarity name are fixed here.
Label& AddRarityCount(Node& row, int rarity) {
  const auto column = AddNode(row, fmt::format("Rarity{}", rarity)).Size(146, 230);
  const auto card =
      AddPicture(column, "Card", FighterDatabase::Instance().baseCardSprites.at(rarity)).Size(105, 140).Top();
  // The question mark stands for a fighter that the offer does not disclose.
  AddLabel(card, "Unknown", "?", Theme::Outlined(64)).Stretch({0, 0, 0, 14});
  ShowRarity(AddLabel(column, "Name", {}, Theme::SMALL).Wide().Top(144).OneLine(), rarity);
  return AddLabel(column, "Count", {}, Theme::HEADING).Wide().Bottom().OneLine();
}

TreasureBoxDetailView& AddDetail(Node& screen) {
  const auto view = AddView(screen, "Detail");
  const auto panel = AddPanel(view, "Contents", EPanel::plum).Size(672, 430).At(0, -165);
  AddSectionTitle(panel, "Title", "$$box_contents").Top(24);
  const auto rarities = AddRow(panel, "Cards", {.spacing = 6}).Height(230).Top(92);
  std::vector<Label*> counts;
  counts.reserve(MAX_RARITY);
  // The place in the list is the rarity: SetTreasureBox writes the count of rarity 2 to entry 2,
  // so the columns must be added in ascending order without gaps.
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) counts.push_back(&AddRarityCount(rarities, rarity));
  const auto purse = AddCounter(view, "Purse", "icons/ticket").Width(180).At(0, -572);

  // The ticket icons are only a start, as SetPrice replaces them on both the button and the purse.
  // The name "Open" matters, because BuildTreasureBoxScene finds the button by it.
  return view.With<TreasureBoxDetailView>(TreasureBoxDetailView::Parts{
      .summary = AddSummary(view, 260, AddRow(panel, "Money", {.spacing = 40}).Height(52).Bottom(40)),
      .boxNameText = AddRibbon(view, "Name", {}).At(0, 520),
      .rareValueTexts = std::move(counts),
      .openButton = AddPriceButton(view, "Open", "icons/ticket", {}, "$$box_open", EButton::primary)
                        .Size(380, 128)
                        .At(0, -466)
                        .Sound(""),
      .purseIcon = purse.GetNode().Find("Icon")->Require<Image>(),
      .purseText = purse,
      .closeButton = AddCloseButton(view).TopRight(12, 20).Sound("")});
}

// The stage's own position is also where the cards come from: the manager passes it to
// TreasureBoxItemInfo::Reveal as the starting point. Moving the stage therefore moves the start of
// each flight.
TrapViewController& AddTrap(Node& screen) {
  const auto stage = AddNode(screen, "Capture").At(20, -330).Hidden();
  // Its pivot is where it meets the ground, so that it stays there when it jolts.
  const auto trap = AddPicture(stage, "Trap").Size(512, 448).At(0, 124).Pivot({0.5f, 1.f / 7});
  const auto bait = AddPicture(stage, "Bait").Size(140).At(64, -18);
  const auto soul = AddPicture(stage, "Soul", "boxes/soul_wait0").Size(170).With<Tova::SpriteAnimator>();
  soul->oneFrameSec = 0.15f;
  // The parent decides what a mark follows. The notice and the exclamation hang on the soul and
  // move along with it, while the sweat hangs on the stage and keeps its place there.
  const auto mark = [](Node& parent, std::string name, std::string_view sprite, Vec2 at) {
    return AddPicture(parent, std::move(name), sprite).Size(96).At(at.x, at.y);
  };
  return stage.With<TrapViewController>(TrapViewController::Parts{
      .trapImage = trap,
      .baitImage = bait,
      .soulAnimator = soul,
      .noticeObj = mark(soul, "Notice", "boxes/mark_notice", {20, 100}),
      .exclamationObj = mark(soul, "Exclamation", "boxes/mark_exclamation", {-10, 115}),
      .impatienceObj = mark(stage, "Sweat", "boxes/mark_sweat", {160, 140})});
}

TreasureBoxItemInfo& AddItemInfo(Node& screen) {
  // The position must be set before the component is added, because its Awake stores the node's
  // local position as the place to rest.
  const auto view = AddNode(screen, "Reveal").Size(520, 640).At(0, 230).Hidden();
  Image& rays = AddRays(view).Size(900);
  const auto tile = AddFighterTile(view).Scale(1.55f);
  const auto captions = AddNode(view, "Captions").Stretch();
  // The flash is a child of the screen and not of this view. Stretched inside the view it would
  // cover only 520 by 640 units.
  return view.With<TreasureBoxItemInfo>(TreasureBoxItemInfo::Parts{
      .tile = tile,
      .rays = rays,
      .captions = captions,
      .nameText = AddRibbon(captions, "Name", {}, ERibbon::blue).At(0, 262),
      .quantityText = AddLabel(captions, "Quantity", {}, Theme::Outlined(84))
                          .Width(230)
                          .At(210, -70)
                          .Rotate(8)
                          .OneLine()
                          .Tint(Theme::GOLD),
      .rarityText = AddLabel(captions, "Rarity", {}, Theme::TITLE).At(0, 345),
      .levelText = AddLabel(captions, "Level", {}, Theme::HEADING).Width(240).At(0, -156),
      .progressBar = AddCardCountBar(captions).Size(320, 48).At(0, -254),
      .flash = AddImage(screen, "Flash").Stretch().Hidden()});
}

// The name hangs below the tile: its lower edge is 82 units under the tile's and it is 76 high,
// which leaves a gap of 6.
TreasureBoxResultCard AddResultCard(Node& row, int line) {
  const auto tile = AddFighterTile(row, fmt::format("Card{}", line));
  const auto mark =
      AddPanel(tile, "New", EPanel::flat).Size(104, 42).TopLeft(-6, -14).Rotate(8).Tint(Color::Hex(0xe8404f));
  AddLabel(mark, "Text", "$$box_new").Stretch({6, 0}).OneLine();
  return {.tile = tile,
          .nameText = AddLabel(tile, "Name", {}, Theme::BODY).Size(204, 76).Bottom(-82).AlignTop(),
          .quantityText = AddLabel(tile->Strip(), "Quantity", {}, Theme::HEADING).Stretch({0, -6}).OneLine(),
          .newText = mark};
}

TreasureBoxResultView& AddResult(Node& screen) {
  const auto view = AddView(screen, "Result");
  const TreasureBoxSummary summary =
      AddSummary(view, 290, AddRow(view, "Money", {.spacing = 40}).Height(52).At(0, 84));
  AddRibbon(view, "Title", "$$box_result_title", ERibbon::gold).At(0, 530);
  // Added before the row so that it lies behind the cards. Its place is set later, by
  // SetTreasureBox.
  Node& glory = AddRays(view, "Glory").Size(600).Tint(Theme::CREAM);
  // The width of 700 is the room that SetTreasureBox fits the cards into when it scales the row.
  const auto row = AddRow(view, "Cards").Size(700, FighterTile::SIZE.y).At(0, -170);
  std::vector<TreasureBoxResultCard> cards;
  cards.reserve(MAX_RARITY);
  // One card for each slot of a box, including slots that may turn out empty; SetData hides those.
  for (int line = 0; line < MAX_RARITY; ++line) cards.push_back(AddResultCard(row, line));

  AddButton(view, "Close", "$$box_result_close").Size(340, 104).At(0, -520).Sound("");
  // This list has no field names, so its order must match the fields of
  // TreasureBoxResultView::Parts.
  return view.With<TreasureBoxResultView>(
      TreasureBoxResultView::Parts{summary, row, std::move(cards), glory});
}

}  // namespace

void BuildTreasureBoxScene(Node& scene) {
  Node& screen = AddLayer(scene, TreasureBoxSceneManager::LAYER_NAME, EDrawOrder::overModeBar);
  AddGlade(screen);
  // The initialisers run in the order written, so this is also the order of the children: the skip
  // button comes last, after the views and the flash.
  const TreasureBoxSceneManager::Parts parts{
      .treasureDetail = AddDetail(screen),
      .trap = AddTrap(screen),
      .treasureItemInfo = AddItemInfo(screen),
      .treasureResult = AddResult(screen),
      .skipButton = AddButton(screen, "Skip", "icons/fast", "$$box_skip", EButton::quiet)
                        .Size(220, 84)
                        .TopRight(24, 32)
                        .Hidden()};
  auto& manager = screen.Add<TreasureBoxSceneManager>(parts);

  // The handler outlives this lambda, so the action is copied into it, while the manager is held
  // by reference. The action's type is left open because OnClickSkipButton is const and the others
  // are not.
  const auto onClick = [&manager](const Node* button, auto action) {
    button->Require<Button>().Clicked().Subscribe(manager, [&manager, action] { (manager.*action)(); });
  };
  // Buttons are looked up by node name and used straight away, so renaming one in its Add function
  // means changing it here too.
  onClick(parts.treasureDetail.GetNode().Find("Open"), &TreasureBoxSceneManager::OnClickOpenButton);
  onClick(parts.treasureDetail.GetNode().Find("Close"), &TreasureBoxSceneManager::Exit);
  onClick(parts.treasureResult.GetNode().Find("Close"), &TreasureBoxSceneManager::Exit);
  onClick(&parts.skipButton, &TreasureBoxSceneManager::OnClickSkipButton);
}

}  // namespace Chainkeep
