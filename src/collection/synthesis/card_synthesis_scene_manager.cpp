/*
 * Merges two cards that the player picks into one. Enter opens the picker and spawns Run, which
 * waits for the choice, writes the result of Synthesize over the first card, removes the second
 * from the deck, and then waits for the picker's direction before it lets the player confirm. The
 * subscription for the warnings, Run and the tutorial's delay are all tied to visit, which Exit
 * renews to end them.
 */
#include "collection/synthesis/card_synthesis_scene_manager.h"

#include <fmt/ranges.h>

#include "collection/picker/card_select_scene_manager.h"
#include "collection/synthesis/picker_screen.h"
#include "data/decks/deck.h"
#include "data/fighters/fighter_database.h"
#include "data/runs/dungeon_info.h"
#include "data/save/save_data.h"
#include "data/tutorial/tutorial_scene_manager.h"
#include "framework/collections/random_helpers.h"
#include "framework/core/message_database.h"
#include "framework/layers/layer_manager.h"

namespace Chainkeep {
namespace {

struct SynthesisEvents {
  Subject<> onSynthesised;
};

template <class T>
std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

/// Two different numbers of a shuffled pool in ascending order, or the only one that it has.
std::vector<int> DrawNumbers(std::vector<int> pool) {
  // Without this exit the loop below would never end, as no shuffle could put two different
  // numbers in front. {4, 4} gives {4}; {3, 3, 5} is reshuffled until the 5 is among the first
  // two, and gives {3, 5}. An empty pool makes at() throw.
  if (std::ranges::count(pool, pool.at(0)) == std::ssize(pool)) return {pool[0]};
  while (pool[0] == pool[1]) Tova::Shuffle(pool);
  return {std::min(pool[0], pool[1]), std::max(pool[0], pool[1])};
}

std::vector<CardPtr> Mergeable(const Deck& deck) {
  std::vector<CardPtr> cards = deck.cards;
  std::erase_if(cards, [](const CardPtr& card) { return card->kind == EFighterKind::crownCat; });
  return cards;
}

/// A line for each thing that the merge may lose.
std::string Warnings(const FighterData& a, const FighterData& b) {
  std::vector<std::string> lines;
  if (a.numbers.size() + b.numbers.size() > MAX_NUMBERS_PER_UNIT)
    lines.push_back(Tova::GetText("over_2_numbers"));
  // The smaller slot count decides, but counts as at least 1: with 0 and 2 slots and one skill on
  // each card, 1 < 2 adds the line.
  if (std::max(1, std::min(a.GetNumSkillSlot(), b.GetNumSkillSlot())) < a.GetNumSkill() + b.GetNumSkill()) {
    lines.push_back(Tova::GetText("over_skill_slots_random"));
  }
  return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

CardPtr CardSynthesisSceneManager::Synthesize(const FighterData& a, const FighterData& b,
                                              std::span<const EFighterKind> fighters,
                                              std::span<const FighterLevelData> fighterLevelDatas) {
  std::vector<int> pool = Joined(a.numbers, b.numbers);
  Tova::Shuffle(pool);

  const float meanRarity = static_cast<float>(a.Rarity() + b.Rarity()) * 0.5f;
  // The cast truncates. Two cards of rarity 2 draw from 2.5 to 3.9, and more of that span gives 3
  // than 2. Rarities 2 and 3 draw from 3.0 to 4.4, which gives 3 or 4.
  const auto rarity = static_cast<int>(Random::Global().Range(0.5f + meanRarity, 1.9f + meanRarity));
  const auto& table = FighterDatabase::Instance();
  const auto kinds = table.FindAcquiredRarityFightersWithoutCannon(fighters, fighterLevelDatas, rarity, true);
  const EFighterKind kind = kinds.empty() ? a.kind : Tova::CollectionExtension::Random(kinds);
  // The level data is indexed by kind, so the span must reach as far as the drawn kind. The
  // fallback keeps a's own level.
  const int level = kinds.empty() ? a.level : fighterLevelDatas[static_cast<size_t>(kind)].level;

  CardPtr merged = table.Create(kind, level, a.commonSkillReinforcements);
  merged->numbers = DrawNumbers(std::move(pool));

  std::vector<EFighterSkillKind> skills = Joined(a.commonSkills, b.commonSkills);
  // Empty slots go first, so that they cannot push out a real skill. The resize then cuts a random
  // surplus or pads with none: 3 skills for 2 slots lose one.
  std::erase(skills, EFighterSkillKind::none);
  Tova::Shuffle(skills);
  skills.resize(merged->commonSkills.size(), EFighterSkillKind::none);
  merged->commonSkills = std::move(skills);
  merged->ApplyIncreasingByCommonSkill();
  return merged;
}

const Stream<>& CardSynthesisSceneManager::OnSynthesised() {
  return Service<SynthesisEvents>().onSynthesised;
}

void CardSynthesisSceneManager::Enter(Deck& deck, const DungeonInfo& info,
                                      std::function<void()> completeCallback) {
  if (!completeCallback) completeCallback = [] {};
  if (Mergeable(deck).size() < 2) return completeCallback();

  auto& picker = CardSelectSceneManager::Instance();
  picker.Enter(Mergeable(deck), CardSelectSceneManager::EMode::synthesize);
  picker.OnShowAskObjObservable().Subscribe(visit, [&picker](const std::pair<CardPtr, CardPtr>& cards) {
    picker.AddAskText(Warnings(*cards.first, *cards.second));
  });
  Spawn(visit, Run(deck, info.fighters, std::move(completeCallback)));
  Tova::LayerManager::Instance().Enter(LAYER_NAME, Tova::EMoveType::slideLeft);
  if (!SaveData::Instance().HasTutorialFinished(ETutorial::tutorialSynthesis)) StartTutorial();
}

// The list of fighters is taken by value, so the coroutine owns it across its waits; the deck is
// only a reference.
Task<> CardSynthesisSceneManager::Run(Deck& deck, std::vector<EFighterKind> fighters,
                                      std::function<void()> completeCallback) {
  auto& picker = CardSelectSceneManager::Instance();
  const std::vector<CardPtr> pair = co_await picker.OnDecidedObservable();
  const CardPtr &a = pair.at(0), &b = pair.at(1);
  // Synthesize has read both cards before a is overwritten. Since a itself changes, the result
  // needs no insertion into the deck.
  a->CopyFrom(*Synthesize(*a, *b, fighters, SaveData::Data().FighterLevelDatas()));
  deck.Remove(b);
  Service<SynthesisEvents>().onSynthesised.Emit();

  co_await picker.OnDirectionCompletedObservable();
  picker.UpdateDeck(Mergeable(deck));
  picker.SetEnableConfirmButton(true, [this, completeCallback] {
    Exit();  // First, since the callback may open the picker again for the next reward.
    completeCallback();
  });
}

void CardSynthesisSceneManager::StartTutorial() {
  auto& overlay = TutorialSceneManager::Instance();
  overlay.Exit();
  DelayedCall(visit, 1, [&overlay] {
    overlay.Enter(true, ETutorial::tutorialSynthesis);
    overlay.Show("tutorial_synthesis_number");
  });
}

void CardSynthesisSceneManager::Exit() {
  visit.Renew();
  ExitPickerScreen(LAYER_NAME);
}

}  // namespace Chainkeep
