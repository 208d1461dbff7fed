/*
 * Builds three layers: a titled wall for synthesis, one for the number change, and the picker that
 * both modes can share. The picker's layer has its own wall across the whole screen and, inside
 * the safe area, the grid, the card details and a dock for the question and the picked faces.
 * CardSelectSceneManager receives these nodes as references and from then on shows, hides and
 * fills them. Taps reach it through the InheritCardPanel of an entry and the grid's CardSelector,
 * or through the dock's three buttons.
 */
#include <fmt/format.h>

#include "collection/cards/card_views_layout.h"
#include "collection/collection_scenes.h"
#include "collection/picker/card_select_scene_manager.h"
#include "collection/picker/card_selector.h"
#include "collection/picker/inherit_card_panel.h"
#include "collection/synthesis/card_change_number_scene_manager.h"
#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

// Also the grid's bottom margin while the dock is shown, since FitGrid reads the dock's height.
constexpr float DOCK_HEIGHT = 352;
/// From the dock's middle: the line of text, the faces with their buttons, and each face of a pair.
constexpr float QUESTION_Y = 112, STAGE_Y = -48, PAIR_X = 86;
constexpr float FACE_SCALE = 0.88f;

/// A wall with a title that offers no way back. Returns the line of advice below the title.
Label& AddTitledWall(Node& screen, std::string_view title, std::string_view hint, EBackground tint) {
  const ScreenFrame frame = AddScreenFrame(screen, title, tint);
  frame.back.GetNode().SetActive(false);
  return AddLabel(frame.body, "Hint", hint, Theme::Outlined(26))
      .Height(44)
      .Top(16)
      .Wide(Theme::MARGIN)
      .OneLine();
}

// The highlight frame is the selection itself: InheritCardPanel reads its active state to tell
// whether the card is picked, so it has to start hidden.
void MakeSelectable(Node& entry, DeckInfoCardPanelView& view) {
  const auto frame = AddPanel(entry, "Selected", EPanel::highlight).Stretch({-14, -18}).Hidden();
  AddPicture(frame, "Check", "icons/check").Size(84).At(0, -4);
  entry.Add<InheritCardPanel>(frame.GetNode(), view);
}

// Each face needs a holder of its own, because the manager moves, scales and hides the face's
// parent. The two scales multiply: a holder that pops from 0.7 shows its face at 0.7 * 0.88 =
// 0.616 first.
DeckInfoCardPanelView& AddPickedFace(Node& stage, int index) {
  const auto holder = AddNode(stage, fmt::format("Picked{}", index)).At(index == 0 ? -PAIR_X : PAIR_X, 0);
  return AddCardPanelView(holder, "Card", ECardCaption::none).Scale(FACE_SCALE);
}

void BuildPicker(Node& screen) {
  Node& frame = AddNode(screen, "Wall").Stretch();
  AddTitledWall(frame, "$$card_select_title", "$$card_select_hint", EBackground::plum);
  Node& safe = AddNode(screen, "Safe").Stretch().With<SafeArea>();
  const auto deck = AddDeckCards(safe, MakeSelectable);
  const auto information = AddCardInformation(safe).Top(4);

  const auto dock = AddNode(safe, "Dock").Height(DOCK_HEIGHT).Bottom().Wide();
  AddPanel(dock, "Panel", EPanel::plum).Stretch({-64, -4, -64, -120});
  const auto ask = AddNode(dock, "Ask").Stretch().With<CanvasGroup>();
  Label& text = AddLabel(ask, "Question").Height(92).Wide(Theme::GAP).At(0, QUESTION_Y);
  const auto no = AddButton(ask, "No", "$$card_no", EButton::secondary).Width(160).At(-268, STAGE_Y);
  const auto yes = AddButton(ask, "Yes", "$$card_yes").Width(160).At(268, STAGE_Y);
  const auto confirm = AddButton(dock, "Confirm", "$$card_ok").Width(200).At(240, STAGE_Y);
  const auto pending = AddLabel(dock, "SecondPick", "$$synthesis_second_pick").At(0, QUESTION_Y);
  for (const float x : {-PAIR_X, PAIR_X}) {
    // Measured from the label, which stands at 112: -48 - 112 = -160 brings the slots back to the
    // height of the stage. As children of the label they vanish with it.
    AddPicture(pending, "Slot", "cards/slot").At(x, STAGE_Y - QUESTION_Y).Scale(FACE_SCALE);
  }
  Node& stage = AddNode(dock, "Stage").At(0, STAGE_Y);

  // The `true` lets a tap at the limit replace the last pick instead of opening the caution
  // dialog.
  auto& picker = screen.Add<CardSelectSceneManager>(
      CardSelectSceneManager::Parts{.frame = frame,
                                    .cardInformationView = information,
                                    .deckCardsView = deck,
                                    .gridTouches = deck.With<CanvasGroup>(),
                                    .cardSelector = deck.With<CardSelector>(deck->Scroll().Content(), true),
                                    .blackBack = dock,
                                    .selectedCards = {AddPickedFace(stage, 0), AddPickedFace(stage, 1)},
                                    .askObj = ask,
                                    .text = text,
                                    .confirmButton = confirm,
                                    .secondPickHint = pending});
  // OnClickNo and OnClickYes play "click" themselves, while OnClickConfirmButton plays nothing.
  no.Sound({}).OnClick(picker, [&picker] { picker.OnClickNo(); });
  yes.Sound({}).OnClick(picker, [&picker] { picker.OnClickYes(); });
  confirm.OnClick(picker, [&picker] { picker.OnClickConfirmButton(); });
  // A child of the button, so both show together. From the button at (240, -48), the offset (-240,
  // 160) lands on (0, 112), the place of the question.
  AddLabel(confirm, "Result", "$$synthesis_done", Theme::HEADING)
      .Tint(Theme::GOLD)
      .At(-240, QUESTION_Y - STAGE_Y);
}

}  // namespace

void BuildCardSelectScene(Node& scene) {
  // The explicit return type keeps the reference; plain `auto` deduction would drop it and ask for
  // a copy of the node.
  const auto addLayer = [&](const char* name) -> Node& {
    return AddLayer(scene, name, EDrawOrder::picker, Tova::EMoveType::slideLeft);
  };

  Node& synthesis = addLayer(CardSynthesisSceneManager::LAYER_NAME);
  AddTitledWall(synthesis, "$$synthesis_title", "$$synthesis_hint", EBackground::blue);
  synthesis.Add<CardSynthesisSceneManager>();

  Node& change = addLayer(CardChangeNumberSceneManager::LAYER_NAME);
  change.Add<CardChangeNumberSceneManager>(
      AddTitledWall(change, "$$change_number_title", {}, EBackground::green));

  BuildPicker(addLayer(CardSelectSceneManager::LAYER_NAME));
}

}  // namespace Chainkeep
