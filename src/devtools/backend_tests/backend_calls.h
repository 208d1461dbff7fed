#pragma once

#include "data/progress/achieve_data.h"
#include "platform/core/component.h"
#include "platform/core/stream.h"

// Components that each try one or two calls of BackendManager, and write what comes back to the log.
namespace Chainkeep {

/// Logs in when it starts, creating the account.
class TestLogin final : public Component {
 public:
  /// Emits this component.
  const Stream<TestLogin*>& LoggedIn() const { return loggedIn; }

 private:
  void Start() override;

  Subject<TestLogin*> loggedIn;
};

/// Changes the balances that the backend keeps. Those of the save record are not touched.
class CurrencyAddSubTest final : public Component {
 public:
  static void AddGolds(int num);
  static void AddDiamonds(int num);
  static void SubtractGolds(int num);
  static void SubtractDiamonds(int num);
};

/// Logs in when it starts, and lists the notices.
class GetNewsFromBackend final : public Component {
  void Start() override;
};

/// Adds to the floor statistics, and reads them.
class UpdateAchievesTest final : public Component {
 public:
  static void UpdateAchieveData(int towerIndex, int lastFloor, int newFloor);
  void GetAchieveData();

  /// The newest that has come.
  AchieveData data;
};

/// Does nothing: a place to try title data out.
class GetCommonDataTest final : public Component {};

/// Does nothing: a place for queries over all players.
class AllPlayersTest final : public Component {
 public:
  static void CountCurrencies() {}
};

}  // namespace Chainkeep
