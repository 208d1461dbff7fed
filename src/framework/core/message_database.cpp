/*
 * Looks up translated texts by key and writes them into labels. Load reads the rows and Init
 * indexes them into the map that all lookups use, so changed rows need another Init. The label
 * methods share KeyOf to decide which labels to touch, and an unknown key throws out of any of
 * them.
 */
#include "framework/core/message_database.h"

#include "framework/core/config.h"
#include "framework/core/table.h"
#include "platform/core/timers.h"
#include "platform/ui/label.h"

namespace Chainkeep::Tova {
namespace {

/// A literal label holds text from outside, such as a name, which is never a key.
std::optional<std::string> KeyOf(const Label& label) {
  // "$$title" gives the key "title"; text without the prefix is left alone.
  if (label.Style().literal || !label.GetText().starts_with("$$")) return std::nullopt;
  return label.GetText().substr(2);
}

}  // namespace

MessageDatabase MessageDatabase::Load() {
  auto database = LoadTable<MessageDatabase>();
  database.Init(nullptr);
  return database;
}

void MessageDatabase::Init(ITagProcessor* processor) {
  tagProcessor = processor;
  // With duplicate keys, the last row wins.
  for (const TranslateText& row : translateTexts) texts[row.key] = row;
}

void MessageDatabase::RegisterData(std::span<const std::vector<std::string>> rows) {
  translateTexts.clear();
  for (std::vector<std::string> cells : rows) {
    // Pads a short row with empty texts and drops cells beyond the third.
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

void MessageDatabase::InterpretText(Label& label) const {
  if (const auto key = KeyOf(label)) label.SetText(GetText(*key));
}

void MessageDatabase::ApplyAllUIText(Node& object) const {
  for (Label* label : object.GetAllInChildren<Label>()) InterpretText(*label);
}

void MessageDatabase::ApplyAllUIText() const {
  for (Label* label : World::Current().Root().GetAllInChildren<Label>()) {
    if (const auto key = KeyOf(*label)) label->SetText(GetTextRaw(*key));
  }
}

Task<> MessageDatabase::ApplyAllUITextAsync(Node& object) const {
  constexpr int OBJECTS_PER_FRAME = 100;
  // Handles, because a node may be destroyed while the task waits between frames; such a node is
  // skipped below.
  std::vector<Handle<Node>> nodes;
  object.ForEach([&](Node& node) { nodes.emplace_back(node); });

  int counter = 0;
  Log::Info("start applyAllUITextCounter : {}", counter);
  for (const auto& node : nodes) {
    // Counts nodes, with or without a label, and waits before the hundredth: 250 nodes are handled
    // as 99, 100 and 51.
    if (++counter % OBJECTS_PER_FRAME == 0) co_await NextFrame();
    if (auto* label = node ? node->Get<Label>() : nullptr) InterpretText(*label);
  }
  Log::Info("applyAllUITextCounter : {}", counter);
}

}  // namespace Chainkeep::Tova
