/*
 * Sorts the fighter records into owned and missing, shows a panel for each, and moves the page's
 * scroll view. A switch to the tab rebuilds the page and then tells the lesson, which needs the
 * panels in place. A panel's Info button leads to ShowInformation, whose pop-up refreshes that
 * panel and the deck after a level-up, and its Use button to GoToEditFirstDeck. Gliding moves
 * share one tween, so a new one replaces the one before.
 */
#include "collection/fighters/fighter_info_scene_manager.h"

#include "collection/carry_on/edit_first_deck.h"
#include "collection/fighters/fighter_panels.h"
#include "collection/fighters/fighter_popups.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "framework/layers/layer.h"
#include "platform/storage/enum_name.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "services/pop_up_root.h"

namespace Chainkeep {
namespace {

constexpr float SCROLL_DELAY = 0.5f, SCROLL_DURATION = 2, REVEAL_SECONDS = 0.2f;
/// From the end of a level-up to the start of its experience effect, in seconds.
constexpr float EXP_DELAY = 0.4f;

/// Shows one panel for each kind, named after it, and hides the panels that are left over.
template <class Panel>
void ShowKinds(std::span<const EFighterKind> kinds, std::vector<Handle<Panel>>& panels, Node& root,
               const Template& build) {
  while (panels.size() < kinds.size()) panels.emplace_back(root.Instantiate("Panel", build).Require<Panel>());
  for (size_t i = 0; i < panels.size(); ++i) {
    Node& node = panels[i]->GetNode();
    node.SetActive(i < kinds.size());
    // Skips left-over panels before `kinds[i]` would read past the end: with 12 panels and 10
    // kinds, the last two stay hidden.
    if (!node.IsActive()) continue;
    node.SetName(std::string(EnumName(kinds[i])));
    panels[i]->Set(kinds[i]);
  }
}

}  // namespace

void FighterInfoSceneManager::Start() {
  Service<ICollectionHome>().ObserveBeforeModeChanged().Subscribe(*this, [this](EHomeMode mode) {
    // A rebuild would close the button pair and reset the deck editor under a lesson that is
    // waiting on them.
    if (mode == EHomeMode::cardInfo && !tutorial.IsRunning()) Invalidate();
    tutorial.OnModeChanging(mode);
  });
  GetNode().Require<Tova::Layer>().OnBackThrottled().Subscribe(*this, [this] { OnBack(); });
}

void FighterInfoSceneManager::Invalidate() {
  std::vector<EFighterKind> owned, missing;
  for (const FighterLevelData& record : SaveData::Data().FighterLevelDatas()) {
    // Such records appear in neither group and are left out of the total as well.
    if (record.kind == EFighterKind::none || record.IsCannon() || record.IsPending() || record.IsNoGacha())
      continue;
    (record.IsAcquired() ? owned : missing).push_back(record.kind);
  }
  HideButtonsPanels();
  ShowKinds(owned, acquiredPanels, parts.acquiredFighterRoot, parts.acquiredPanel);
  ShowKinds(missing, acquirablePanels, parts.acquirableFighterRoot, parts.acquirablePanel);
  // With 12 owned and 3 missing, the title gets 12 and 15.
  parts.acquiredTitle.SetText(GetTextWith("collection_owned", owned.size(), owned.size() + missing.size()));
  parts.acquirableTitle.SetActive(!missing.empty());
  ShowFirstDeck();
}

void FighterInfoSceneManager::ShowFirstDeck() const {
  parts.editFirstDeck.Set(SaveData::Data().FirstDecks()[0], SaveData::Data().GetNumCarryOnCards());
}

void FighterInfoSceneManager::ShowInformation(AcquiredFighterInfoPanel& panel) {
  auto& popup = FighterInformationPopup::Create(PopUpRoot::Parent());
  currFighterInfoPopup = popup;
  popup.ObservableOnCompleteHide().Subscribe(*this, [this] {
    // Cleared so that OnBack stops going to a pop-up that has closed.
    currFighterInfoPopup = {};
    onHideInformationPopup.Emit();
  });
  // Holds the panel by reference, which works because Invalidate reuses panels and destroys none.
  popup.Set(panel.Kind(), [this, &panel](bool isPlayerLevelUp) {
    panel.Invalidate();
    ShowFirstDeck();  // Its cards show their levels, and a new player level may open a slot.
    DelayedCall(*this, EXP_DELAY, [&panel, isPlayerLevelUp] {
      Service<ICollectionHome>().ExpressIncreasingPlayerExp(panel.GetNode().WorldPosition(), isPlayerLevelUp);
    });
    onLevelUp.Emit(SaveData::Data().FighterLevel(panel.Kind()));
  });
  popup.Show();
}

void FighterInfoSceneManager::GoToEditFirstDeck(EFighterKind kind) {
  // A glide still under way would pull the page off the top again.
  glide.Kill();
  parts.scrollRect.SetNormalizedPosition(1);
  parts.editFirstDeck.Set(SaveData::Data().FirstDecks()[0], SaveData::Data().GetNumCarryOnCards(), kind);
}

void FighterInfoSceneManager::HideButtonsPanels() const {
  for (const auto& panel : acquiredPanels) panel->HideButtonsPanel();
}

void FighterInfoSceneManager::OnBack() {
  if (currFighterInfoPopup) return currFighterInfoPopup->Hide();
  // With no pop-up open, a back press during the lesson does nothing here.
  if (!tutorial.IsRunning()) Service<ICollectionHome>().QuitApplication();
}

void FighterInfoSceneManager::ScrollTo(const Node& target, float seconds) {
  constexpr float ROOM_ABOVE = 300;
  const Node& content = parts.scrollRect.Content();
  // Position 1 is the top, and local y falls towards the bottom. For content 2000 units high and a
  // target at -800, the glide goes to 1 + (-800 + 300) / 2000 = 0.75.
  GlideTo(1 + (content.ToLocal(target.WorldPosition()).y + ROOM_ABOVE) / content.Size().y, seconds,
          SCROLL_DELAY);
}

void FighterInfoSceneManager::ScrollBottomToTop() {
  parts.scrollRect.SetNormalizedPosition(0);
  GlideTo(1, SCROLL_DURATION, SCROLL_DELAY);
}

void FighterInfoSceneManager::Reveal(const Node& target) {
  ScrollView& scroll = parts.scrollRect;
  // The scroll view itself works out the move: it jumps, the result is read, and the old position
  // is put back within the same call, so only the glide is seen.
  const float from = scroll.NormalizedPosition();
  scroll.Reveal(target);
  const float to = scroll.NormalizedPosition();
  scroll.SetNormalizedPosition(from);
  GlideTo(to, REVEAL_SECONDS, 0);
}

void FighterInfoSceneManager::GlideTo(float normalizedPosition, float seconds, float delay) {
  ScrollView& scroll = parts.scrollRect;
  // Two tweens on one position would overwrite each other.
  glide.Kill();
  glide = TweenProperty(
      scroll, [&scroll] { return scroll.NormalizedPosition(); },
      [&scroll](float position) { scroll.SetNormalizedPosition(position); }, normalizedPosition, seconds);
  glide.SetDelay(delay).SetEase(EEase::inOutSine);
}

AcquiredFighterInfoPanel& FighterInfoSceneManager::FindAcquiredPanel(EFighterKind kind) const {
  for (const auto& panel : acquiredPanels) {
    if (panel->Kind() == kind) return *panel;
  }
  throw std::out_of_range(fmt::format("{} has no panel", EnumName(kind)));
}

}  // namespace Chainkeep
