/*
 * Drives the choice of rewards, from the first roll to the last pick. Enter seeds a generator and
 * rolls a pair; a click on a set goes to Select, and OnClickConfirm applies the chosen offer to
 * the run, then rolls the next pair or leaves through Exit. A re-roll replaces the pair without
 * using up a pick. The counters belong to one visit, and so does the lifetime that Hide renews,
 * which cuts off lessons and late callbacks of an earlier visit.
 */
#include "dungeon/rewards/result_card_reward_manager.h"

#include "collection/cards/card_information_view.h"
#include "collection/deck_info/deck_info_scene_manager.h"
#include "collection/synthesis/card_change_number_scene_manager.h"
#include "collection/synthesis/card_synthesis_scene_manager.h"
#include "data/popups/pop_motion.h"
#include "data/relic_views/relic_information_view.h"
#include "data/relics/relic_database.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "dungeon/rewards/reward_lessons.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/core/component_extentions.h"
#include "platform/core/timers.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/ads/reward_ad_manager.h"
#include "services/economy/diamond_manager.h"

namespace Chainkeep {
namespace {

constexpr float OUT_OFFSET = 3000, SLIDE_SECONDS = 0.3f;
/// The first offer is rolled as the battle ends, while its banner still plays.
constexpr float FIRST_APPEAR_SECONDS = 2, TUTORIAL_START_WAIT = 3.2f;
constexpr float APPEAR_STAGGER_SECONDS = 0.2f, FLIGHT_SECONDS = 0.45f;

DungeonManager& Run() { return DungeonManager::Instance(); }

}  // namespace

void ResultCardRewardManager::Awake() {
  for (RewardCardPanelSet* set : parts.cardPanelSets) {
    set->OnClickObservable().Subscribe(*this, [this, set] { Select(set); });
  }
}

void ResultCardRewardManager::Enter(std::function<void()> onComplete) {
  // Ends whatever an earlier visit left running before the state of the new one is set.
  Hide();
  GetNode().SetActive(true);
  completeCallback = std::move(onComplete);
  // Re-rolls and later picks go on drawing from this generator, so an extra draw anywhere changes
  // all the offers after it.
  rewardCardRandom = Random(Run().RewardRandomSeed());
  rewardCount = RewardCountByStageType(Run().CurrStage().type);
  // Taken once, because the run's own count falls with each free re-roll. Reading it live would
  // count each one twice: with 2 at the start and 1 used, 2 - 1 leaves 1, while the live count
  // would give 1 - 1.
  maxFreeShuffleCount = Run().RewardShuffleCount();
  shuffleFreeCount = shuffleByAdCount = shuffleByDiamondCount = 0;
  RandomSetRewardCards(true);
  InvalidateShuffleButton();
  KillTweens(GetNode());
  TweenAnchoredMove(GetNode(), {0, 0}, SLIDE_SECONDS).From(Vec2(OUT_OFFSET, 0));

  if (!IsRewardLessonFloor(Run().Floor())) return;
  // Comes after InvalidateShuffleButton, which may have just shown the button.
  parts.shuffleButton.SetActive(false);
  Spawn(visit, Teach(TUTORIAL_START_WAIT, [this] {
          return TeachRewards(Run().Floor(), parts.tutorialRect, parts.cardPanelSets);
        }));
}

void ResultCardRewardManager::Exit() {
  TweenAnchoredMove(GetNode(), {OUT_OFFSET, 0}, SLIDE_SECONDS).SetEase(EEase::inCubic);
  // Called at once, while the picker is still sliding out, so the change of screen runs alongside
  // the slide.
  completeCallback();
}

void ResultCardRewardManager::Hide() {
  visit.Renew();
  // A lesson cut off during its wait has switched touches off and will not come back to switch
  // them on.
  parts.touches.SetInteractable(true);
  GetNode().SetActive(false);
}

void ResultCardRewardManager::RandomSetRewardCards(bool isFirstChoiceFromEntering) {
  const EStageType room = Run().CurrStage().type;
  const RewardOffers offers = RollRewards(Run().CurrDungeon(), Run().Status(), room, rewardCardRandom);
  float delay = isFirstChoiceFromEntering ? FIRST_APPEAR_SECONDS : 0;
  // The sets appear one after the other: at 2 and 2.2 seconds for the first offer, at 0 and 0.2
  // for later ones.
  for (size_t i = 0; i < offers.size(); ++i, delay += APPEAR_STAGGER_SECONDS) {
    Node& set = parts.cardPanelSets[i]->GetNode();
    parts.cardPanelSets[i]->Panel().Set(offers[i]);
    KillTweens(set);
    PopIn(set).SetDelay(delay);
    if (!isFirstChoiceFromEntering) Tova::PlaySe(*this, "cardTurn", delay);
  }
  // The old choice belongs to the previous pair, so its details and the confirm button go away
  // with it.
  Select(nullptr);
  const int picks = RewardCountByStageType(room);
  // With 3 picks in the room and 2 left, 3 - 2 + 1 shows the second of three.
  parts.pickText.SetText(GetTextWith("reward_pick", picks - rewardCount + 1, picks));
  // Gives back the touches that OnClickConfirm took. It stands before the lesson below, which
  // takes them away again.
  parts.touches.SetInteractable(true);

  // Offers and panels share their index, so the place found here is also that of the panel to
  // point at. If both offers are changes of numbers, the first is used.
  const auto change = std::ranges::find(offers, EBattleRewardKind::changeNumber, &RewardOffer::kind);
  if (change == offers.end() || SaveData::Instance().HasTutorialFinished(ETutorial::mirrelChange)) return;
  Node& target = parts.cardPanelSets[change - offers.begin()]->GetNode();
  Spawn(visit, Teach(isFirstChoiceFromEntering ? TUTORIAL_START_WAIT : 0,
                     [&target] { return TeachChangeNumber(target); }));
}

Task<> ResultCardRewardManager::Teach(float waitSeconds, std::function<Task<>()> lesson) {
  // No tap gets through until the lesson begins. The second wait is needed because the first offer
  // is rolled before the picker can be seen, and the fixed delay alone does not prove that it is
  // showing.
  parts.touches.SetInteractable(false);
  co_await Delay(waitSeconds);
  co_await WaitUntil([this] { return ShownAlpha(GetNode()) > 0; });
  parts.touches.SetInteractable(true);
  co_await lesson();
}

// A null set means that nothing is chosen: the sets go back to waiting and the hint returns.
void ResultCardRewardManager::Select(RewardCardPanelSet* set) {
  using enum RewardCardPanelSet::EState;
  selectedSet = set;
  for (RewardCardPanelSet* each : parts.cardPanelSets)
    each->SetState(!set ? waiting : each == set ? chosen : passedOver);
  parts.confirmButton.SetActive(set != nullptr);
  parts.hint.SetActive(!set);
  Node* const before = std::exchange(information, set ? &PrepareInformation(set->Panel().Offer()) : nullptr);
  // Hiding comes before showing, because two offers of one kind share a view. The other way round,
  // changing from one card to another would leave no details on the screen.
  if (before) before->SetActive(false);
  if (!information) return;
  information->SetActive(true);
  // Only the first choice pops in; changing over to the other set swaps the details in place.
  if (before) return;
  PopIn(*information);
  PopIn(parts.confirmButton);
}

Node& ResultCardRewardManager::PrepareInformation(const RewardOffer& offer) const {
  switch (offer.kind) {
    case EBattleRewardKind::card:
      parts.cardInformationView.Set(offer.fighterData);
      return parts.cardInformationView.GetNode();
    case EBattleRewardKind::relic:
      parts.relicInformationView.Set(offer.relicKind, offer.relicLevel);
      return parts.relicInformationView.GetNode();
    case EBattleRewardKind::changeNumber:
      parts.changeNumberInformationView.Set(offer.changeNumberAmount);
      return parts.changeNumberInformationView.GetNode();
    default:
      return parts.synthesisInformationView;
  }
}

void ResultCardRewardManager::InvalidateShuffleButton() {
  using enum EShuffleType;
  const int freeLeft = maxFreeShuffleCount - shuffleFreeCount;
  const bool hasAd =
      shuffleByAdCount < MAX_REWARD_SHUFFLE_BY_AD_COUNT && RewardAdManager::Instance().IsAdReady();
  const bool canPay = shuffleByDiamondCount < MAX_REWARD_SHUFFLE_BY_DIAMOND_COUNT &&
                      SaveData::Data().Diamonds().TotalNum() >= REWARD_SHUFFLE_BY_DIAMOND_PRICE;
  // The ways are tried in this order, so diamonds are offered only when no free re-roll is left
  // and no ad can be shown. The type is kept until the next call, and OnClickShuffle acts on it
  // without checking again.
  shuffleType = freeLeft > 0 ? free : hasAd ? ad : canPay ? diamond : invalid;

  parts.shuffleFreeCountText.SetText(GetTextWith("reward_reroll_free", freeLeft));
  parts.shuffleFreeCountText.GetNode().Parent()->SetActive(shuffleType == free);
  parts.shuffleAdObj.SetActive(shuffleType == ad);
  parts.shuffleDiamondObj.SetActive(shuffleType == diamond);
  parts.shuffleButton.SetActive(shuffleType != invalid);
}

void ResultCardRewardManager::OnClickShuffle() {
  // Binds the callbacks to this visit. An ad or a payment may finish after the picker was hidden,
  // and must then neither roll nor count for a later visit.
  const Handle<ResultCardRewardManager> self(*this, visit);
  if (shuffleType == EShuffleType::free) {
    Shuffle(shuffleFreeCount);
    onShuffleFree.Emit();
  } else if (shuffleType == EShuffleType::ad) {
    RewardAdManager::Instance().ShowRewardedVideo([self] {
      if (self) self->Shuffle(self->shuffleByAdCount);
    });
  } else if (shuffleType == EShuffleType::diamond) {
    DiamondManager::Instance().ConsumeAsync(REWARD_SHUFFLE_BY_DIAMOND_PRICE, [self] {
      if (self) self->Shuffle(self->shuffleByDiamondCount);
    });
  }
}

void ResultCardRewardManager::Shuffle(int& count) {
  RandomSetRewardCards();
  // Counted before the button is worked out again, otherwise it would still offer the re-roll just
  // used.
  ++count;
  InvalidateShuffleButton();
}

void ResultCardRewardManager::OnClickConfirm() {
  if (!selectedSet) return;
  const Vec3 place = selectedSet->GetNode().WorldPosition();
  // A copy, since the next roll overwrites the offer in the panel. Clearing the selection in the
  // same step makes a second confirm return at the top.
  const RewardOffer offer = std::exchange(selectedSet, nullptr)->Panel().Offer();
  parts.touches.SetInteractable(false);
  // The count drops here, as the lambda is made, and not when it is called, so FlyToDeck already
  // sees the picks that remain. With 1 left it becomes 0, and `done` will lead to Exit.
  const auto done = [this, isLast = --rewardCount == 0] { isLast ? Exit() : RandomSetRewardCards(); };

  Deck& deck = Run().PlayerStatus().deck;
  switch (offer.kind) {
    case EBattleRewardKind::card:
      Run().AddDeck(offer.fighterData);
      FlyToDeck(offer.fighterData->View().Portrait(), place);
      return done();
    case EBattleRewardKind::relic:
      Run().AddRelic(offer.relicKind);
      FlyToDeck(RelicDatabase::Instance().Get(offer.relicKind).sprite, place);
      return done();
    case EBattleRewardKind::changeNumber:
      // The next pair, or the exit, waits until that scene calls `done`; touches on the picker
      // stay off until then.
      return CardChangeNumberSceneManager::Instance().Enter(deck, offer.changeNumberAmount, done);
    default:
      return CardSynthesisSceneManager::Instance().Enter(deck, Run().CurrDungeon(), done);
  }
}

void ResultCardRewardManager::FlyToDeck(const std::string& sprite, Vec3 from) const {
  Tova::PlaySe("buff1");
  if (rewardCount == 0) return;  // The picker is leaving, and the button with it.
  Node& flyer = parts.flyer.GetNode();
  parts.flyer.SetSprite(sprite);
  // There is one flyer for all picks, so a flight still under way has to stop before the next
  // begins.
  KillTweens(flyer);
  // It shrinks to nothing on arrival, so it need not be hidden afterwards.
  TweenScale(flyer, 0, FLIGHT_SECONDS).From(Vec3(1)).SetEase(EEase::inBack);
  TweenWorldMove(flyer, parts.deckButton.WorldPosition(), FLIGHT_SECONDS)
      .From(from)
      .SetEase(EEase::inBack)
      .OnComplete([this] { TweenScale(parts.deckButton, 1, POP_SECONDS).From(Vec3(1.3f)); });
}

void ResultCardRewardManager::GoToDeckInfo() {
  const LeaderStatus& player = Run().PlayerStatus();
  DeckInfoSceneManager::Instance().Enter(player.deck.cards, player.relics);
}

}  // namespace Chainkeep
