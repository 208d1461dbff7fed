/*
 * Lets a tester send and fetch tower runs by hand through either exchange and logs what comes
 * back. Answers arrive in callbacks that hold a handle to the component, so the records are logged
 * even if it is gone by then.
 */
#include "devtools/tower_tests/exchange_testers.h"

#include "data/parameters/parameters.h"
#include "data/save/save_data.h"
#include "dungeon/tower/mobile_backend_everyones_tower_data_controller.h"
#include "dungeon/tower/tower_opponents.h"
#include "platform/core/random.h"
#include "platform/storage/digest.h"

namespace Chainkeep {
namespace {

using Tester = MobileBackendEveryonesTowerDataControllerTester;
using Exchange = MobileBackendEveryonesTowerDataController;

void LogRecords(const Exchange::Records& records) {
  Log::Info("{} records", records.size());
  for (const EveryonesTowerEnemyData& run : records) {
    Log::Info("{}: rank {}, {} floors, {} relics", run.name, run.rank, run.MaxFloor(), run.relics.size());
  }
}

}  // namespace

void SendGetEveryonesTowerDataTest::Get() {
  controller.Get([self = Handle(*this)](const Exchange::Records& records) {
    if (self) self->getResult = records;
    LogRecords(records);
  });
}

// Counts from the first of the month, so only year and month must form a real date. For June, day
// 15 adds 14 days to June 1, and day 0 gives May 31.
int Tester::DayToSeed(int year, int month, int day) {
  const std::chrono::local_days firstOfMonth(std::chrono::year(year) / month / 1);
  return static_cast<int>((firstOfMonth - Parameters::BASE_TIME).count()) + day - 1;
}

void Tester::Send() {
  Exchange::Instance().Send(data, TodaysSeed(), SaveData::Data().EveryonesTowerStatus(), SaveData::SaveMain);
}

void Tester::Get() {
  // Runs are sent under the chosen day's seed and fetched under the one before. To fetch what was
  // just sent, move `today` one day on.
  Exchange::Instance().Get(data.rank, TodaysSeed() - 1,
                           [self = Handle(*this)](const Exchange::Records& records) {
                             if (self) self->result = records;
                             LogRecords(records);
                           });
}

// The pace is passed by value, so a later change of the field does not affect an upload under way.
void Tester::RandomGenerateSend() { Spawn(*this, SendRandomRecords(0, 20, 1000, randomSendSecondsPerData)); }

Task<> Tester::SendRandomRecords(int rankMin, int rankMax, int length, float secondsPerData) {
  for (int i = 0; i < length; ++i) {
    const int seed = DayToSeed(2021, 6, Random::Global().Next(1, 31));
    // The upper bound of Next is exclusive, hence the + 1 to include rankMax.
    const int rank = Random::Global().Next(rankMin, rankMax + 1);
    auto record = CreateDummyEveryonesTowerEnemyData(seed, rank, 1).front();
    // A new id for each record makes the runs look like those of different players.
    record.guid = NewGuid();
    // With no slots to reuse, each upload is a new object. The callback keeps the status until the answer.
    const auto status = std::make_shared<EveryonesTowerStatus>();
    Exchange::Instance().Send(record, seed, *status, [status] {});
    // Spaces out the uploads without waiting for their answers. At 0.1 seconds each, a thousand
    // take at least 100 seconds.
    co_await Delay(secondsPerData);
    Log::Info("進捗率: {} %", static_cast<float>(i) * 100 / static_cast<float>(length));
  }
}

}  // namespace Chainkeep
