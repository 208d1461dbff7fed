/*
 * Runs one visit to an event room, from the host's offer to the way back to the map. Enter()
 * resets the room, and Prepare() draws a gift ahead of the answer so that the speech can name it.
 * No leaves at once; Yes starts PlayEvent(), a coroutine that goes through the card picker, a
 * roulette or the chests as the event needs and ends in the same GoToNextStage(). Hit points and
 * relics change during the event, while coins are held back until the player leaves.
 */
#include "dungeon/events/occurence_scene_manager.h"

#include "collection/cards/card_information_view.h"
#include "collection/cards/deck_info_card_panel_view.h"
#include "collection/picker/card_select_scene_manager.h"
#include "data/fighters/skill_database.h"
#include "data/popups/pop_motion.h"
#include "data/relics/relic_database.h"
#include "data/save/save_data.h"
#include "data/text/tag_processor.h"
#include "dungeon/events/occurence_treasure_chest.h"
#include "dungeon/map/stage_select_scene_manager.h"
#include "dungeon/map/status_hp_bar.h"
#include "dungeon/rewards/reward_roll.h"
#include "dungeon/run/dungeon_manager.h"
#include "framework/core/component_extentions.h"
#include "framework/layers/layer_manager.h"
#include "platform/core/timers.h"
#include "platform/ui/image.h"
#include "platform/ui/input.h"

namespace Chainkeep {
namespace {

constexpr float EXIT_WAIT_SECONDS = 1;
constexpr int GIFT_SKILL_MIN_RARITY = 2;
/// A roulette spins for so many steps before it can be stopped.
constexpr int NUM_SPIN_STEPS = 5;
constexpr float STEP_SECONDS = 0.1f;

CardSelectSceneManager& Picker() { return CardSelectSceneManager::Instance(); }

}  // namespace

void OccurenceSceneManager::Enter(LeaderStatus& status) {
  const DungeonManager& run = DungeonManager::Instance();
  // Seeded from the run before anything is drawn, so the same seed leads to the same event.
  random = Random(run.RewardRandomSeed());
  Enter(run.CurrDungeon(), status, DrawOccurenceKind(random), false);
}

void OccurenceSceneManager::Enter(const DungeonInfo& info, LeaderStatus& status, EOccurenceKind kind,
                                  bool noDamage) {
  occurenceData = &OccurenceDatabase::Instance().Get(kind);
  // Ends what still runs from the visit before, since PlayEvent() is spawned on `visit`.
  visit.Renew();
  playerStatus = &status;
  isNoDamage = noDamage || kind == EOccurenceKind::deleteCard;
  rewardGolds = 0;

  parts.stageSelectCurrentPosition.UpdateHPBar(status);
  parts.titleText.SetText(Tova::GetText(occurenceData->TitleKey()));
  parts.hostImage.SetSprite(occurenceData->Picture());
  // An earlier visit may have left these showing: SpinRoulette() and Damage() switch them on but
  // not off.
  for (Node* prop : {&parts.spotlight, &parts.cardPanelView.GetNode(), &parts.cardInformationView.GetNode(),
                     &parts.damageEffect.GetNode()}) {
    prop->SetActive(false);
  }
  parts.relicImage.GetNode().Parent()->SetActive(kind == EOccurenceKind::getRelic);
  parts.chests.GetNode().SetActive(kind == EOccurenceKind::relicBox);
  parts.noButton.SetActive(kind != EOccurenceKind::relicBox);
  parts.yesNoButtons.SetActive(true);
  // Prepare() reads the event's row, the status and isNoDamage, so all three must be set by now.
  Say(Prepare(info));
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::fade);
  onEnter.Emit();
}

std::string OccurenceSceneManager::Prepare(const DungeonInfo& info) {
  const std::string speech = occurenceData->SpeechKey(isNoDamage);
  switch (occurenceData->kind) {
    case EOccurenceKind::addSkill: {
      const SkillData& skill = SkillDatabase::Instance().GetRandomCommonSkill(random, GIFT_SKILL_MIN_RARITY);
      rewardSkill = skill.kind;
      return GetTextWith(speech, Price(), skill.Name());
    }
    case EOccurenceKind::addNumber:
      rewardNumber = random.Next(0, CARD_NUMBER_MAX);
      // Numbers are stored from 0 but read from 1: a stored 4 is offered as 5.
      return GetTextWith(speech, Price(), rewardNumber + 1);
    case EOccurenceKind::getRelic: {
      rewardRelic = RandomRelics(info, EStageType::elite, playerStatus->relics, random, 1).at(0);
      const RelicData& relic = RelicDatabase::Instance().Get(rewardRelic);
      parts.relicImage.SetSprite(relic.sprite);
      return GetTextWith(speech, Price(), relic.Name());
    }
    case EOccurenceKind::relicBox:
      parts.chests.Fill(MakeRandomChestRelicList(info, playerStatus->relics, random));
      [[fallthrough]];
    default:
      return Tova::GetText(speech);
  }
}

