#include "framework/core/message_database.h"

#include "framework/core/config.h"
#include "framework/core/table.h"

namespace Chainkeep::Tova {

MessageDatabase MessageDatabase::Load() {
  auto database = LoadTable<MessageDatabase>();
  database.Init(nullptr);
  return database;
}

void MessageDatabase::Init(ITagProcessor* processor) {
  tagProcessor = processor;
  for (const TranslateText& row : translateTexts) texts[row.key] = row;
}

void MessageDatabase::RegisterData(std::span<const std::vector<std::string>> rows) {
  translateTexts.clear();
  for (std::vector<std::string> cells : rows) {
    cells.resize(3);
    translateTexts.push_back({cells[0], cells[1], cells[2]});
  }
}

std::string MessageDatabase::GetText(std::string_view key) const {
  const std::string& text = GetTextRaw(key);
  return tagProcessor ? tagProcessor->Process(text) : text;
}

const std::string& MessageDatabase::GetTextRaw(std::string_view key) const {
  const auto found = texts.find(key);
  if (found == texts.end()) throw std::out_of_range(fmt::format("No text has the key \"{}\"", key));
  return Config::IsJP() ? found->second.jp : found->second.eng;
}

}  // namespace Chainkeep::Tova
