/*
 * Runs a card box from offer to result as a small state machine: closed, offered, paying, opened.
 * Show draws the box and keeps it in treasureBox, which the later steps read. Payment goes through
 * tickets or diamonds, and both paths grant the box before they meet in PlayCapture. From there
 * the trap's callback starts Reveal, which shows the cards in turn and ends in ShowResult. Exit
 * returns to closed and may start a tutorial lesson on the home screen.
 */
#include "collection/boxes/treasure_box_scene_manager.h"

#include "collection/boxes/trap_view_controller.h"
#include "collection/boxes/treasure_box_item_info.h"
#include "collection/boxes/treasure_box_views.h"
#include "collection/collection_home.h"
#include "collection/fighters/collection_tutorial.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"
#include "services/economy/diamond_manager.h"

namespace Chainkeep {
namespace {

ICollectionHome& Home() { return Service<ICollectionHome>(); }
TutorialSceneManager& Overlay() { return TutorialSceneManager::Instance(); }
bool IsFinished(ETutorial lesson) { return SaveData::Instance().HasTutorialFinished(lesson); }

// Whatever is not paid in diamonds is measured in tickets, a free box included. With a price of 0,
// a free box passes CanPay even when the player holds no tickets.
int Held(ECurrency currency) {
  SaveMainData& save = SaveData::Data();
  return currency == ECurrency::diamonds ? save.Diamonds().TotalNum() : save.NumTreasureTickets();
}

void FinishTicketLesson() {
  // Read once, before the flag is set below, because both the overlay and the choice of flag
  // depend on the old value. The first opening marks lesson 1, and later ones mark lesson 2.
  const bool isFirst = !IsFinished(ETutorial::tutorialCardBoxTicket1);
  if (isFirst) Overlay().Exit();
  SaveData::Instance().SetTutorialFinished(isFirst ? ETutorial::tutorialCardBoxTicket1
                                                   : ETutorial::tutorialCardBoxTicket2);
}

}  // namespace

void TreasureBoxSceneManager::doAwake() {
  Tova::LayerManager::Instance().Find(LAYER_NAME).OnBackThrottled().Subscribe(*this, [this] { OnBack(); });
}

void TreasureBoxSceneManager::Show(ETreasureBox boxKind, ECurrency newCurrency, int newPrice) {
  // A box that is on offer, being paid for or open must not be replaced, since the later steps
  // still read it.
  if (state != EState::closed) return;
  state = EState::offered;
  currency = newCurrency;
  price = newPrice;

  const TreasureBoxDetailView& detail = parts.treasureDetail;
  detail.GetNode().SetActive(true);
  detail.SetTreasureBox(treasureBox.emplace(boxKind), CanPay());
  detail.SetPrice(currency == ECurrency::diamonds ? EUserProperty::diamond : EUserProperty::ticket, price,
                  Held(currency));
  // A new player is to open the first two boxes, but must not be shut in with one that will not open.
  const bool isLesson =
      !IsFinished(ETutorial::tutorialCardBoxTicket1) || !IsFinished(ETutorial::tutorialCardBoxTicket2);
  // During the lessons, holding 1 ticket at a price of 1 hides the button, while holding 0 shows
  // it. OnBack follows the same choice.
  detail.SetEnableCloseButton(!isLesson || !CanPay());
  // Exit leaves the result view active while the layer fades out, so the last box's result is put
  // away here.
  parts.treasureResult.GetNode().SetActive(false);
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  if (currency == ECurrency::free) OnClickOpenButton();
}

bool TreasureBoxSceneManager::CanPay() const { return Held(currency) >= price; }

void TreasureBoxSceneManager::OnClickOpenButton() {
  // The state check drops a second tap, so that a box is paid for once.
  if (state != EState::offered || !CanPay()) return;
  Log::Info("TreasureBox Open!");
  // Must come before the payment: the ticket path runs through to PlayCapture at once and sets the
  // state to opened, which a later assignment would overwrite.
  state = EState::paying;
  currency == ECurrency::diamonds ? OpenByDiamonds() : OpenByTickets();
  Tova::PlaySe("cashRegister");
}

// The grant, the price and the lesson flag are all changed before the one save, so that they are
// stored together.
void TreasureBoxSceneManager::OpenByTickets() {
  treasureBox->Grant();
  SaveData::Data().NumTreasureTickets() -= price;
  FinishTicketLesson();
  SaveData::TrySaveMain();
  Home().UpdateTreasureTicket();
  PlayCapture();
}

void TreasureBoxSceneManager::OpenByDiamonds() {
  // The callbacks may run after this method has returned, so they hold a handle to the component.
  const Handle self(*this);
  const auto paid = [self] {
    self->treasureBox->Grant();
    Home().RollCounters();
    Home().InvalidateStore();
    self->PlayCapture();
  };
  // On failure the same box is on offer again. The close button appears even during a lesson, so
  // that the player can leave without paying.
  DiamondManager::Instance().ConsumeAsync(price, paid, [self](const std::string&) {
    self->state = EState::offered;
    self->parts.treasureDetail.SetEnableCloseButton(true);
  });
}

void TreasureBoxSceneManager::PlayCapture() {
  state = EState::opened;
  parts.treasureDetail.GetNode().SetActive(false);
  parts.skipButton.SetActive(true);
  parts.trap.GetNode().SetActive(true);
  parts.trap.Play(treasureBox->TreasureBoxKind(), [this] { Spawn(*this, Reveal()); });
  onOpen.Emit(currency);
}

void TreasureBoxSceneManager::OnClickSkipButton() const {
  parts.trap.IsPlaying() ? parts.trap.Kill() : Log::Info("not playing trap animation");
}

Task<> TreasureBoxSceneManager::Reveal() {
  // Skipping applies to the capture only, so the button goes before the first card.
  parts.skipButton.SetActive(false);
  parts.treasureItemInfo.GetNode().SetActive(true);
  for (const TreasureBoxItem& line : treasureBox->Cards()) {
    // Empty slots get no jolt and no flight: quantities of 20, 0 and 1 make two reveals.
    if (line.IsEmpty() || line.quantity <= 0) continue;
    parts.trap.Jolt();
    // Waiting here keeps the cards one at a time. The trap's local position fits as a start
    // because both nodes share a parent.
    co_await parts.treasureItemInfo.Reveal(line, parts.trap.GetNode().LocalPosition());
  }
  Tova::PlaySe("trap_7");
  ShowResult();
}

void TreasureBoxSceneManager::ShowResult() const {
  Home().RollCounters();
  Home().UpdateDungeon();
  // Its deals show card counts, and its packs depend on the purse.
  Home().InvalidateStore();
  parts.treasureItemInfo.GetNode().SetActive(false);
  parts.trap.GetNode().SetActive(false);
  parts.treasureResult.GetNode().SetActive(true);
  parts.treasureResult.SetTreasureBox(*treasureBox);
}

// Works only on the offer, so the back key cannot break off a payment or the reveal.
void TreasureBoxSceneManager::OnBack() {
  if (state == EState::offered && parts.treasureDetail.HasCloseButton()) Exit();
}

void TreasureBoxSceneManager::Exit() {
  // A second tap during the fade finds the state closed and cannot start the lesson twice. While a
  // payment is pending, its callbacks still need the box and the state.
  if (state == EState::closed || state == EState::paying) return;
  state = EState::closed;
  Tova::PlaySe("click");
  StartDueLesson();
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
}

void TreasureBoxSceneManager::StartDueLesson() {
  // The soul lesson has precedence: until it is finished the deck lesson is not considered, even
  // after a diamond box that starts neither.
  if (!IsFinished(ETutorial::tutorialUnlockSoul)) {
    // It points at the home screen, which lies behind a ticket box only.
    if (currency == ECurrency::tickets) lesson = TeachUnlockedSouls();
  } else if (CollectionTutorial::IsDue()) {
    Overlay().Show("tutorial_edit_carryon_deck0", Home().TabButton(EHomeMode::cardInfo),
                   ETutorialMessagePos::Center, true);
    Overlay().Enter(false);
    Home().UpdateStoreLineup();
  }
}

// The overlay stays for the dungeon's information pop-up, which goes on from here and sets the flag.
Task<> TreasureBoxSceneManager::TeachUnlockedSouls() {
  Overlay().Enter(false);
  Overlay().Show("tutorial_unlock_soul0");
  co_await Overlay().OnTap();
  Overlay().Show("tutorial_unlock_soul1", Home().DungeonInformationButton(), ETutorialMessagePos::Center,
                 true);
}

}  // namespace Chainkeep
