/*
 * Implements the basic builders of the kit, most of them by adding a node, giving it an Image or a
 * Label and setting a default size. They build on one another: AddPicture, AddPanel and the
 * backgrounds go through AddImage, and texts go through ResolveText. The returned widget can be
 * chained, so a caller's later size or tint replaces the default.
 */
#include "theme/basics.h"

#include "framework/core/message_database.h"
#include "platform/core/log.h"
#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

/// Turned as it is drawn, so that rays on a hidden screen cost nothing.
class Rays final : public Drawable {
 public:
  explicit Rays(const Image& look) : look(look) {}

  void Draw(DrawList& list) const override {
    // A full turn takes about 26 seconds. The remainder is taken in double precision, which keeps
    // the angle small and the motion smooth however long the clock has run.
    constexpr double DEGREES_PER_SECOND = -14;
    const auto saved = list.Save();
    list.Transform(glm::mat4_cast(FromEuler({0, 0, std::fmod(Time::Real() * DEGREES_PER_SECOND, 360.0)})));
    look.Draw(list);
  }

 private:
  const Image& look;
};

// The enumerator's name is part of the sprite's name: EPanel::plum gives "ui/panel_plum". Renaming
// one means renaming its sprite too.
template <class Enum>
std::string Skin(std::string_view family, Enum kind) {
  return fmt::format("ui/{}_{}", family, EnumName(kind));
}

}  // namespace

// "$$ok" looks up "ok". A missing key is logged and shown as the text itself, without the "$$", so
// the screen still builds.
std::string ResolveText(std::string_view text) {
  if (!text.starts_with("$$")) return std::string(text);
  const auto& table = Tova::MessageDatabase::Instance();
  if (table.HasText(text.substr(2))) return table.GetTextRaw(text.substr(2));
  Log::Error("no text has the key \"{}\"", text.substr(2));
  return std::string(text.substr(2));
}

Widget<> AddNode(Node& parent, std::string name) { return parent.AddChild(std::move(name)); }

Widget<Label> AddLabel(Node& parent, std::string name, std::string_view text, const TextStyle& style) {
  return AddNode(parent, std::move(name))
      .Size(600, std::ceil(style.size * 1.5f))
      .With<Label>(ResolveText(text), style);
}

Widget<Image> AddImage(Node& parent, std::string name, std::string_view sprite) {
  const auto image = AddNode(parent, std::move(name)).With<Image>(Sprite::Find(sprite));
  image->SetNativeSize();
  return image;
}

Widget<Image> AddPicture(Node& parent, std::string name, std::string_view sprite) {
  const auto picture = AddImage(parent, std::move(name), sprite);
  picture->keepAspect = true;
  return picture;
}

Widget<Image> AddPanel(Node& parent, std::string name, EPanel kind) {
  return AddImage(parent, std::move(name), Skin("panel", kind))
      .Touchable(kind == EPanel::parchment || kind == EPanel::plum);
}

Widget<Label> AddRibbon(Node& parent, std::string name, std::string_view text, ERibbon color) {
  Node& ribbon = AddImage(parent, std::move(name), Skin("ribbon", color)).Size(520, 104);
  // Pairs the ribbon's node with the label's component: placing and sizing act on the ribbon, text
  // calls on the label. At 520 x 104 the margins leave 376 x 68 for the text.
  return {ribbon, AddLabel(ribbon, "Text", text, Theme::Outlined(40)).Stretch({72, 8, 72, 28}).OneLine()};
}

Widget<Label> AddSectionTitle(Node& parent, std::string name, std::string_view text) {
  Node& title = AddNode(parent, std::move(name)).Size(640, 56);
  const auto label = AddLabel(title, "Text", text, Theme::Outlined(32)).Tint(Theme::GOLD).AutoWidth();
  // Both rules are children of the label, whose width follows its text, so they stay beside it
  // whatever its length. The left one is mirrored.
  AddImage(label, "LeftRule", "ui/flourish").Left(-136).GetNode().SetLocalScale({-1, 1, 1});
  AddImage(label, "RightRule", "ui/flourish").Right(-136);
  return {title, label};
}

Widget<Image> AddDivider(Node& parent, std::string name) {
  return AddImage(parent, std::move(name), "ui/divider").Width(480).Tint(Theme::FAINT_INK.WithAlpha(0.5f));
}

Widget<Image> AddBackdrop(Node& parent, std::string name) {
  return AddImage(parent, std::move(name)).Stretch().Tint(Theme::DIM).Touchable();
}

Widget<Image> AddBackground(Node& parent, EBackground tint) {
  return AddImage(parent, "Background", Skin("background", tint)).Stretch().Touchable();
}

Widget<Image> AddRays(Node& parent, std::string name) {
  const auto rays = AddPicture(parent, std::move(name), "ui/rays").Tint(Theme::GOLD);
  // The image stops drawing itself, since Rays draws it turned; left enabled, it would also appear
  // unturned.
  rays->SetEnabled(false);
  rays.With<Rays>(*rays);
  return rays;
}

Widget<Label> AddBadge(Node& parent, std::string name, std::string_view text) {
  const auto badge = AddImage(parent, std::move(name), "ui/badge").TopRight(-10, -10).Floating();
  // The label sits on the same node as the dot, so it needs no margins or placing of its own.
  return badge.With<Label>(ResolveText(text), Theme::Outlined(24)).OneLine();
}

Widget<Label> AddCounter(Node& parent, std::string name, std::string_view icon, std::string_view text) {
  Node& pill = AddImage(parent, std::move(name), "ui/pill").Size(200, 52);
  AddPicture(pill, "Icon", icon).Size(64).Left(-12);
  // The left margin of 54 clears the icon, which reaches from -12 to 52. At 200 wide, 128 are left
  // for the amount.
  return {pill, AddLabel(pill, "Value", text).Stretch({54, 2, 18, 4}).OneLine()};
}

}  // namespace Chainkeep
