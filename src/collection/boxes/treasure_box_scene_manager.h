#pragma once

#include <optional>

#include "collection/boxes/treasure_box.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class TrapViewController;
class TreasureBoxDetailView;
class TreasureBoxItemInfo;
class TreasureBoxResultView;

/// What a card box is paid with.
enum class ECurrency { free, tickets, diamonds };

/// The card box screen. It shows what a box holds, takes its price and grants it, and only then plays the
/// capture, the cards one by one and the result: quitting half-way loses nothing.
class TreasureBoxSceneManager final : public Tova::SingletonComponent<TreasureBoxSceneManager> {
 public:
  using ECurrency = Chainkeep::ECurrency;

  static constexpr const char* LAYER_NAME = "TreasureBox";

  struct Parts {
    TreasureBoxDetailView& treasureDetail;
    TrapViewController& trap;
    /// A sibling of the trap.
    TreasureBoxItemInfo& treasureItemInfo;
    TreasureBoxResultView& treasureResult;
    Node& skipButton;
  };

  explicit TreasureBoxSceneManager(Parts parts) : parts(parts) {}

  /// Draws a new box of the kind. A free one opens at once.
  void Show(ETreasureBox boxKind, ECurrency newCurrency, int newPrice);
  /// Once for each box, after it has been paid for and granted.
  const Stream<ECurrency>& OnOpen() const { return onOpen; }

  void OnClickOpenButton();
  void OnClickSkipButton() const;
  /// Also starts the lesson that a new player is due.
  void Exit();
  void OnBack();

 private:
  enum class EState { closed, offered, paying, opened };

  void doAwake() override;
  bool CanPay() const;
  void OpenByTickets();
  void OpenByDiamonds();
  void PlayCapture();
  Task<> Reveal();
  void ShowResult() const;
  void StartDueLesson();
  Task<> TeachUnlockedSouls();

  Parts parts;
  EState state = EState::closed;
  ECurrency currency = ECurrency::free;
  int price = 0;
  std::optional<TreasureBox> treasureBox;
  Task<> lesson;
  Subject<ECurrency> onOpen;
};

/// It needs an ICollectionHome.
void BuildTreasureBoxScene(Node& scene);

}  // namespace Chainkeep
