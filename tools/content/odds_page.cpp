/*
 * Turns the box and fighter tables into one static HTML page for each of two languages.
 * WriteOddsPages sets the global language, then Page joins a section for each treasure box and a
 * fighter table for each rarity. The helpers pass finished HTML to each other, so a text is
 * escaped once, when it is fetched, and not again when it is put into a table or page.
 */
#include "content/odds_page.h"

#include <fmt/ranges.h>

#include "collection/boxes/treasure_box_database.h"
#include "common/files.h"
#include "data/fighters/fighter_database.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "framework/core/config.h"
#include "framework/core/table.h"

namespace Chainkeep::Content {
namespace {

using Cells = std::vector<std::string>;

// Covers text between tags; a quoted attribute would need its quotes escaped too.
std::string Escaped(std::string_view text) {
  std::string html;
  for (const char c : text) html += c == '<' ? "&lt;" : c == '&' ? "&amp;" : std::string(1, c);
  return html;
}

std::string Text(std::string_view key) { return Escaped(Tova::GetText(key)); }
std::string RarityName(int rarity) { return Text(fmt::format("rarity_{}", rarity)); }
// Takes a fraction and keeps three significant digits: 0.125 gives "12.5%" and a third gives
// "33.3%".
std::string Percent(float share) { return fmt::format("{:.3g}%", share * 100); }

/// The first row holds the headings.
std::string Table(const std::vector<Cells>& rows) {
  // HTML lets the closing tags of rows and cells be left out. There must be a first row, and the
  // cells must already be escaped.
  std::string html = fmt::format("<table>\n<tr><th>{}\n", fmt::join(rows.front(), "<th>"));
  for (const Cells& row : std::span(rows).subspan(1))
    html += fmt::format("<tr><td>{}\n", fmt::join(row, "<td>"));
  return html + "</table>\n";
}

std::string BoxSection(const TreasureBoxData& box) {
  std::vector<Cells> rows{{Text("odds_cleared"), Text("odds_gold"), Text("odds_diamonds")}};
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) rows[0].push_back(RarityName(rarity));
  // The row shows how many dungeons are cleared, while the box is asked by the index of the last
  // one, hence cleared - 1. The first row asks with -1, for none.
  for (int cleared = 0; cleared <= MAX_DUNGEON; ++cleared) {
    std::vector numbers{cleared, box.Gold(cleared - 1), box.diamonds};
    for (int rarity = 0; rarity < MAX_RARITY; ++rarity) numbers.push_back(box.NumCards(rarity, cleared - 1));
    Cells& row = rows.emplace_back();
    for (const int number : numbers) row.push_back(std::to_string(number));
  }
  // The legend text is escaped after its percentage is filled in, so the whole sentence passes
  // through once.
  return fmt::format("<h2>{}</h2>\n<p>{}</p>\n{}", Text("trap_name_" + EnumName(box.kind)),
                     Escaped(GetTextWith("odds_legend_chance", Percent(box.rateLegend))), Table(rows));
}

std::string FighterTable(int rarity) {
  const FighterDatabase& database = FighterDatabase::Instance();
  // kinds[i] belongs to rows[i + 1], since the first row holds the headings. Both must grow
  // together.
  std::vector<EFighterKind> kinds;
  std::vector<Cells> rows{{RarityName(rarity)}};
  for (const FighterDataSource& fighter : database.fighters) {
    // A fighter skipped here does not count as a rival either, so it leaves the shares of the
    // others as they are.
    if (fighter.rarity != rarity || fighter.isNoGacha || fighter.isPending) continue;
    kinds.push_back(fighter.kind);
    rows.push_back({Escaped(fighter.Name())});
  }
  const auto isUnlocked = [&](EFighterKind kind) { return database.IsUnlocked(kind); };
  for (int cleared = 0; cleared <= MAX_DUNGEON; ++cleared) {
    // IsUnlocked is given only the kind, so the progress is set in the save data before each
    // column is worked out. The last value stays there afterwards.
    SaveData::Data().AchievedDungeon() = cleared - 1;
    // Unlocked fighters of one rarity share evenly: with four of them each shows "25%". The
    // division runs only for an unlocked kind, so there is at least one rival and never a zero.
    const auto rivals = static_cast<float>(std::ranges::count_if(kinds, isUnlocked));
    rows[0].push_back(std::to_string(cleared));
    for (size_t i = 0; i < kinds.size(); ++i)
      rows[i + 1].push_back(isUnlocked(kinds[i]) ? Percent(1 / rivals) : "-");
  }
  return Table(rows);
}

std::string Page(std::string_view code, std::string_view linkToOther) {
  std::string body = fmt::format("<p>{}</p>\n<p>{}</p>\n", Text("odds_intro"), Text("odds_first_boxes"));
  for (const TreasureBoxData& box : Tova::LoadTable<TreasureBoxDatabase>().datas) body += BoxSection(box);
  body += fmt::format("<h2>{}</h2>\n<p>{}</p>\n", Text("odds_fighters"), Text("odds_fighters_intro"));
  for (int rarity = 0; rarity < MAX_RARITY; ++rarity) body += FighterTable(rarity);
  // The arguments are numbered because the title is used twice. The link is markup and goes in as
  // it stands.
  return fmt::format(R"(<!DOCTYPE html>
<html lang="{0}">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{1} - Chainkeep</title>
<link rel="stylesheet" href="style.css">
<main>
<nav>{2}</nav>
<h1>{1}</h1>
{3}</main>
</html>
)",
                     code, Text("odds_title"), linkToOther, body);
}

}  // namespace

void WriteOddsPages() {
  const std::filesystem::path folder = World::Current().ContentDir() / "pages";
  create_directories(folder);
  // Texts are looked up while Page runs, so the language has to change before each call. English
  // remains set at the end.
  Tova::Config::ChangeLanguage(ELanguage::japanese);
  Tools::WriteFile(folder / "odds.ja.html", Page("ja", R"(<a href="odds.en.html" lang="en">English</a>)"));
  Tova::Config::ChangeLanguage(ELanguage::english);
  Tools::WriteFile(folder / "odds.en.html", Page("en", R"(<a href="odds.ja.html" lang="ja">日本語</a>)"));
}

}  // namespace Chainkeep::Content