void OccurenceSceneManager::Say(std::string text) const {
  Node& bubble = *parts.speechText.GetNode().Parent();
  // An empty text hides the bubble, which is how the roulette and the chests clear it.
  bubble.SetActive(!text.empty());
  parts.speechText.SetText(std::move(text));
  TweenScale(bubble, 1, POP_SECONDS).From(Vec3(0.85f)).SetEase(EEase::outBack);
}

// Rounds down: a share of 0.25 of 1010 hit points costs 252.
int OccurenceSceneManager::Price() const { return occurenceData->Price(playerStatus->maxHp); }

void OccurenceSceneManager::Damage() {
  if (isNoDamage) return;
  parts.damageEffect.GetNode().SetActive(true);
  TweenAlpha(parts.damageEffect, 0, EXIT_WAIT_SECONDS).From(0.6f);
  Tova::PlaySe("damageFort");
  // The price never kills: with 100 hit points left and a price of 252, 1 remains.
  DungeonManager::Instance().SetHP(std::max(1.f, playerStatus->hp - static_cast<float>(Price())));
  parts.stageSelectCurrentPosition.UpdateHPBar(*playerStatus);
}

std::vector<CardPtr> OccurenceSceneManager::NumberedCards() const {
  std::vector<CardPtr> cards = playerStatus->deck.cards;
  // `cards` is a copy of the list, so the deck keeps its jokers, but the pointers still lead to
  // the deck's own cards and edits reach them.
  std::erase_if(cards, std::mem_fn(&FighterData::IsJoker));
  return cards;
}

void OccurenceSceneManager::YesCallback() {
  // Hidden buttons mean that an answer was given, so a second click can't start the event again or
  // leave twice.
  if (!parts.yesNoButtons.IsActive()) return;
  parts.yesNoButtons.SetActive(false);
  Spawn(visit, PlayEvent());
}

void OccurenceSceneManager::NoCallback() {
  if (!parts.yesNoButtons.IsActive()) return;
  parts.yesNoButtons.SetActive(false);
  GoToNextStage();
}

void OccurenceSceneManager::GoToNextStage() {
  // ImproveCard() leaves the picker open, so it is closed here; this also runs when it was never
  // opened.
  Picker().Exit();
  Tova::LayerManager::Instance().Exit(LAYER_NAME, Tova::EMoveType::fade);
  StageSelectSceneManager::Instance().Enter();
  // Taking the amount out as it is paid leaves 0 behind, so it can't be paid again.
  if (rewardGolds > 0) SaveData::Data().Golds().AddFree(std::exchange(rewardGolds, 0));
  DungeonManager::Instance().LeaveRoom();
}

Task<> OccurenceSceneManager::PlayEvent() {
  using enum EOccurenceKind;
  const EOccurenceKind kind = occurenceData->kind;
  if (kind == addSkill) co_await AddSkill();
  if (kind == addNumber) co_await AddNumber();
  if (kind == changeNumber) co_await ChangeNumber();
  if (kind == changeSkills) co_await ChangeSkills();
  if (kind == relicBox) co_await OpenChest();
  if (kind == getRelic) {
    playerStatus->relics.push_back(rewardRelic);
    Damage();
    co_await DelayReal(EXIT_WAIT_SECONDS);
  }
  GoToNextStage();
}

Task<> OccurenceSceneManager::AddSkill() {
  return ImproveCard(playerStatus->deck.cards, &FighterData::IsFullSkillSlots,
                     "over_skill_slots_remove_skill1",
                     [this](FighterData& card) { card.AddCommonSkill(rewardSkill); });
}

Task<> OccurenceSceneManager::AddNumber() {
  return ImproveCard(NumberedCards(), &FighterData::IsFullNumbered, "over_2_numbers",
                     [this](FighterData& card) { card.AddNumber(rewardNumber); });
}

