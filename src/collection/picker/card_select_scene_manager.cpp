/*
 * Carries a visit to the picker from Enter to Exit. The CardSelector decides which cards are
 * selected and reports taps; the handlers here mirror that on one or two faces, the details and
 * the question. Yes locks the input, emits the picks and then spawns a coroutine for the mode,
 * which ends by emitting onDirectionCompleted. The active flags of the holders, the details and
 * the dock serve as state: they decide which face a pick goes to and how much room FitGrid leaves,
 * so they must be set before it runs.
 */
#include "collection/picker/card_select_scene_manager.h"

#include <fmt/format.h>

#include "battle/view/effects/effect_manager.h"
#include "collection/cards/card_views_layout.h"
#include "collection/picker/card_selector.h"
#include "data/fighters/fighter_data.h"
#include "data/text/tag_processor.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"
#include "platform/tween/node_tweens.h"
#include "platform/ui/scroll_view.h"
#include "theme/celebration.h"

namespace Chainkeep {
namespace {

/// Where a single face stands, and where it comes from in a number change.
constexpr Vec3 MIDDLE{0, 0, 0}, OFF_RIGHT{600, 0, 0};
constexpr float SLIDE_SECONDS = 0.2f;

}  // namespace

// Numbers run from 0 to CARD_NUMBER_MAX. Adding COUNT before the remainder keeps small negative
// amounts in range: 0 moved by -1 gives CARD_NUMBER_MAX, and CARD_NUMBER_MAX moved by 1 gives 0.
// An amount below -COUNT could still give a negative result.
std::vector<int> CardSelectSceneManager::ChangeNumber(std::span<const int> numbers, int amount) {
  constexpr int COUNT = CARD_NUMBER_MAX + 1;
  std::vector<int> changed;
  for (const int number : numbers) changed.push_back((number + amount + COUNT) % COUNT);
  return changed;
}

// Relies on the looping sparkles standing in EEffect in order of rarity, without gaps: rarity 2
// takes the second entry after sparkleUI1Loop.
Node* CardSelectSceneManager::BirthEffect(Node& parent, int rarity) {
  const auto effect = static_cast<EEffect>(static_cast<int>(EEffect::sparkleUI1Loop) + rarity);
  return EffectManager::Instance().BirthOnCanvas(effect, parent).Get();
}

void CardSelectSceneManager::doAwake() {
  // Must be read before ShowOnFace first moves a holder, as these are the places a pair returns
  // to.
  pairPositions = {Holder(0).LocalPosition(), Holder(1).LocalPosition()};
  const CardSelector& selector = parts.cardSelector;
  selector.ObserveCardSelected().Subscribe(*this, [this](const CardPtr& card) { OnClickCard(card); });
  selector.ObserveCardDeselected().Subscribe(*this, [this](const CardPtr& card) { OnDeselectCard(card); });
}

// The mode comes first because the question's text depends on it, and the grid is filled before
// the selector lists its cards. Extra text or a confirm action set before Enter is lost here, so
// callers set them afterwards.
void CardSelectSceneManager::Enter(std::span<const CardPtr> deckCards, EMode newMode) {
  mode = newMode;
  parts.frame.SetActive(mode != EMode::synthesize && mode != EMode::multiSelect);
  AddAskText({});
  SetEnableConfirmButton(false, {});
  parts.deckCardsView.Set(deckCards);
  parts.gridTouches.SetInteractable(true);
  parts.cardSelector.Initialize(mode == EMode::synthesize    ? 2
                                : mode == EMode::multiSelect ? multiSelectLimit
                                                             : 1);
  ClearPick();
  parts.deckCardsView.ResetPosition();
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::slideLeft);
  isEntered = true;
}

void CardSelectSceneManager::Exit() {
  if (!std::exchange(isEntered, false)) return;
  // Stops a presentation still under way before the grid it belongs to is emptied.
  presentation.Dispose();
  EffectManager::Dismiss(sparkleEffect);
  parts.deckCardsView.Clear();
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::slideLeft);
}

void CardSelectSceneManager::UpdateDeck(std::span<const CardPtr> deckCards) {
  parts.deckCardsView.Set(deckCards);
}

void CardSelectSceneManager::UpdateCardInformation(CardPtr card) {
  parts.cardInformationView.Set(card ? card : Face(0).Data());
}

