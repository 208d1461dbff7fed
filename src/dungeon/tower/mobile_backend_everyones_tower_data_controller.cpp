/*
 * Uploads a finished run and fetches other players' runs as objects of one store class, found by
 * day seed and rank. Sending encodes the run to text, compresses it and stores every byte as an
 * integer, the form that ReadForeignRecord takes back. The two slots in the player's status tie
 * stored objects to days: a send picks its target from them, and the answer updates them and then
 * saves.
 */
#include "dungeon/tower/mobile_backend_everyones_tower_data_controller.h"

#include "data/save/record_codec.h"
#include "dungeon/tower/foreign_record.h"
#include "dungeon/tower/string_compressor.h"
#include "framework/core/config.h"
#include "platform/net/data_store_client.h"

namespace Chainkeep {
namespace {

using Controller = MobileBackendEveryonesTowerDataController;

// The caller's action learns only that the call failed; the details go to the log. It may be
// empty, and calling an empty std::function would throw.
OnBackendError Reporting(Controller::Action onError) {
  return [onError = std::move(onError)](const BackendError& error) {
    Log::Error("{}", error.Report());
    if (onError) onError();
  };
}

Controller::Records ReadRecords(std::span<const StoreObject> objects) {
  Controller::Records records;
  for (const StoreObject& object : objects) {
    // The try is inside the loop so that a bad record costs only itself and the rest of the answer
    // is still used.
    try {
      const auto* body = object.Find<StoreObject::Integers>(Controller::BODY);
      if (!body) throw RecordError("it has no body");
      records.push_back(ReadForeignRecord(*body));
    } catch (const RecordError& error) {
      Log::Info("Dropped the tower record {}: {:.200}", object.objectId, error.what());
    }
  }
  return records;
}

}  // namespace

void MobileBackendEveryonesTowerDataController::Send(const EveryonesTowerEnemyData& data, int seed,
                                                     EveryonesTowerStatus& status, Action save,
                                                     Action onError, Action onStored) {
  StoreObject object{.className = CLASS_NAME};
  if (const SentMobileBackendDataStatus& last = status.lastSentData; !last.IsEmpty()) {
    // With slots for days 8 and 7, a send for day 8 overwrites its own object, while one for day 9
    // takes over that of day 7. An empty slot leaves the id unset.
    const SentMobileBackendDataStatus& target = last.seed == seed ? last : status.secondLastSentData;
    if (!target.IsEmpty()) object.objectId = target.objectId;
  }
  const std::vector<std::uint8_t> body = StringCompressor::Compress(EncodeTowerRun(data));
  object.fields = {{GUID, data.guid},
                   {RANK, data.rank},
                   {BODY, StoreObject::Integers(body.begin(), body.end())},
                   {VERSION, CurrentBundleVersion::versionInt},
                   {SEED, seed}};

  const auto stored = [&status, seed, save = std::move(save),
                       onStored = std::move(onStored)](const std::string& objectId) {
    if (onStored) onStored();
    SentMobileBackendDataStatus& last = status.lastSentData;
    // A store that has lost the day's object answers with a new id.
    if (last.seed == seed && last.objectId == objectId) return;
    // Only a change of day moves the last slot down. A new id for the same day replaces it in
    // place, which keeps yesterday's entry.
    if (last.seed != seed && !last.IsEmpty()) status.secondLastSentData = last;
    last = {seed, objectId};
    save();
  };
  Service<DataStoreClient>().Save(object, stored, Reporting(std::move(onError)));
}

void MobileBackendEveryonesTowerDataController::Get(int myRank, int yesterdaySeed,
                                                    std::function<void(Records)> resultCallback,
                                                    Action onError) {
  using enum StoreQuery::EComparison;
  const StoreQuery query{
      .className = CLASS_NAME,
      .conditions = {{SEED, equal, yesterdaySeed}, {RANK, atLeast, myRank}, {RANK, atMost, myRank + 1}},
      .orderBy = RANK,
      .limit = MAX_RESULTS};
  const auto onFound = [resultCallback = std::move(resultCallback)](const std::vector<StoreObject>& objects) {
    resultCallback(ReadRecords(objects));
  };
  Service<DataStoreClient>().Find(query, onFound, Reporting(std::move(onError)));
}

}  // namespace Chainkeep
