#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "data/fighters/fighter_data_source.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class CanvasGroup;
class CardInformationView;
class CardSelector;
class DeckCardsView;
class DeckInfoCardPanelView;
class Label;

/// The screen on which cards of a deck are picked. Taps pick, No clears the pick, and Yes reports it, once in
/// each visit, and plays the mode's presentation. The caller changes the cards and closes the screen.
class CardSelectSceneManager final : public Tova::SingletonComponent<CardSelectSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "CardSelect";

  enum class EMode {
    normal,       ///< One card, which spins and is then drawn anew.
    remove,       ///< One card, which spins and vanishes.
    synthesize,   ///< Two cards, which spin into the first.
    justSelect,   ///< One card, and no presentation.
    multiSelect,  ///< Several cards, whose numbers the picker itself then changes.
  };

  struct Parts {
    /// The wall and the title. Synthesis and the number change bring their own.
    Node& frame;
    CardInformationView& cardInformationView;
    DeckCardsView& deckCardsView;
    CanvasGroup& gridTouches;
    CardSelector& cardSelector;
    /// The dark ground of the faces and the question.
    Node& blackBack;
    std::array<Handle<DeckInfoCardPanelView>, 2> selectedCards;
    /// The question with its Yes and No.
    CanvasGroup& askObj;
    Label& text;
    Node& confirmButton;
    /// Shown while a synthesis has only one of its cards.
    Node& secondPickHint;
  };

  /// How much of the screen's top the title takes, in units.
  static constexpr float TITLE_HEIGHT = 180;

  explicit CardSelectSceneManager(Parts parts) : parts(std::move(parts)) {}

  /// Each number moved by `amount`, wrapping round. Not for jokers.
  static std::vector<int> ChangeNumber(std::span<const int> numbers, int amount);
  /// The looping sparkle of a rarity, at the origin of `parent`.
  static Node* BirthEffect(Node& parent, int rarity);

  // For `multiSelect`, before Enter. A limit of 0 or less is none.
  void SetChangeNumberAmount(int amount) { changeNumberAmount = amount; }
  void SetMultiSelectLimit(int limit) { multiSelectLimit = limit; }

  void Enter(std::span<const CardPtr> deckCards, EMode newMode);
  /// Does nothing unless it is entered.
  void Exit();

  /// Redraws the grid alone.
  void UpdateDeck(std::span<const CardPtr> deckCards);
  /// Shows that card in detail; by default the one on the first face.
  void UpdateCardInformation(CardPtr card = {});
  /// Asks the mode's own question, with `text` on a further line unless it is empty.
  void AddAskText(const std::string& text);
  /// The action runs on the first press.
  void SetEnableConfirmButton(bool isEnable, std::function<void()> action);

  /// The picked cards in the grid's order, on Yes and before the presentation, which shows what the listener
  /// has made of them.
  const Stream<std::vector<CardPtr>>& OnDecidedObservable() const { return onDecided; }
  /// The card on the first face, when the presentation is over.
  const Stream<CardPtr>& OnDirectionCompletedObservable() const { return onDirectionCompleted; }
  /// The cards asked about, each time the question opens. Only a synthesis has a second.
  const Stream<std::pair<CardPtr, CardPtr>>& OnShowAskObjObservable() const { return onShowAskObj; }

  void OnClickYes();
  void OnClickNo();
  void OnClickConfirmButton();

 private:
  void doAwake() override;
  void OnClickCard(const CardPtr& card);
  void OnDeselectCard(const CardPtr& card);
  void ShowOnFace(int index, CardPtr card, Vec3 position);
  void Ask();
  void ClearPick();
  /// Gives the grid the room that the details and the question leave.
  void FitGrid();
  std::vector<CardPtr> Picks() const;
  DeckInfoCardPanelView& Face(int index) const { return *parts.selectedCards.at(index); }
  Node& Holder(int index) const;

  Task<> PresentSpin();
  Task<> PresentSynthesis(CardPtr merged);
  Task<> PresentNumberChange(std::vector<CardPtr> cards);

  Parts parts;
  std::array<Vec3, 2> pairPositions{};
  Subject<std::vector<CardPtr>> onDecided;
  Subject<CardPtr> onDirectionCompleted;
  Subject<std::pair<CardPtr, CardPtr>> onShowAskObj;
  std::function<void()> onClickConfirmCallback;
  Subscription presentation;
  Handle<Node> sparkleEffect;
  EMode mode = EMode::normal;
  int changeNumberAmount = 0, multiSelectLimit = -1;
  bool isEntered = false;
};

}  // namespace Chainkeep