// The parameters are taken by value because they must live in the coroutine's frame across its
// waits; the handler below refers to two of them. With no cards it returns before Damage(), so
// nothing is paid.
Task<> OccurenceSceneManager::ImproveCard(std::vector<CardPtr> cards, bool (FighterData::*isFull)() const,
                                          std::string warningKey, std::function<void(FighterData&)> improve) {
  if (cards.empty()) co_return;
  Picker().Enter(cards, CardSelectSceneManager::EMode::normal);
  Lifetime choosing;
  Picker().OnShowAskObjObservable().Subscribe(choosing, [&](const std::pair<CardPtr, CardPtr>& asked) {
    Picker().AddAskText(std::invoke(isFull, asked.first) ? Tova::GetText(warningKey) : "");
  });
  improve(*(co_await Picker().OnDecidedObservable()).front());
  Damage();
  co_await Picker().OnDirectionCompletedObservable();
  co_await DelayReal(EXIT_WAIT_SECONDS);
}

Task<CardPtr> OccurenceSceneManager::ChooseForRoulette(std::vector<CardPtr> cards) {
  if (cards.empty()) co_return nullptr;
  Picker().Enter(cards, CardSelectSceneManager::EMode::justSelect);
  const std::vector<CardPtr> chosen = co_await Picker().OnDecidedObservable();
  // Closed right away, unlike in ImproveCard(), because the roulette plays in the room itself.
  Picker().Exit();
  co_return chosen.front();
}

Task<> OccurenceSceneManager::ChangeNumber() {
  const CardPtr card = co_await ChooseForRoulette(NumberedCards());
  if (!card) co_return;
  const auto entries = MakeRandomNumbersList();
  parts.cardPanelView.Set(card);
  co_await SpinRoulette(parts.cardPanelView.GetNode(), entries.size(), [&](size_t index) {
    // Each step writes to the card itself, so the entry showing when the spin ends is the result
    // and nothing has to apply it afterwards. As one entry is the joker, the card can become one.
    card->numbers = entries[index];
    parts.cardPanelView.Reset();
  });
}

Task<> OccurenceSceneManager::ChangeSkills() {
  const CardPtr card = co_await ChooseForRoulette(playerStatus->deck.cards);
  if (!card) co_return;
  // An entry has one skill for each slot of the card, so a step replaces the whole set.
  const auto entries = MakeRandomSkillsList(card->GetNumSkillSlot(), random);
  parts.cardInformationView.Set(card);
  co_await SpinRoulette(parts.cardInformationView.GetNode(), entries.size(), [&](size_t index) {
    card->commonSkills = entries[index];
    card->ApplyIncreasingByCommonSkill();
    parts.cardInformationView.Set(card);
  });
}

Task<> OccurenceSceneManager::SpinRoulette(Node& view, size_t numEntries,
                                           std::function<void(size_t)> showEntry) {
  size_t index = 0;
  const auto step = [&](bool isFinal = false) {
    // Moves before showing, so the first entry seen is 1 and entry 0 comes after the wrap. There
    // must be at least one entry, or the modulo divides by zero.
    index = (index + 1) % numEntries;
    showEntry(index);
    Tova::PlaySe(isFinal ? "r3" : index % 2 == 1 ? "r2" : "r1");
  };
  parts.spotlight.SetActive(true);
  view.SetActive(true);
  Say(Tova::GetText("occurence_roulette_start"));
  for (int i = 0; i < NUM_SPIN_STEPS; ++i) {
    co_await Delay(STEP_SECONDS);
    step();
  }
  Say(Tova::GetText("occurence_roulette_stop"));
  // The press is checked only after a step, so the shortest spin is 5 + 1 + 2 = 8 steps; with 8
  // entries that ends on 8 % 8 = 0.
  do {
    co_await Delay(STEP_SECONDS);
    step();
  } while (!Service<Input>().IsPressed());

  // It runs down over two more steps.
  Say("");
  co_await Delay(0.2f);
  step();
  co_await Delay(0.5f);
  step(true);
  // Starts 1.12 times larger and settles at the view's own scale: the number panel, at 1.6, starts
  // from 1.792.
  TweenScale(view, view.LocalScale() * 1.12f, POP_SECONDS).From();
  co_await Delay(EXIT_WAIT_SECONDS);
}

Task<> OccurenceSceneManager::OpenChest() {
  co_await parts.chests.Shuffle();
  Say(Tova::GetText("occurence_speech_open"));
  const ERelicKind content = co_await parts.chests.Pick();
  if (content == ERelicKind::none) {
    // Only noted here; GoToNextStage() pays it.
    rewardGolds = REWARD_CHEST_COIN;
  } else {
    playerStatus->relics.push_back(content);
  }
  Say("");
  co_await DelayReal(EXIT_WAIT_SECONDS);
}

}  // namespace Chainkeep