void CardSelectSceneManager::AddAskText(const std::string& text) {
  // A gain gets its sign here, a loss brings its own: 2 reads "+2", -1 reads "-1" and 0 stays "0".
  const std::string amount = fmt::format("{}{}", changeNumberAmount > 0 ? "+" : "", changeNumberAmount);
  const std::string question = mode == EMode::multiSelect
                                   ? GetTextWith("select_change_number_cards", amount, multiSelectLimit)
                                   : Tova::GetText("select_this_card");
  parts.text.SetText(text.empty() ? question : question + "\n" + text);
}

void CardSelectSceneManager::SetEnableConfirmButton(bool isEnable, std::function<void()> action) {
  parts.confirmButton.SetActive(isEnable);
  onClickConfirmCallback = std::move(action);
}

void CardSelectSceneManager::OnClickConfirmButton() {
  // The callback is emptied before it runs, so a second press does nothing, and the action may
  // itself set a new one through SetEnableConfirmButton.
  if (const auto action = std::exchange(onClickConfirmCallback, {})) action();
}

void CardSelectSceneManager::OnClickCard(const CardPtr& card) {
  Tova::PlaySe("click");
  parts.cardInformationView.GetNode().SetActive(true);
  parts.cardInformationView.Set(card);
  parts.blackBack.SetActive(true);
  if (mode == EMode::synthesize) {
    // The first face is kept only while its card is still picked. With A and B picked, tapping C
    // drops B, so C goes to face 1. If A was tapped away and C took face 0, then C is the last
    // pick, and tapping D drops C and fills face 0 again.
    const bool keepsFirst = Holder(0).IsActive() && std::ranges::count(Picks(), Face(0).Data()) > 0;
    const int index = keepsFirst ? 1 : 0;
    ShowOnFace(index, card, pairPositions.at(index));
    parts.secondPickHint.SetActive(!Holder(1 - index).IsActive());
    if (!parts.secondPickHint.IsActive()) Ask();
  } else {
    ShowOnFace(0, card, MIDDLE);
    Ask();
  }
  FitGrid();
  // Comes after FitGrid, since the details and the dock may just have narrowed the view.
  parts.deckCardsView.Scroll().Reveal(*parts.cardSelector.LastSelected());
}

// Runs after the selector has dropped the card, so the picks are those that remain. Without any,
// the whole pick is cleared. A synthesis hides the face of the dropped card and waits for another;
// a multiple selection shows the last remaining pick in grid order if the dropped card was on the
// face.
void CardSelectSceneManager::OnDeselectCard(const CardPtr& card) {
  const std::vector<CardPtr> picks = Picks();
  if (picks.empty()) return OnClickNo();
  Tova::PlaySe("click");
  if (mode == EMode::synthesize) {
    Holder(Face(0).Data() == card ? 0 : 1).SetActive(false);
    parts.cardInformationView.GetNode().SetActive(false);
    parts.askObj.GetNode().SetActive(false);
    parts.secondPickHint.SetActive(true);
    FitGrid();
  } else if (Face(0).Data() == card) {
    ShowOnFace(0, picks.back(), MIDDLE);
    UpdateCardInformation();
  }
}

void CardSelectSceneManager::OnClickNo() {
  Tova::PlaySe("click");
  ClearPick();
}

void CardSelectSceneManager::OnClickYes() {
  Tova::PlaySe("click");
  parts.askObj.SetInteractable(false);
  parts.gridTouches.SetInteractable(false);
  // Taken before the listeners run, as they may change the grid or the selection.
  const std::vector<CardPtr> picks = Picks();
  onDecided.Emit(picks);
  // A listener may have called Exit during the emit, and then nothing is left to present.
  if (!isEntered || mode == EMode::justSelect) return;
  presentation = Spawn(*this, mode == EMode::synthesize    ? PresentSynthesis(picks.at(0))
                              : mode == EMode::multiSelect ? PresentNumberChange(picks)
                                                           : PresentSpin());
}

Task<> CardSelectSceneManager::PresentSpin() {
  Tova::PlaySe("spin");
  co_await Face(0).SpiningGather();
  if (mode == EMode::remove) {
    Holder(0).SetActive(false);
    parts.cardInformationView.GetNode().SetActive(false);
  } else {
    Face(0).Reset();
    UpdateCardInformation();
  }
  onDirectionCompleted.Emit(Face(0).Data());
}

