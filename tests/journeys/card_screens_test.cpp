/*
 * Drives the screens that show and pick cards, most of them fed from one deck that the fixture
 * deals. The screens work on that deck itself, so a test taps cards and buttons and then reads the
 * deck's numbers, while a counter shows how often a screen has reported its end. Card paths count
 * places in the grid, which goes by card number and not by deck order; the two agree only while
 * the deck is sorted. The last tests build a grid of their own to try the selection rules without
 * a whole screen.
 */
#include "collection/cards/card_views_layout.h"
#include "collection/cards/deck_cards_view.h"
#include "collection/deck_info/deck_info_scene_manager.h"
#include "collection/picker/card_select_scene_manager.h"
#include "collection/picker/card_selector.h"
#include "collection/picker/inherit_card_panel.h"
#include "collection/picker/select_inreritance_scene_manager.h"
#include "collection/picker/synthesis_candidate_card.h"
#include "collection/synthesis/card_change_number_scene_manager.h"
#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "data/fighters/fighter_database.h"
#include "data/runs/dungeon_info.h"
#include "journeys/shared_scenes_test.h"
#include "platform/core/scenes.h"
#include "services/pop_up_root.h"
#include "theme/kit.h"

namespace Chainkeep {
namespace {

using enum EFighterKind;
using EMode = CardSelectSceneManager::EMode;
using testing::ElementsAre;
using testing::HasSubstr;

class CardScreens : public SharedScenesTest {
 protected:
  CardScreens() {
    BootPastTutorials();
    // Just the scenes used here are loaded; the managers reached through Instance depend on them.
    for (const char* scene : {"CardSelectScene", "DeckInfoScene"}) Service<Scenes>().Load(scene);
    Deal(4);
  }

  /// Cards numbered 1, 2, 3 and so on.
  void Deal(int count, EFighterKind kind = knight0) {
    deck.cards.clear();
    // The number strings count from 0, so "0" gives the card 1 and "9" the card 10. After ten
    // cards they start again, so a deal of 40 holds each number four times.
    for (int i = 0; i < count; ++i)
      deck.Add(FighterDatabase::Instance().Create(kind, std::to_string(i % 10), 0));
  }

  // In deck order. A merged card reads as "2/4" and a joker as "*".
  std::vector<std::string> Numbers() const {
    std::vector<std::string> numbers;
    numbers.reserve(deck.cards.size());
    for (const CardPtr& card : deck.cards) numbers.push_back(card->GetNumberString());
    return numbers;
  }

  void TapEach(std::initializer_list<const char*> paths) {
    for (const char* path : paths) driver.Tap(path);
  }

  static CardSelectSceneManager& Picker() { return CardSelectSceneManager::Instance(); }

