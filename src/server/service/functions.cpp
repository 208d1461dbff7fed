/*
 * Counts how many climbs covered each floor of a dungeon, and hands out players' public tower
 * records. A dungeon's counts are one title-data row, a JSON array indexed by floor, which an
 * update holds, reads, changes and stores in that order.
 */
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "server/service/operations.h"

namespace Chainkeep::Server {
namespace {

constexpr int MAX_FLOORS = 64;
constexpr std::size_t MAX_TOWER_DATA_BYTES = 16 << 20;

std::vector<int> ReadClimbers(Database& db, std::string_view key) {
  try {
    // A dungeon without a row yet reads as an empty array.
    const Json stored = Wire::Parse(FindTitleData(db, key).value_or("[]"));
    std::vector<int> climbers;
    for (const Wire::Value& count : Wire::Value(stored).Items()) climbers.push_back(count.Int(0));
    return climbers;
  } catch (const Wire::Error&) {
    throw Refusal(EStatus::conflict, "badTitleData", "The floor statistics are not an array of counts");
  }
}

}  // namespace

std::string ClimbersKey(int dungeon) { return fmt::format("tower{}climbers", dungeon + 1); }

Json UpdateAchieveData(const Call& call) {
  const std::string key = ClimbersKey(call.body["towerIndex"].Int(0, DUNGEON_COUNT - 1));
  const int first = call.body["startFloor"].Int(0, MAX_FLOORS);
  // Inclusive, and -1 makes the range empty for any start: nothing is stored, and the answer is
  // the counts as they stand.
  const int last = call.body["endFloor"].Int(-1, MAX_FLOORS - 1);
  call.db.Hold(key);  // Everyone's climbs count in the same row.
  std::vector<int> climbers = ReadClimbers(call.db, key);
  if (first <= last) {
    // Floors beyond the array start at 0: with [5] stored, a climb from 0 to 2 gives [6, 1, 1]. A
    // count at INT32_MAX stays there.
    if (std::ssize(climbers) <= last) climbers.resize(last + 1);
    for (int floor = first; floor <= last; ++floor) climbers[floor] += climbers[floor] < INT32_MAX;
    StoreTitleData(call.db, key, Wire::Dump(climbers));
  }
  return climbers;
}

Json GetEveryonesTowerData(const Call& call) {
  Json records = Json::array();
  std::size_t bytes = 0;
  for (const Wire::Value& player : call.body["value"].Items(MAX_RESULTS)) {
    auto record = call.db.Text(
        "SELECT value FROM player_data WHERE account = ? AND key = 'EveryonesTowerData' AND public = 1",
        {player.Name()});
    // Leaves no gap, so a record's place in the answer need not match the player's place in the
    // request.
    if (!record) continue;
    bytes += record->size();
    if (bytes > MAX_TOWER_DATA_BYTES) break;
    records.push_back(*std::move(record));
  }
  return records;
}

}  // namespace Chainkeep::Server
