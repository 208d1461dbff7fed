/*
 * Builds the node trees of the two fighter pop-ups and ties them to their components. Each Create
 * instantiates a node from its builder, which adds the child nodes, collects references to them in
 * Parts and adds the component that Create then requires. The texts and pictures that depend on
 * the fighter start empty and are filled by Set or Show, so a pop-up fresh from Create isn't ready
 * to be seen.
 */
#include "collection/cards/card_count_bar.h"
#include "collection/cards/card_views_layout.h"
#include "collection/cards/fighter_tile.h"
#include "collection/fighters/fighter_popups.h"
#include "platform/tween/node_tweens.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

void BuildInformation(Node& root) {
  // The texts right of the tile share one column, which runs from 236 to 236 + 390 = 626 in a
  // window 700 wide.
  constexpr float TEXT_LEFT = 236, TEXT_WIDTH = 390;
  // The title is a placeholder: it serves as nameText, and Set writes the fighter's name into it.
  const PopupFrame frame = AddPopupFrame(Stretch(root), " ", {700, 780}, EPanel::plum);
  Node& body = frame.body;
  Widget(frame.close.GetNode()).TopRight(-6, -22);

  const auto tile = AddFighterTile(body).TopLeft(4, 14).Scale(1.06f);
  AddLabel(body, "CardsCaption", "$$collection_cards", Theme::SMALL)
      .Tint(Theme::LILAC)
      .Size(TEXT_WIDTH, 32)
      .TopLeft(TEXT_LEFT, 222)
      .AlignLeft();
  const auto upgrade =
      AddPriceButton(body, "Upgrade", "icons/gold", {}, "$$collection_upgrade", EButton::primary);
  // The sounds of a level-up are played by FighterLevelUpPopup::Show.
  upgrade.Width(360).Bottom(24).Sound({});

  // Designated initialisers must follow the order in which Parts declares its fields, so
  // reordering the struct means reordering this list. The canvas group sits on the root, so
  // switching it off covers the close button and backdrop as well as the upgrade button.
  auto& popup = root.Add<FighterInformationPopup>(FighterInformationPopup::Parts{
      .bg = frame.backdrop.GetNode().Require<Image>(),
      .contents = frame.window,
      .canvasGroup = root.Add<CanvasGroup>(),
      .tile = tile,
      .nameText = frame.title,
      .rarityText = AddLabel(body, "Rarity", {}, Theme::Outlined(32))
                        .Size(TEXT_WIDTH, 48)
                        .TopLeft(TEXT_LEFT, 8)
                        .AlignLeft(),
      .explanationText = AddLabel(body, "Explanation", {}, Theme::Outlined(26))
                             .Size(TEXT_WIDTH, 150)
                             .TopLeft(TEXT_LEFT, 62)
                             .AlignLeft()
                             .AlignTop(),
      .levelText =
          AddLabel(tile->Strip(), "Level", {}, Theme::Outlined(30)).Tint(Theme::GOLD).Stretch().OneLine(),
      .cardBar = AddCardCountBar(body).Size(TEXT_WIDTH, 44).TopLeft(TEXT_LEFT, 256),
      .stats = AddFighterStats(body).Top(336),
      .upgradeButton = upgrade,
      .invalidUpgradeImage = AddPicture(upgrade, "Locked", "icons/lock").Size(60).TopLeft(-14, -14),
      .adviceText =
          AddLabel(body, "Advice", {}, Theme::Outlined(26)).Tint(Theme::GOLD).Height(56).Bottom(164)});
  upgrade.OnClick(popup, [&popup] { popup.LevelUp(); });
  frame.close.SetSound({});
  // The close button and a tap on the backdrop do the same; Hide decides whether the state allows
  // it.
  frame.close.Clicked().Merge(frame.backdrop.Clicked()).Subscribe(popup, [&popup] { popup.Hide(); });
}

void BuildLevelUp(Node& root) {
  // There is no frame or close button here: the component on the root handles clicks itself and
  // leaves after a tap.
  Image& bg = AddBackdrop(Stretch(root));
  Node& contents = AddNode(root, "Contents").Size(720, 1100);
  // Holds the portrait with its rays and glow. Play bursts the confetti on the portrait's parent,
  // which is this node, so moving the portrait elsewhere moves the confetti too.
  Node& stage = AddNode(contents, "Stage").At(0, 200);
  AddRays(stage).Size(760);
  AddPicture(stage, "Glow", "ui/glow").Size(480).Tint(Theme::GOLD);

  // Two rows of 80 with a gap of 10 take 170 in height.
  const auto rows = AddColumn(contents, "Stats", {.spacing = 10}).At(0, -310);
  // Stays hidden until Play has finished and taps are accepted.
  const auto hint = AddLabel(contents, "Continue", "$$collection_tap_to_continue").At(0, -470).Hidden();
  // Fades to 0.4 and back, 0.7 seconds each way, so one pulse takes 1.4 seconds.
  TweenAlpha(*hint, 0.4f, 0.7f).SetLoops(LOOP_FOREVER, ELoop::yoyo);

  root.Add<FighterLevelUpPopup>(FighterLevelUpPopup::Parts{
      .bg = bg,
      .contents = contents,
      .fighterImage = AddPicture(stage, "Portrait").Size(320),
      .nameText = AddLabel(contents, "Name", {}, Theme::HEADING).At(0, 0).OneLine(),
      .cardBar = AddCardCountBar(contents).Size(360, 44).At(0, -166),
      .levelUpText = AddRibbon(contents, "Title", "$$fighter_level_up").Width(580).At(0, 460),
      .levelText =
          AddLabel(contents, "Level", {}, Theme::Outlined(64)).Tint(Theme::GOLD).At(0, -80).OneLine(),
      .offence = StatGainRow::Create(rows, "Offence", "icons/offence", "$$card_stat_offence"),
      .hp = StatGainRow::Create(rows, "Hp", "icons/hp", "$$card_stat_hp"),
      .continueText = hint});
}

}  // namespace

// The reference is good until the pop-up destroys its own node at the end of Hide.
FighterInformationPopup& FighterInformationPopup::Create(Node& parent) {
  return parent.Instantiate("FighterInformation", BuildInformation).Require<FighterInformationPopup>();
}

FighterLevelUpPopup& FighterLevelUpPopup::Create(Node& parent) {
  return parent.Instantiate("FighterLevelUp", BuildLevelUp).Require<FighterLevelUpPopup>();
}

}  // namespace Chainkeep
