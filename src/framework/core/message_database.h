#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/singleton.h"
#include "platform/storage/record.h"

namespace Chainkeep {
class Label;
}

namespace Chainkeep::Tova {

/// Fills in the parts of a text that are known only at run time.
class ITagProcessor {
 public:
  virtual ~ITagProcessor() = default;
  virtual std::string Process(std::string text) = 0;
};

struct TranslateText {
  std::string key;
  std::string jp;
  std::string eng;
};
CHAINKEEP_RECORD(TranslateText, key, jp, eng)

/// Every text that the player reads, by key, from content/texts/. It answers in the language configured at
/// the moment of asking: Japanese, or else English.
class MessageDatabase : public SingletonDataAsset<MessageDatabase> {
 public:
  static constexpr std::string_view TABLE_NAME = "texts";
  /// Ready for use, without a tag processor.
  static MessageDatabase Load();

  /// Indexes the rows, and sets the processor, which may be null and must outlive its use.
  void Init(ITagProcessor* processor);
  /// Replaces the rows by these of key, Japanese and English. They answer after the next Init.
  void RegisterData(std::span<const std::vector<std::string>> rows);

  bool HasText(std::string_view key) const { return texts.contains(key); }
  /// Both throw std::out_of_range for an unknown key. The raw text keeps its tags.
  std::string GetText(std::string_view key) const;
  const std::string& GetTextRaw(std::string_view key) const;

  /// Replaces a label's text that begins with "$$" by the text of the key that follows.
  void InterpretText(Label& label) const;
  /// Interprets every label of the object and its descendants.
  void ApplyAllUIText(Node& object) const;
  /// The same over all loaded scenes, leaving the texts' tags unfilled.
  void ApplyAllUIText() const;
  /// Spread over frames, a hundred objects at a time.
  Task<> ApplyAllUITextAsync(Node& object = World::Current().Root()) const;

  std::vector<TranslateText> translateTexts;

 private:
  std::map<std::string, TranslateText, std::less<>> texts;
  ITagProcessor* tagProcessor = nullptr;
};
CHAINKEEP_RECORD(MessageDatabase, translateTexts)

inline std::string GetText(std::string_view key) { return MessageDatabase::Instance().GetText(key); }

}  // namespace Chainkeep::Tova
