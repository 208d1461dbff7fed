/*
 * Loads the table of card boxes, looks boxes up by kind, and prints what each would hold at every
 * dungeon. The sheet uses the same Gold and NumCards as a real box, so it follows any change to
 * those formulas.
 */
#include "collection/boxes/treasure_box_database.h"

#include <fstream>

#include "data/kinds/find_by_kind.h"
#include "data/runs/dungeon_info.h"
#include "framework/core/message_database.h"
#include "framework/core/table.h"

namespace Chainkeep {
namespace {

std::string OddsSheet(const TreasureBoxData& box) {
  std::string text = fmt::format("\n{}\n到達した塔,ゴールド,ダイヤ,コモン,レア,スーパーレア,ウルトラレア\n",
                                 EnumName(box.kind));
  // Rows start at dungeon 0, so the state before any dungeon, -1, has none.
  for (int dungeon = 0; dungeon < MAX_DUNGEON; ++dungeon) {
    const std::string name = BasicDungeonDatabase::Instance().dungeon.at(dungeon).Name();
    text += fmt::format("{},{},{}", name, box.Gold(dungeon), box.diamonds);
    for (int rarity = 0; rarity < MAX_RARITY; ++rarity)
      text += fmt::format(",{}枚", box.NumCards(rarity, dungeon));
    // Joins the last card column, the rarest: 3 cards at a rate of 0.05 read "3枚(5%)".
    text += fmt::format("({:g}%)\n", box.rateLegend * 100);
  }
  return text;
}

}  // namespace

std::string TreasureBoxData::Name() const { return Tova::GetText("trap_name_" + EnumName(kind)); }

TreasureBoxDatabase TreasureBoxDatabase::Load() { return Tova::LoadTable<TreasureBoxDatabase>(); }

const TreasureBoxData* TreasureBoxDatabase::Find(ETreasureBox kind) const { return FindByKind(datas, kind); }

const TreasureBoxData& TreasureBoxDatabase::Get(ETreasureBox kind) const { return GetByKind(datas, kind); }

void TreasureBoxDatabase::PrintProbabilities(const std::filesystem::path& dataFolder) const {
  std::string text;
  for (const TreasureBoxData& box : datas) text += OddsSheet(box);
  Log::Info("{}", text);

  const std::filesystem::path path = dataFolder / "../RawData/罠確率.csv";
  Log::Info("Write {} to {}", path.filename().string(), path.string());
  // A failure is only logged, and the text itself is already in the log.
  try {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file;
    // Streams otherwise fail silently. Set before opening, so that a failed open is caught too.
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file.open(path);
    // Flushed inside the try, so that a late write error is also thrown here.
    file << text << '\n' << std::flush;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
  }
}

}  // namespace Chainkeep
