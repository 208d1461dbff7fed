/*
 * Gathers battle results into rows by stage and wave, and turns the rows into the text of a CSV
 * file. AddResult files each result under its key, and the rates and time buckets are worked out
 * only when ToString is called. The log and the file share that same text.
 */
#include "devtools/simulators/auto_dungeon_battle_result_info.h"

#include <cmath>
#include <cstring>
#include <fstream>

#include <fmt/chrono.h>
#include <fmt/ranges.h>

#include "data/runs/dungeon_info.h"
#include "platform/core/device.h"

namespace Chainkeep {
namespace {

// Marks the file as UTF-8, so that a spreadsheet reads the Japanese titles correctly.
constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::string_view COLUMN_TITLES =
    "Dungeon,Floor,Wave,勝率,ノックアウト率,平均被ダメージ,"
    "Wave1で勝利,Wave2で勝利,Wave3で勝利,Wave4で勝利,Wave5で勝利,"
    "Wave1で負け,Wave2で負け,Wave3で負け,Wave4で負け,Wave5で負け";
/// The seconds at which each time bucket after the first begins.
constexpr std::array BUCKET_STARTS{40.0f, 70.0f, 100.0f, 130.0f};

/// With leading zeros. A half rounds up, as in a spreadsheet, where fmt alone would round it to even.
std::string Fixed(double value, int wholeDigits, int decimals) {
  const double scale = std::pow(10, decimals);
  // The width counts the whole digits, the point and the decimals. Fixed(0.5, 2, 3) is six wide
  // and gives "00.500", and 0.0625 becomes 62.5, then 63, and so "00.063".
  return fmt::format("{:0{}.{}f}", std::round(value * scale) / scale, wholeDigits + 1 + decimals, decimals);
}

std::string LocalTimeStamp() {
  const Device& device = Service<Device>();
  // The zone's offset is added beforehand, so gmtime, which knows no zones, yields the local time.
  const std::time_t local = std::chrono::system_clock::to_time_t(device.UtcNow() + device.zoneOffset);
  return fmt::format("{:%Y%m%d%H%M%S}", fmt::gmtime(local));
}

}  // namespace

std::string AutoStageBattleTotalResultInfo::ToString() const {
  std::array<int, BUCKET_STARTS.size() + 1> wins{}, losses{};
  double numWins = 0, numKnockOuts = 0, damage = 0;
  for (const AutoStageBattleResultInfo& result : list) {
    // Finds the first start that is greater than the time, so a battle of exactly 40 seconds falls
    // in the second bucket. 39.9 gives index 0, 40 gives 1, and 130 or more gives 4, the extra
    // place in the arrays.
    const auto bucket = std::ranges::upper_bound(BUCKET_STARTS, result.seconds) - BUCKET_STARTS.begin();
    ++(result.isPlayerWin ? wins : losses)[bucket];
    numWins += result.isPlayerWin;
    numKnockOuts += result.isKnockOut;
    damage += result.damage;
  }
  // A row made by AddResult gets its first result at once, so the divisor is at least one there.
  // The rates are fractions from 0 to 1, not percentages.
  const auto count = static_cast<double>(list.size());
  return fmt::format("{},{},{},{},{},{},{},{}", dungeon, floor, waveName, Fixed(numWins / count, 2, 3),
                     Fixed(numKnockOuts / count, 2, 3), Fixed(damage / count, 5, 1), fmt::join(wins, ","),
                     fmt::join(losses, ","));
}

void AutoDungeonBattleResultInfo::AddResult(const AutoStageBattleResultInfo& result) {
  // Seen as its key alone, the result is compared by dungeon, floor, stage type and wave, and not
  // by how the battle went.
  const AutoStageKey& key = result;
  auto row = std::ranges::find_if(list, [&key](const AutoStageKey& each) { return each == key; });
  // A new row goes to the end, so rows keep the order in which their first results came.
  if (row == list.end()) row = list.insert(row, AutoStageBattleTotalResultInfo{key});
  row->AddResult(result);
}

std::string AutoDungeonBattleResultInfo::ToString() const {
  const auto numGacha = dungeons | std::views::transform([](int index) {
                          return BasicDungeonDatabase::Instance().dungeon.at(index).virtualNumGacha;
                        });
  const auto rows = list | std::views::transform(&AutoStageBattleTotalResultInfo::ToString);
  // The first line carries on after the titles with the battle count and one gacha number for each
  // dungeon.
  return fmt::format("{},バトル回数→,{},想定ガチャ回数→,{}\n{}", COLUMN_TITLES, numBattlesPerStage,
                     fmt::join(numGacha, ","), fmt::join(rows, "\n"));
}

void AutoDungeonBattleResultInfo::PrintLog() const { Log::Info("{}", ToString()); }

bool AutoDungeonBattleResultInfo::WriteToCSV(const std::filesystem::path& dataDir) const {
  const std::string name =
      fmt::format("Result_{}_{}_{}.csv", fmt::join(dungeons, ""), numBattlesPerStage, LocalTimeStamp());
  const std::string path = dataDir.string() + '/' + csvWritePath + name;
  const std::string content = ToString();
  Log::Info("Write {} to {}", name, path);

  std::ofstream file(path, std::ios::binary);
  file << BYTE_ORDER_MARK << content << '\n';
  // Closing flushes what is still buffered, so a write that fails only then also shows in the
  // check below.
  file.close();
  if (!file) Log::Error("Cannot write {}: {}", path, std::strerror(errno));
  return file.good();
}

}  // namespace Chainkeep
