#pragma once

#include <functional>

#include "dungeon/events/occurence_rules.h"
#include "framework/core/singleton.h"

namespace Chainkeep {

class CardInformationView;
class DeckInfoCardPanelView;
class Image;
class Label;
class OccurenceChests;
class StageSelectCurrentPosition;
struct LeaderStatus;

/// An event room: a host makes one offer, which changes the run once or is declined. What the room prepares
/// comes from the run's seed, so a room that is entered again after a restart makes the same offer.
class OccurenceSceneManager final : public Tova::SingletonComponent<OccurenceSceneManager> {
 public:
  static constexpr const char* LAYER_NAME = "Occurence";

  struct Parts {
    Label& titleText;
    Image& hostImage;
    /// Its parent is the bubble.
    Label& speechText;
    /// Its parent is the relic's stand.
    Image& relicImage;
    OccurenceChests& chests;
    /// Darkens the host behind a roulette's card.
    Node& spotlight;
    DeckInfoCardPanelView& cardPanelView;
    CardInformationView& cardInformationView;
    Image& damageEffect;
    Node &yesNoButtons, &noButton;
    StageSelectCurrentPosition& stageSelectCurrentPosition;
  };

  explicit OccurenceSceneManager(Parts parts) : parts(parts) {}

  /// Draws the event. The status is the run's own, and is changed in place.
  void Enter(LeaderStatus& status);
  /// For any event that the table has.
  void Enter(const DungeonInfo& info, LeaderStatus& status, EOccurenceKind kind, bool noDamage);
  const Stream<>& OnEnter() const { return onEnter; }

  void YesCallback();
  void NoCallback();
  /// Leaves for the map, and saves.
  void GoToNextStage();

 private:
  /// Draws and shows what is on offer. Returns the host's words.
  std::string Prepare(const DungeonInfo& info);
  void Say(std::string text) const;
  int Price() const;
  void Damage();
  std::vector<CardPtr> NumberedCards() const;

  Task<> PlayEvent();
  Task<> AddSkill();
  Task<> AddNumber();
  /// `warningKey` goes under the picker's question for each card that `isFull`.
  Task<> ImproveCard(std::vector<CardPtr> cards, bool (FighterData::*isFull)() const, std::string warningKey,
                     std::function<void(FighterData&)> improve);
  Task<CardPtr> ChooseForRoulette(std::vector<CardPtr> cards);
  Task<> ChangeNumber();
  Task<> ChangeSkills();
  /// Shows `view`, and has it `showEntry` after entry until the player stops it.
  Task<> SpinRoulette(Node& view, size_t numEntries, std::function<void(size_t)> showEntry);
  Task<> OpenChest();

  Parts parts;
  LeaderStatus* playerStatus = nullptr;
  const OccurenceData* occurenceData = nullptr;
  bool isNoDamage = false;
  Random random{0};
  ERelicKind rewardRelic = ERelicKind::none;
  EFighterSkillKind rewardSkill = EFighterSkillKind::none;
  int rewardNumber = 0;
  int rewardGolds =
      0;  ///< Held back until the room is left: gold lies outside the run that a restart rewinds.
  Subject<> onEnter;
  Lifetime visit;
};

void BuildOccurenceScene(Node& scene);

}  // namespace Chainkeep