Task<> CardSelectSceneManager::PresentSynthesis(CardPtr merged) {
  parts.askObj.GetNode().SetActive(false);
  Tova::PlaySe("spin");
  // Not awaited, so that only the first face's spin holds up the merge.
  Face(1).SpiningGather();
  co_await Face(0).SpiningGather();

  Tova::PlaySe("synthesize");
  Holder(1).SetActive(false);
  // `merged` is first in the grid's order, which need not be the card tapped first, so the face is
  // set again.
  ShowOnFace(0, merged, MIDDLE);
  sparkleEffect = BirthEffect(Holder(0), merged->Rarity());
  if (sparkleEffect) sparkleEffect->SetAsFirstSibling();
  BurstConfetti(Holder(0));
  UpdateCardInformation();
  // Clears the highlights without a deselect event, so OnDeselectCard does not take the merged
  // face away.
  parts.cardSelector.ResetSelect();
  onDirectionCompleted.Emit(merged);
}

// Takes the cards by value, because the coroutine outlives the list in OnClickYes. Each card
// slides in from x = 600, changes in the middle and leaves to -600. Its numbers change only at its
// turn, so listeners find them all changed at onDirectionCompleted, not at onDecided.
Task<> CardSelectSceneManager::PresentNumberChange(std::vector<CardPtr> cards) {
  parts.cardInformationView.GetNode().SetActive(false);
  FitGrid();
  for (const CardPtr& card : cards) {
    ShowOnFace(0, card, OFF_RIGHT);
    co_await TweenLocalMove(Holder(0), MIDDLE, SLIDE_SECONDS);
    co_await Face(0).ChangeNumber([this, card] {
      card->numbers = ChangeNumber(card->numbers, changeNumberAmount);
      Face(0).Reset();
      Tova::PlaySe("buff1");
    });
    co_await TweenLocalMove(Holder(0), -OFF_RIGHT, SLIDE_SECONDS);
  }
  onDirectionCompleted.Emit(Face(0).Data());
}

void CardSelectSceneManager::ShowOnFace(int index, CardPtr card, Vec3 position) {
  Node& holder = Holder(index);
  // A slide or pop still running would go on overriding the position and scale set here.
  KillTweens(holder);
  holder.SetLocalPosition(position).SetLocalAngles({}).SetActive(true);
  Face(index).Set(std::move(card));
  TweenScale(holder, 1, SLIDE_SECONDS).From(Vec3(0.7f)).SetEase(EEase::outBack);
}

void CardSelectSceneManager::Ask() {
  parts.askObj.SetInteractable(true);
  parts.askObj.GetNode().SetActive(true);
  onShowAskObj.Emit({Face(0).Data(), mode == EMode::synthesize ? Face(1).Data() : nullptr});
}

void CardSelectSceneManager::ClearPick() {
  for (Node* node : {&parts.askObj.GetNode(), &parts.cardInformationView.GetNode(), &Holder(0), &Holder(1),
                     &parts.secondPickHint, &parts.blackBack}) {
    node->SetActive(false);
  }
  parts.cardSelector.ResetSelect();
  FitGrid();
}

void CardSelectSceneManager::FitGrid() {
  ScrollView& scroll = parts.deckCardsView.Scroll();
  const float top = parts.cardInformationView.GetNode().IsActive() ? CARD_INFORMATION_SIZE.y : TITLE_HEIGHT;
  const float bottom = parts.blackBack.IsActive() ? parts.blackBack.Size().y : 0;

  // The cards stay where they are while the edges move, unless they fit in the room, where they stand in
  // its middle.
  const auto topEdge = [&] { return scroll.GetNode().WorldRect().Max().y; };
  // With the view's top at 500, an offset of 100 and no lead, the cards begin at 600. If the top
  // then drops to 300, the offset becomes 300 and they still begin at 600.
  const float cardsTop = topEdge() + scroll.Offset() - parts.deckCardsView.Lead();
  Stretch(scroll.GetNode(), {0, top, 0, bottom});
  parts.deckCardsView.CentreIn(scroll.GetNode().Size().y);
  scroll.SetOffset(cardsTop + parts.deckCardsView.Lead() - topEdge());
}

std::vector<CardPtr> CardSelectSceneManager::Picks() const { return parts.cardSelector.GetSelectedCards(); }

Node& CardSelectSceneManager::Holder(int index) const { return *Face(index).GetNode().Parent(); }

}  // namespace Chainkeep
