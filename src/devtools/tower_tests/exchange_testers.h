#pragma once

#include "devtools/tower_tests/backend_everyones_tower_data_controller.h"
#include "platform/core/component.h"

namespace Chainkeep {

/// Drives the exchange over the game backend by hand.
class SendGetEveryonesTowerDataTest final : public Component {
 public:
  void Send() { controller.Send(data); }
  void Get();

  EveryonesTowerEnemyData data;
  std::vector<EveryonesTowerEnemyData> getResult;

 private:
  BackendEveryonesTowerDataController controller;
};

/// Drives the game's own exchange, over the data store, by hand and on any date.
class MobileBackendEveryonesTowerDataControllerTester final : public Component {
 public:
  /// The game's day index of a date. The day may lie outside its month.
  static int DayToSeed(int year, int month, int day);
  int TodaysSeed() const { return DayToSeed(thisYear, thisMonth, today); }

  /// Uses the player's own two objects, and so may write the save record.
  void Send();
  /// Yesterday's runs, for a player of the record's rank.
  void Get();
  /// Uploads a thousand made-up runs, spread over June 2021.
  void RandomGenerateSend();

  EveryonesTowerEnemyData data;
  std::vector<EveryonesTowerEnemyData> result;
  int thisYear = 2021, thisMonth = 6, today = 15;
  float randomSendSecondsPerData = 0.1f;

 private:
  static Task<> SendRandomRecords(int rankMin, int rankMax, int length, float secondsPerData);
};

}  // namespace Chainkeep
