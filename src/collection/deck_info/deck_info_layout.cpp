/*
 * Builds the deck screen's nodes and hands the manager references to those it will fill, show and
 * hide. The cards lie above a bar of relics, and a hidden question with No and Yes buttons waits
 * at the bottom. Taps on a card, No or Yes go to the manager, which is added once its parts exist.
 */
#include "collection/cards/card_views_layout.h"
#include "collection/collection_scenes.h"
#include "collection/deck_info/deck_info_scene_manager.h"
#include "data/relic_views/relic_views_layout.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

constexpr float RELIC_BAR_HEIGHT = 216;

// The handler looks the manager up at the tap, since the deck is built before the manager exists.
void MakeTappable(Node& entry, DeckInfoCardPanelView& view) {
  auto& panel = entry.Add<DeckInfoCardPanel>(view);
  panel.PointerClickCallback().Subscribe(panel,
                                         [&panel] { DeckInfoSceneManager::Instance().OnClickCard(panel); });
}

}  // namespace

void BuildDeckInfoScene(Node& scene) {
  Node& screen =
      AddLayer(scene, DeckInfoSceneManager::LAYER_NAME, EDrawOrder::picker, Tova::EMoveType::slideLeft);
  const ScreenFrame frame = AddScreenFrame(screen, {});
  frame.back.Clicked().Subscribe(screen, [&screen] { screen.Require<Tova::Layer>().CallBackEvent(); });

  const auto deck = AddDeckCards(frame.body, MakeTappable).Stretch({0, 0, 0, RELIC_BAR_HEIGHT});
  // A child of the scrolled content, so the frame moves with the card it marks.
  const auto selection = AddPanel(deck->Scroll().Content(), "Selected", EPanel::highlight).Hidden();
  selection.Size(DeckCardsView::ENTRY_SIZE.x + 20, DeckCardsView::ENTRY_SIZE.y + 20).Top();

  const auto bar = AddNode(frame.body, "Relics").Height(RELIC_BAR_HEIGHT).Bottom().Wide();
  AddPanel(bar, "Panel", EPanel::plum).Stretch({-64, -4, -64, -120});
  const auto shelf = AddScrollList(bar, "Shelf", 0, {Theme::GAP, 4}).Stretch({0, 40, 0, 0});
  RelicListView& relics = AddRelicList(shelf->Content(), 76, {.spacing = {8, 6}, .fit = true});
  AddRibbon(bar, "Title", "$$deck_info_relics", ERibbon::blue).Width(380).Top(-44).Scale(0.7f);

  // At 260 units it covers the 216 of the relic bar and the lowest 44 of the deck.
  const auto ask = AddPanel(frame.body, "Ask", EPanel::plum).Height(260).Bottom().Wide().Hidden();
  AddLabel(ask, "Question", "$$select_this_card").Top(40);

  auto& manager = screen.Add<DeckInfoSceneManager>(DeckInfoSceneManager::Parts{
      .deckCardsView = deck,
      .countText = frame.title,
      .relicListView = relics,
      .noRelicsText = AddLabel(bar, "None", "$$deck_info_no_relics").Tint(Theme::LILAC).At(0, -16),
      .askSelelObj = ask.GetNode(),
      .selectFrameObj = selection});
  // These come after the manager because their handlers need it.
  const auto buttons = AddRow(ask, "Buttons").Height(96).Bottom(44);
  AddButton(buttons, "No", "$$card_no", EButton::secondary).OnClick(manager, [&manager] {
    manager.OnClickNo();
  });
  AddButton(buttons, "Yes", "$$card_yes").OnClick(manager, [&manager] { manager.OnClickYes(); });
}

}  // namespace Chainkeep
