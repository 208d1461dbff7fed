/*
 * Keeps three hit point values as one JSON string in the preferences. Save writes it during a
 * battle, and LoadTo uses it up when restoring a status.
 */
#include "battle/engine/continue_data_saver.h"

#include <algorithm>

#include "platform/storage/preferences.h"
#include "platform/storage/record_json.h"

namespace Chainkeep {

ContinueData ContinueData::Of(const LeaderStatus& status) {
  const auto cannon = [&](size_t slot) {
    // A slot that the status lacks counts as 0: a single cannon at 30 gives 30 and 0.
    return slot < status.cannonHPs.size() ? status.cannonHPs[slot] : 0;
  };
  return {status.hp, cannon(0), cannon(1)};
}

void ContinueDataSaver::Save(const ContinueData& data) {
  // An empty optional differs from any data, so the first Save after Clear writes even unchanged
  // values.
  if (std::exchange(previousContinueData, data) != data) Service<Preferences>().SetString(KEY, ToJson(data));
}

void ContinueDataSaver::LoadTo(LeaderStatus& status) {
  const std::string text = Service<Preferences>().GetString(KEY);
  if (text.empty()) return;
  // Cleared before parsing, so that an unreadable record is dropped too and not met again.
  Clear();
  ContinueData data = ContinueData::Of(status);  // What the record lacks stays as it is.
  try {
    JsonNode::Parse(text, EJsonMode::strict, [&](const JsonNode& root) { ReadJson(root, data); });
  } catch (const RecordError& error) {
    return Log::Warning("Ignored the continue record: {}", error.what());
  }
  // With a maximum of 100, 130 becomes 100 and -5 becomes 0.
  const auto within = [](float value, float max) { return std::max(0.0f, std::min(value, max)); };
  status.hp = within(data.playerHp, status.maxHp);
  status.cannonHPs = {within(data.cannonHp0, status.maxCannonHp), within(data.cannonHp1, status.maxCannonHp)};
}

void ContinueDataSaver::Clear() {
  Service<Preferences>().SetString(KEY, "");
  previousContinueData.reset();
}

}  // namespace Chainkeep
