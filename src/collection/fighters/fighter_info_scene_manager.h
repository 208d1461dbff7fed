#pragma once

#include <vector>

#include "collection/fighters/collection_tutorial.h"
#include "data/progress/fighter_level_data.h"
#include "framework/core/singleton.h"
#include "platform/tween/tween.h"

namespace Chainkeep {

class AcquirableFighterInfoPanel;
class EditFirstDeck;
class FighterInformationPopup;
class Label;
class ScrollView;

/// The mode bar's page of fighters: the carry-on deck, the kinds that the player owns and those still to
/// find. It is rebuilt at each switch to its tab, from panels that are made once and reused.
class FighterInfoSceneManager final : public Tova::SingletonComponent<FighterInfoSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "FighterInfo";

  struct Parts {
    ScrollView& scrollRect;
    EditFirstDeck& editFirstDeck;
    Label& acquiredTitle;
    Node &acquiredFighterRoot, &acquirableTitle, &acquirableFighterRoot;
    Template acquiredPanel, acquirablePanel;
  };

  explicit FighterInfoSceneManager(Parts parts) : parts(std::move(parts)) {}

  void Invalidate();
  void ShowInformation(AcquiredFighterInfoPanel& panel);
  /// Offers that kind to the carry-on deck.
  void GoToEditFirstDeck(EFighterKind kind);

  void HideButtonsPanels() const;
  void OnBack();

  // These two begin after a short delay.
  void ScrollTo(const Node& target, float seconds);
  void ScrollBottomToTop();
  /// Glides as little as will bring it into view.
  void Reveal(const Node& target);

  /// Throws unless the kind is owned and listed.
  AcquiredFighterInfoPanel& FindAcquiredPanel(EFighterKind kind) const;
  EditFirstDeck& FirstDeckEditor() const { return parts.editFirstDeck; }
  ScrollView& Scroll() const { return parts.scrollRect; }

  /// The record after each level-up, once its pop-up is closed.
  const Stream<FighterLevelData>& OnLevelUp() const { return onLevelUp; }
  const Stream<>& OnHideInformationPopupObservable() const { return onHideInformationPopup; }

 private:
  void doAwake() override { Invalidate(); }
  void Start() override;
  void ShowFirstDeck() const;
  void GlideTo(float normalizedPosition, float seconds, float delay);

  Parts parts;
  std::vector<Handle<AcquiredFighterInfoPanel>> acquiredPanels;
  std::vector<Handle<AcquirableFighterInfoPanel>> acquirablePanels;
  Handle<FighterInformationPopup> currFighterInfoPopup;
  Tween glide;
  CollectionTutorial tutorial{*this};
  Subject<> onHideInformationPopup;
  Subject<FighterLevelData> onLevelUp;
};

}  // namespace Chainkeep
