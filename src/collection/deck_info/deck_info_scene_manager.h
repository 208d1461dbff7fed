#pragma once

#include <functional>
#include <span>

#include "data/fighters/fighter_data_source.h"
#include "data/kinds/relic_kind.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class DeckCardsView;
class DeckInfoCardPanel;
class Label;
class RelicListView;

/// The screen that shows the run's cards and relics. A tap on either opens its details.
class DeckInfoSceneManager final : public Tova::SingletonComponent<DeckInfoSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "DeckInfo";

  struct Parts {
    DeckCardsView& deckCardsView;
    Label& countText;
    RelicListView& relicListView;
    Node& noRelicsText;
    Node& askSelelObj;
    Node& selectFrameObj;
  };

  explicit DeckInfoSceneManager(Parts parts) : parts(parts) {}

  /// With `onSelect`, a tap on a card asks whether to choose it instead.
  void Enter(std::span<const CardPtr> deckCards, std::span<const ERelicKind> relics,
             std::function<void(CardPtr)> onSelect = {});
  void Exit();

  /// Closes the details that are open, or else the screen.
  void OnBack();
  void OnClickCard(DeckInfoCardPanel& panel);
  void OnClickYes();
  void OnClickNo();

 private:
  void Start() override;

  Parts parts;
  std::function<void(CardPtr)> selectCallback;
  Handle<DeckInfoCardPanel> selectedPanel;
};

}  // namespace Chainkeep
