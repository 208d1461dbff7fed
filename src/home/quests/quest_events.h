#pragma once

#include "platform/core/stream.h"

namespace Chainkeep {

/// Everything in the game that a quest counts.
struct QuestEvents {
  Stream<> adOrPurchase;
  Stream<> boxOpened, diamondBoxOpened;
  Stream<> freeItemTaken, dealBought;
  Stream<> fighterLevelUp, synthesis;
  Stream<> dungeonEntered, eventRoomEntered, eliteWon;

  Stream<> clubPlayed, spadePlayed, diamondPlayed, heartPlayed;
  Stream<> fullCombo;
  Stream<int> combo;
  /// How many the player has played in this battle, at each card.
  Stream<int> cardsInBattle;

  Stream<> towerPlayed, towerLastFloorReached;
  /// The new league rank, counted from 1.
  Stream<int> towerRank;
};

/// Takes the events from the screens that publish them, which must all be loaded.
QuestEvents ObserveQuestEvents();

}  // namespace Chainkeep
