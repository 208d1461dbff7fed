#pragma once

#include "collection/cards/card_information_view.h"
#include "collection/cards/deck_cards_view.h"
#include "collection/cards/deck_info_card_panel_view.h"
#include "collection/cards/fighter_stats_view.h"
#include "theme/widget.h"

// Ready-made card views, blank until they are set. Scale them for another size.
namespace Chainkeep {

/// What stands below a card's face. The view is 180 wide, and 240, 276 or 344 high.
enum class ECardCaption { none, name, nameAndSkills };

inline constexpr Vec2 CARD_INFORMATION_SIZE{696, 452};

/// It takes no touches itself.
Widget<DeckInfoCardPanelView> AddCardPanelView(Node& parent, std::string name = "Card",
                                               ECardCaption caption = ECardCaption::nameAndSkills);
/// On a panel of its own.
Widget<CardInformationView> AddCardInformation(Node& parent, std::string name = "Information");
/// 640 x 72, for dark ground.
Widget<FighterStatsView> AddFighterStats(Node& parent);
/// Covers its parent. `equip` adds what takes the taps to each new entry, given the entry's card.
Widget<DeckCardsView> AddDeckCards(Node& parent, std::function<void(Node&, DeckInfoCardPanelView&)> equip);
/// The pulsing glow behind a card of that size.
Widget<> AddCardGlory(Node& parent, Vec2 cardSize);

}  // namespace Chainkeep