  Deck deck;
  int completions = 0;
  // Counts the calls instead of setting a flag, so that a screen completing twice is noticed.
  std::function<void()> complete = [this] { ++completions; };
};

TEST_F(CardScreens, SynthesisMergesTheTwoCardsThatAreShownOnce) {
  int merges = 0;
  CardSynthesisSceneManager::OnSynthesised().Subscribe(Picker(), [&] { ++merges; });
  // This joker becomes the fifth card of the deck, and the grid must leave it out.
  deck.Add(FighterDatabase::Instance().Create(crownCat));
  CardSynthesisSceneManager::Instance().Enter(deck, {.fighters = {archer0}}, complete);
  driver.Await("Card3");
  EXPECT_FALSE(driver.IsVisible("Card4")) << "the joker is not offered";

  // The second tap on Card0 takes it back, so only Card1 is left, which is too few for a merge.
  TapEach({"Card0", "Card1", "Card0"});
  EXPECT_FALSE(driver.IsVisible("Yes"));
  // Card2 makes the pair complete, then Card3 takes its place, leaving the cards 2 and 4.
  TapEach({"Card2", "Card3"});  // The last replaces the one before, on the first face.
  driver.Expect("Picked0/Number", "4");
  driver.Expect("Picked1/Number", "2");
  driver.DoubleTap("Yes");
  driver.Await("Confirm");
  // The deck is changed before the result is confirmed: the 4 has gone into the card 2, which
  // keeps its place.
  EXPECT_THAT(Numbers(), ElementsAre("1", "2/4", "3", "*"));
  driver.Expect("Information/Name", "Hunter");
  // The caller is told only when the result is confirmed, not when the merge is done.
  EXPECT_EQ(completions, 0);
  driver.DoubleTap("Confirm");
  driver.AwaitGone("CardSelect");
  EXPECT_EQ(merges, 1);
  EXPECT_EQ(completions, 1);

  CardSynthesisSceneManager::Instance().Enter(deck, {}, complete);
  // Card1 is now the merged 2/4, which is what makes the question speak of two numbers.
  TapEach({"Card0", "Card1"});
  EXPECT_THAT(driver.TextOf("Question"), HasSubstr("two numbers"));
}

TEST_F(CardScreens, ANumberChangeShiftsUpToItsLimitAndMayBeFollowedByAnother) {
  auto& screen = CardChangeNumberSceneManager::Instance();
  // The first change ends by entering the same screen again, so the manager must allow a new Enter
  // from within its own completion.
  screen.Enter(deck, -2, [&] { screen.Enter(deck, 1, complete); });
  TapEach({"Card0", "Card0"});
  EXPECT_FALSE(driver.IsVisible("Yes")) << "nothing is picked";
  // Three picks are the limit, so Card3 takes the place of Card2 and the card 3 is left as it is.
  TapEach({"Card0", "Card1", "Card2", "Card3"});
  EXPECT_THAT(driver.TextOf("Question"), HasSubstr("-2"));
  driver.Tap("Yes");
  driver.AwaitGone("Yes");
  // Numbers run in a circle from 1 to 10: 1 less 2 is 9, 2 less 2 is 10, and 4 less 2 is 2.
  EXPECT_THAT(Numbers(), ElementsAre("9", "10", "3", "2"));

  // The grid is now sorted 2, 3, 9, 10, so Card3 is the 10 in the deck's second place. One more
  // takes it round to 1.
  TapEach({"Card3", "Yes"});
  driver.AwaitGone("CardSelect");
  EXPECT_THAT(Numbers(), ElementsAre("9", "1", "3", "2"));
  EXPECT_EQ(completions, 1);
}

TEST_F(CardScreens, WithNothingToChooseBothScreensCompleteAtOnce) {
  // A deck of nothing but jokers leaves neither screen a card to offer.
  for (CardPtr& card : deck.cards) card = FighterDatabase::Instance().Create(crownCat);
  CardChangeNumberSceneManager::Instance().Enter(deck, 1, complete);
  CardSynthesisSceneManager::Instance().Enter(deck, {}, complete);
  // Checked before any frame is stepped, so both calls came from within Enter.
  EXPECT_EQ(completions, 2);
  driver.Wait(1);
  EXPECT_FALSE(driver.IsVisible("CardSelect"));
}

TEST_F(CardScreens, ThePickerGrowsWithTheDeckAndShowsWhatItsCallerDidToThePick) {
  // Opened and closed once with four cards, so that the second Enter has to enlarge a grid already
  // in use.
  Picker().Enter(deck.cards, EMode::justSelect);
  Picker().Exit();
  Deal(40);
  Picker().Enter(deck.cards, EMode::normal);
  // The picker hands over the picks themselves, and the subscriber's change to the card must show
  // in the details afterwards.
  Picker().OnDecidedObservable().Subscribe(Picker(), [](const std::vector<CardPtr>& picks) {
    picks.at(0)->AddCommonSkill(EFighterSkillKind::hpUp1);
    picks.at(0)->ApplyIncreasingByCommonSkill();
  });
  Picker().OnDirectionCompletedObservable().Subscribe(Picker(), complete);
  TapEach({"Card0", "No", "Card39", "Yes"});
  driver.Expect("Information/Skill0/Name", "Skill:1 HP I");
  driver.Expect("Stats/hp/Increase", fmt::format("+{}", static_cast<int>(deck.cards[39]->staticIncreaseHp)));
  EXPECT_EQ(completions, 1);
  // Once the pick is decided, the other cards no longer take taps.
  EXPECT_FALSE(driver.CanTap("Card38"));
}

TEST_F(CardScreens, AGridThatFitsStandsInTheMiddleOfItsRoomAndALongOneStartsAtTheTop) {
  const auto middleOf = [this](std::string_view path) { return driver.Find(path).WorldRect().Center(); };
  Deal(3);
  Picker().Enter(deck.cards, EMode::normal);
  for (const char* pick : {"", "Card2"}) {  // Before a pick, and with the details and the question open.
    if (*pick) driver.Tap(pick);
    SCOPED_TRACE(pick);
    EXPECT_NEAR(middleOf("Card1").y, middleOf("CardSelect/Deck").y, 1);
    EXPECT_NEAR(middleOf("Card1").x, middleOf("CardSelect/Deck").x, 1);
    // Makes sure that the three cards stand side by side, without which the centre checks would
    // say little.
    EXPECT_LT(middleOf("Card0").x, middleOf("Card1").x);
  }
  driver.Tap("No");
  Picker().Exit();

  Deal(40);
  Picker().Enter(deck.cards, EMode::normal);
  const Rect view = driver.Find("CardSelect/Deck").WorldRect();
  // The first row starts below the top of the view by the margin and one space.
  EXPECT_NEAR(driver.Find("Card0").WorldRect().Max().y,
              view.Max().y - DeckCardsView::TOP_MERGIN - DeckCardsView::SPACE, 1);
  TapEach({"Card39"});
  EXPECT_TRUE(driver.CanTap("Card39")) << "a pick far down is scrolled into view";
  EXPECT_FALSE(driver.CanTap("Card0"));
}

TEST_F(CardScreens, InTheDeckViewBackClosesDetailsBeforeTheScreen) {
  Deal(40);
  // Three relics of one kind, so the path Relic0 has something to open.
  const std::vector relics(3, ERelicKind::comboHpUpMinor);
  DeckInfoSceneManager::Instance().Enter(deck.cards, relics);
  for (const char* path : {"Card39", "Relic0"}) {
    driver.Tap(path);
    driver.Wait(0.5f);
    EXPECT_FALSE(driver.CanTap("Back"));
    driver.Back();
    // If this second press counted, it would leave the screen and the Back button could not be
    // tapped below.
    driver.Back();  // Too soon to count.
    driver.Wait(1);
    EXPECT_TRUE(driver.CanTap("Back"));
  }
  driver.Tap("Back");
  driver.AwaitGone("DeckInfo");

  CardPtr chosen;
  DeckInfoSceneManager::Instance().Enter(deck.cards, {}, [&](CardPtr card) { chosen = std::move(card); });
  TapEach({"Card0", "No", "Card4", "Yes"});
  // Sorted by number, the four 1s fill Card0 to Card3, so Card4 is the first 2, the second card
  // dealt.
  EXPECT_EQ(chosen, deck.cards[1]);
}

TEST_F(CardScreens, CandidatesShareALimitAndExplainThemselvesWhenHeld) {
  const auto grid = AddDeckCards(PopUpRoot::Parent(), [](Node& entry, DeckInfoCardPanelView& view) {
    entry.Add<SynthesisCandidateCard>(view);
  });
  grid->Set(deck.cards);
  const auto isSelected = [&](const char* path) {
    return driver.Find(path).Require<SynthesisCandidateCard>().IsSelected();
  };
  // Two picks are the limit here, and the third tap is refused instead of replacing one.
  TapEach({"Card0", "Card1", "Card2"});
  EXPECT_FALSE(isSelected("Card2"));
  TapEach({"Card0", "Card2"});
  // Holding a card opens its details but must not undo the pick made by the tap before.
  driver.LongPress("Card2");
  EXPECT_TRUE(isSelected("Card2"));
  driver.Await("CardInformation");
}

TEST_F(CardScreens, AStrictSelectionRefusesAPickTooManyAndTwoOfAKind) {
  Node& root = PopUpRoot::Parent();
  // One card of another kind, so that the deck holds both a forbidden pair and an allowed one.
  deck.cards[0]->kind = horse0;
  const auto grid = AddDeckCards(root, [](Node& entry, DeckInfoCardPanelView& view) {
    entry.Add<InheritCardPanel>(entry.AddChild("Frame"), view);
  });
  grid->Set(deck.cards);
  CardSelector& selector = grid.With<CardSelector>(grid.GetNode(), false);
  selector.Initialize(2);
  root.Add<SelectInreritanceSceneManager>(
      SelectInreritanceSceneManager::Parts{AddCardInformation(root).Hidden(), selector,
                                           AddNode(root, "Warning"), AddButton(root, "Go", "Go").Bottom()});

  // Two picks fill the limit, but both are knight0, so the button stays closed.
  TapEach({"Card1", "Card2"});
  EXPECT_FALSE(driver.CanTap("Go"));
  // Card2 is taken back and the horse0 card put in its place, which makes two different kinds.
  TapEach({"Card2", "Card0"});
  EXPECT_TRUE(driver.CanTap("Go"));
  driver.Tap("Card3");
  driver.Await("OverlayDialog");
  // The extra pick changes nothing, and the list follows the grid, although Card1 was picked
  // before Card0.
  EXPECT_THAT(selector.GetSelectedCards(), ElementsAre(deck.cards[0], deck.cards[1]));
}

}  // namespace
}  // namespace Chainkeep
