/*
 * Builds the screen that follows a battle: a header with the result and, below it, the picker of
 * rewards. AddPicker makes the offers, the explanation panels and the buttons and puts a
 * ResultCardRewardManager on them. BuildBattleResultScene adds the header and passes that manager
 * to the BattleResultSceneManager. Panels that explain different offers share one place and start
 * hidden, apart from the hint.
 */
#include "collection/cards/card_views_layout.h"
#include "data/relic_views/relic_views_layout.h"
#include "dungeon/rewards/battle_result_scene_manager.h"
#include "dungeon/rewards/result_card_reward_manager.h"
#include "theme/kit.h"
#include "theme/screen_layer.h"

namespace Chainkeep {
namespace {

// The offers lie low, in reach of the thumb and clear of the instructor's messages.
constexpr float HEADER_Y = 562, INFORMATION_Y = 276, PICK_Y = 34, SETS_Y = -246, BUTTONS_Y = -574;
// SET_X is measured inside the scaled node of the offers, so 159 becomes about 172 on the screen.
constexpr float SETS_SCALE = 1.08f, SET_X = 159;
// The common size of the explanations, so that one can replace another without the layout
// shifting.
constexpr Vec2 INFORMATION_SIZE{656, 340};
// How long further taps on the re-roll button are dropped after one that counted.
constexpr float DOUBLE_TAP_SECONDS = 0.5f;
/// The shares of the height that a tall window adds by which each row moves up, so that the rows spread
/// evenly over it instead of leaving bare bands at its ends.
constexpr float HEADER_SHARE = 0.45f, INFORMATION_SHARE = 0.15f, OFFERS_SHARE = -0.15f,
                BUTTONS_SHARE = -0.45f;

/// A panel like a relic's description. Returns its text.
Widget<Label> AddExplanation(Node& picker, std::string name, std::string_view icon, std::string_view title,
                             std::string_view text = {}) {
  Node& panel = AddPanel(picker, std::move(name), EPanel::plum)
                    .Size(INFORMATION_SIZE.x, INFORMATION_SIZE.y)
                    .At(0, INFORMATION_Y, INFORMATION_SHARE);
  // The picture ends at 36 + 128 = 164, which is why the name and the text begin at 190.
  AddPicture(panel, "Picture", icon).Size(128).Left(36);
  AddLabel(panel, "Name", title, Theme::Outlined(34))
      .Width(430)
      .TopLeft(190, 30)
      .Tint(Theme::GOLD)
      .AlignLeft()
      .OneLine();
  // The widget joins the panel's node with the text's label, so that a caller can place or hide
  // the whole panel and still write its text.
  return {panel, AddLabel(panel, "Text", text, Theme::Outlined(26)).Stretch({190, 88, 34, 30}).AlignLeft()};
}

/// What a re-roll costs, on a tab at the button's top.
Widget<> AddShuffleMark(Node& button, std::string name, std::string_view icon, std::string_view text) {
  // Each mark gets the same place on the button, so they are meant to be seen one at a time.
  const auto mark = AddCounter(button, std::move(name), icon, text).Size(150, 46).Top(-30).Floating();
  return mark.GetNode();
}

ResultCardRewardManager& AddPicker(Node& screen, CanvasGroup& touches) {
  // Hidden as a whole; the states of the panels inside it are separate from that.
  Node& picker = AddNode(screen, "Picker").Stretch().Hidden();
  // The one explanation not hidden on its own, so it appears together with the picker.
  Node& hint = AddExplanation(picker, "Hint", "icons/relic", "$$reward_hint_title", "$$reward_hint");
  RelicInformationView& relicInformation = AddRelicInformation(picker);
  Widget(relicInformation.GetNode())
      .Size(INFORMATION_SIZE.x, INFORMATION_SIZE.y)
      .At(0, INFORMATION_Y, INFORMATION_SHARE)
      .Hidden();
  // Made without a text. Its label goes to the ChangeNumberInformationView added below.
  const auto changeNumber =
      AddExplanation(picker, "ChangeNumberInformation", "icons/number_change", "$$reward_change_number_name");

  // The three buttons fill a width of 672, as wide as the header: this one spans -336 to -236, the
  // re-roll -222 to 28 and the confirmation 42 to 336. The gaps are 14 each, so a change of one
  // width means moving its neighbours.
  const auto deck = AddIconButton(picker, "Deck", "icons/deck").Size(100).At(-286, BUTTONS_Y, BUTTONS_SHARE);
  const auto shuffle = AddButton(picker, "Reroll", "icons/reroll", "$$reward_reroll", EButton::secondary)
                           .Size(250, 100)
                           .At(-97, BUTTONS_Y, BUTTONS_SHARE);
  const auto confirm =
      AddButton(picker, "Confirm", "$$reward_take").Size(294, 100).At(189, BUTTONS_Y, BUTTONS_SHARE);
  Node& offers = AddNode(picker, "Offers").Scale(SETS_SCALE).At(0, SETS_Y, OFFERS_SHARE);
  // Two sets whose centres are 2 * SET_X apart span that distance plus one panel's width. The
  // extra 24 of height lies wholly above them, because the rectangle is also raised by 12.
  const Vec2 offersSize = RELIC_CARD_PANEL_SIZE + Vec2(2 * SET_X, 24);
  // In a parent of its own, which narrows it to the other panels whatever scale it pops to.
  Node& cardDetails = AddNode(picker, "CardDetails")
                          .Scale(INFORMATION_SIZE.x / CARD_INFORMATION_SIZE.x)
                          .At(0, INFORMATION_Y, INFORMATION_SHARE);
  // Kept in a variable because the manager needs the label inside it, which is found by the name
  // "Value" below.
  Node& freeMark = AddShuffleMark(shuffle, "Free", "icons/star", "");

  // The initializers run in the order written, so the nodes they make become children in that
  // order too. Set0 is the left offer and Set1 the right one.
  auto& manager = picker.Add<ResultCardRewardManager>(ResultCardRewardManager::Parts{
      .touches = touches,
      .pickText = AddSectionTitle(picker, "Pick", "").At(0, PICK_Y, OFFERS_SHARE),
      .cardPanelSets = {AddRewardCardPanelSet(offers, "Set0").At(-SET_X, 0),
                        AddRewardCardPanelSet(offers, "Set1").At(SET_X, 0)},
      .tutorialRect = AddNode(offers, "TutorialRect").Size(offersSize.x, offersSize.y).At(0, 12),
      .hint = hint,
      .cardInformationView = AddCardInformation(cardDetails, "CardInformation").Hidden(),
      .relicInformationView = relicInformation,
      .synthesisInformationView = AddExplanation(picker, "SynthesisInformation", "icons/synthesis",
                                                 "$$reward_synthesis_name", "$$intro_synthesis")
                                      .Hidden(),
      .changeNumberInformationView = changeNumber.With<ChangeNumberInformationView>(*changeNumber).Hidden(),
      .shuffleButton = shuffle,
      .shuffleFreeCountText = freeMark.Find("Value")->Require<Label>(),
      .shuffleAdObj = AddShuffleMark(shuffle, "Video", "icons/video", "$$reward_reroll_video"),
      .shuffleDiamondObj = AddShuffleMark(shuffle, "Diamonds", "icons/diamond",
                                          std::to_string(REWARD_SHUFFLE_BY_DIAMOND_PRICE)),
      .confirmButton = confirm,
      .deckButton = deck,
      .flyer = AddPicture(picker, "Flyer").Size(200).Scale(0)});
  deck.OnClick(manager, [&manager] { manager.GoToDeckInfo(); });
  confirm.OnClick(manager, [&manager] { manager.OnClickConfirm(); });
  // The first tap passes at once and those within the next half second are dropped. A re-roll can
  // cost diamonds, so a double tap must not count as two.
  shuffle->Clicked().ThrottleFirst(DOUBLE_TAP_SECONDS).Subscribe(manager, [&manager] {
    manager.OnClickShuffle();
  });
  return manager;
}

}  // namespace

void BuildBattleResultScene(Node& scene) {
  Node& screen = AddLayer(scene, BattleResultSceneManager::LAYER_NAME, EDrawOrder::overBattle,
                          Tova::EMoveType::slideLeft);
  AddBackdrop(screen).Tint(Color::Hex(0x23124d, 0.82f));
  // Header and picker share this group, and the picker's manager receives it as `touches`, so it
  // can act on both together. The backdrop is outside the group.
  const auto content = AddNode(screen, "Content").Stretch().With<CanvasGroup>();

  Node& header = AddNode(content, "Header").Size(672, 140).At(0, HEADER_Y, HEADER_SHARE);
  AddRays(header).Size(260).Left(-62);
  // No picture is named here; the manager receives the image as `towerImage`.
  Image& icon = AddPicture(header, "DungeonIcon").Size(140).Left(-2);
  Node& bonus =
      AddCounter(header, "KnockOutBonus", "icons/reroll", "$$result_knock_out").Size(178, 48).At(78, 20);
  const auto next = AddButton(header, "Skip", "$$result_skip", EButton::quiet).Size(156, 80).Right(0, 16);

  // AddPicker runs inside this initializer, after the header's labels are made. The content serves
  // it twice, as the parent node and as the group for touches. The manager it returns lives on the
  // picker's node, so only a reference is held here.
  auto& manager = screen.Add<BattleResultSceneManager>(BattleResultSceneManager::Parts{
      .dungeonNameText = AddLabel(header, "Place").Width(420).BottomLeft(146, 4).AlignLeft().OneLine(),
      .winLoseText = AddLabel(header, "Verdict", {}, Theme::Outlined(60))
                         .Size(156, 90)
                         .At(-120, 22)
                         .Tint(Theme::GOLD)
                         .OneLine(),
      .towerImage = icon,
      .knockOutBonus = bonus,
      .resultCardRewardManager = AddPicker(content, content),
      .nextButton = next});
  next.OnClick(manager, [&manager] { manager.GoToNext(); });
}

}  // namespace Chainkeep
