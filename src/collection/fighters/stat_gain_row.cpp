/*
 * Builds and fills one row of the level-up pop-up.
 */
#include "collection/fighters/stat_gain_row.h"

#include <fmt/format.h>

#include "theme/basics.h"

namespace Chainkeep {

StatGainRow StatGainRow::Create(Node& parent, std::string name, std::string_view icon,
                                std::string_view caption) {
  const auto row = AddPanel(parent, std::move(name), EPanel::slate).Size(560, 80);
  AddPicture(row, "Icon", icon).Size(60).Left(16, 3);
  AddLabel(row, "Caption", caption).Size(210, 48).Left(86, 3).AlignLeft().OneLine();
  // From the right edge, the gain spans 16 to 132 and the value 146 to 262, which leaves 14
  // between them.
  const auto number = [&](const char* part) {
    return AddLabel(row, part, {}, Theme::HEADING).Size(116, 52).OneLine();
  };
  return {row, number("Value").Right(146, 3).AlignRight(),
          number("Increase").Right(16, 3).Tint(Theme::GREEN).AlignLeft()};
}

void StatGainRow::Set(int value, int gain) const {
  valueText.SetText(std::to_string(value));
  // The plus sign is fixed text, so a gain of 0 shows "+0".
  increaseText.SetText(fmt::format("+{}", gain));
}

}  // namespace Chainkeep
