/*
 * Passes requests on to BackendManager and logs the answers, which arrive later through callbacks.
 * TestLogin and UpdateAchievesTest use their own component in a callback, so they capture a Handle
 * and test it first: the component may be gone by then.
 */
#include "devtools/backend_tests/backend_calls.h"

#include "data/backend/backend_manager.h"

namespace Chainkeep {
namespace {

BackendManager& Backend() { return BackendManager::Instance(); }

void OnSuccess(int newBalance) { Log::Info("Success!! 現在の残高: {}", newBalance); }

void OnError(const BackendError& error) { Log::Warning("{}", error.Report()); }

void LogBodies(const std::vector<News>& news) {
  for (const News& notice : news) Log::Info("{}", notice.body);
}

}  // namespace

void TestLogin::Start() {
  Backend().LogIn(true, [self = Handle(*this)] {
    if (self) self->loggedIn.Emit(self.Get());
  });
}

void CurrencyAddSubTest::AddGolds(int num) { Backend().AddGolds(num, OnSuccess, OnError); }

void CurrencyAddSubTest::AddDiamonds(int num) { Backend().AddDiamonds(num, OnSuccess, OnError); }

void CurrencyAddSubTest::SubtractGolds(int num) { Backend().SubtractGolds(num, OnSuccess, OnError); }

void CurrencyAddSubTest::SubtractDiamonds(int num) { Backend().SubtractDiamonds(num, OnSuccess, OnError); }

void GetNewsFromBackend::Start() {
  // Asks for the notices inside the login's callback, so that the request never goes out before
  // the login has answered.
  Backend().LogIn(false, [] { Backend().GetNews(LogBodies); });
}

void UpdateAchievesTest::UpdateAchieveData(int towerIndex, int lastFloor, int newFloor) {
  // The floors change places here: newFloor is passed on ahead of lastFloor.
  Backend().UpdateAchieveData(towerIndex, newFloor, lastFloor, [] { Log::Info("Updated!"); });
}

void UpdateAchievesTest::GetAchieveData() {
  Backend().GetAchieveData([self = Handle(*this)](const AchieveData& received) {
    // Only the copy needs the component; the answer is logged even when it is gone.
    if (self) self->data = received;
    Log::Info("{}", received.Display());
  });
}

}  // namespace Chainkeep
