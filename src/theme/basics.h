#pragma once

#include <string>
#include <string_view>

#include "platform/ui/image.h"
#include "theme/palette.h"
#include "theme/widget.h"

// Labels, pictures and the surfaces they stand on. Every builder of the kit adds a last child of that name to
// `parent`, and wherever one takes a text, "$$key" stands for that row of the text table.
namespace Chainkeep {

/// The table's text for "$$key", with its parameter tags unfilled; any other text as it is.
std::string ResolveText(std::string_view text);

/// An empty node, to group and place others.
Widget<> AddNode(Node& parent, std::string name);

/// Centred, wrapping, and shrinking to fit its box, which is 600 wide and one line high until it is given a
/// size.
Widget<Label> AddLabel(Node& parent, std::string name, std::string_view text = {},
                       const TextStyle& style = Theme::BODY);

/// At the sprite's own size; given another, it keeps its shape. With no sprite it shows nothing.
Widget<Image> AddPicture(Node& parent, std::string name, std::string_view sprite = {});
/// Stretched or 9-sliced over whatever size it is given. With no sprite it is a plain rectangle to tint.
Widget<Image> AddImage(Node& parent, std::string name, std::string_view sprite = {});

enum class EPanel {
  parchment,  ///< A window of warm paper in a gold frame. Inked text.
  plum,       ///< A dark window with gold trim. Outlined text.
  plate,      ///< A raised cream card: a row of a list, an offer. Inked text.
  slate,      ///< A raised violet card, for the same on dark ground. Outlined text.
  inset,      ///< A hollow in parchment or in a plate.
  well,       ///< A hollow in dark ground, and a strip to put text on over a picture.
  bubble,     ///< White, for speech and hints; the sprite "ui/bubble_tail" points out of it. Inked text.
  flat,       ///< A plain white rounded shape to tint.
  highlight,  ///< A glowing frame for what is chosen; give it 12 units more on each side.
};

/// Windows (parchment and plum) swallow touches; the other kinds let them through.
Widget<Image> AddPanel(Node& parent, std::string name, EPanel kind = EPanel::parchment);

enum class ERibbon { red, blue, gold };

/// A title on a ribbon of 520 x 104, which may be made wider or narrower.
Widget<Label> AddRibbon(Node& parent, std::string name, std::string_view text, ERibbon color = ERibbon::red);
/// A heading between two ornamental rules, 640 x 56, for the sections of a list on dark ground.
Widget<Label> AddSectionTitle(Node& parent, std::string name, std::string_view text);
/// A thin rule, for parchment unless it is tinted.
Widget<Image> AddDivider(Node& parent, std::string name = "Divider");

/// Dims everything behind the parent and swallows its touches. `.With<ClickArea>()` hears of them.
Widget<Image> AddBackdrop(Node& parent, std::string name = "Backdrop");

enum class EBackground { plum, blue, green, red, amber };

/// An opaque patterned wall over the whole parent, which swallows touches.
Widget<Image> AddBackground(Node& parent, EBackground tint = EBackground::plum);

/// Slowly turning rays of light to put behind a reward, 512 across.
Widget<Image> AddRays(Node& parent, std::string name = "Rays");

/// A red dot with a sign or a number, on the parent's top right corner.
Widget<Label> AddBadge(Node& parent, std::string name = "Badge", std::string_view text = "!");
/// A dark pill of 200 x 52 with an icon on its left end and an amount. The label is its child "Value".
Widget<Label> AddCounter(Node& parent, std::string name, std::string_view icon, std::string_view text = "0");

}  // namespace Chainkeep
