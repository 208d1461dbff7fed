/*
 * Replaces the numbered tags of a text with the values held in the slots, including English
 * ordinals.
 */
#include "data/text/tag_processor.h"

namespace Chainkeep {
namespace {

std::string Ordinal(int number) {
  constexpr std::array SUFFIXES{"th", "st", "nd", "rd"};
  const int last = number % 10;
  // A tens digit of 1 takes "th", so 12 and 112 differ from 22, which gives "22nd".
  const bool isRegular = last < 0 || last > 3 || number % 100 / 10 == 1;
  return std::to_string(number) + SUFFIXES[isRegular ? 0 : last];
}

void ReplaceAll(std::string& text, const std::string& tag, const std::string& value) {
  // The search resumes after the inserted value, so a value that contains its own tag cannot loop
  // forever.
  for (size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size())) {
    text.replace(at, tag.size(), value);
  }
}

}  // namespace

std::string TagProcessor::Process(std::string text) {
  for (int slot = 0; slot < MAX_PARAM && text.find("#{") != std::string::npos; ++slot) {
    ReplaceAll(text, fmt::format("#{{paramI{}}}", slot), std::to_string(paramI[slot]));
    ReplaceAll(text, fmt::format("#{{paramI{}th}}", slot), Ordinal(paramI[slot]));
    ReplaceAll(text, fmt::format("#{{paramS{}}}", slot), paramS[slot]);
  }
  return text;
}

}  // namespace Chainkeep
