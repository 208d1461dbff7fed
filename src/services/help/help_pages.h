#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/kinds/fighter_kind.h"
#include "services/help/help_kind.h"

namespace Chainkeep {

/// One thing in an illustration.
struct HelpFigure {
  enum class EForm { picture, card, ally, enemy, sign };

  EForm form;
  /// A picture's sprite, a card's numbers or a sign's text.
  std::string text;
  EFighterKind fighter = EFighterKind::none;
  /// A picture's width.
  float size = 0;
};

/// What a help page shows besides its texts.
struct HelpPage {
  /// Stands for it in the list.
  std::string icon;
  /// A row of figures for each paragraph.
  std::vector<std::vector<HelpFigure>> illustrations;
};

HelpPage DescribeHelpPage(EHelpKind kind);
/// The tuned values that a page's texts quote, as #{paramI0} and #{paramI1}.
std::array<int, 2> HelpNumbers(EHelpKind kind);

}  // namespace Chainkeep
