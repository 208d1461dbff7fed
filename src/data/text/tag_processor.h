#pragma once

#include <array>
#include <string>
#include <string_view>

#include "framework/core/message_database.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

/// Fills the tags #{paramI0}, #{paramI0th} (an English ordinal) and #{paramS0}, and the same for slot 1, in
/// the texts that the text table hands out. A slot keeps its value until it is overwritten.
class TagProcessor : public Tova::Singleton<TagProcessor>, public Tova::ITagProcessor {
 public:
  static constexpr int MAX_PARAM = 2;

  std::string Process(std::string text) override;

  std::array<int, MAX_PARAM> paramI{};
  std::array<std::string, MAX_PARAM> paramS;
};

/// The text of the key with its tags filled: the integers go into the integer slots in order, and the rest
/// into the text slots.
template <class... Values>
std::string GetTextWith(std::string_view key, const Values&... values) {
  TagProcessor& tags = TagProcessor::Instance();
  size_t integers = 0;
  size_t texts = 0;
  const auto put = [&]<class T>(const T& value) {
    if constexpr (std::is_integral_v<T>) {
      tags.paramI.at(integers++) = static_cast<int>(value);
    } else {
      tags.paramS.at(texts++) = value;
    }
  };
  (put(values), ...);
  return tags.Process(Tova::MessageDatabase::Instance().GetTextRaw(key));
}

}  // namespace Chainkeep
