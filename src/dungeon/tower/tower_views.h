#pragma once

#include <string>
#include <vector>

#include "dungeon/tower/everyones_tower_database.h"
#include "dungeon/tower/tower_league.h"
#include "platform/core/node.h"

namespace Chainkeep {

class Image;
class Label;
class PopUpWindow;

/// A rank, counted from 0, as the player reads it; the top one is marked.
std::string LeagueText(int rank);

/// A rank's number on a shield, whose metal gets finer every five ranks.
class RankEmblem final : public Component {
 public:
  RankEmblem(Image& shield, Label& number) : shield(shield), number(number) {}

  void Set(int rank);

 private:
  Image& shield;
  Label& number;
};

/// What today's best floor will do to the rank, with the highest hope first.
class EveryonesTowerRankUpConditionView final : public Component {
 public:
  /// Both are children of the line's node.
  struct Line {
    Image& arrow;
    Label& text;
  };

  explicit EveryonesTowerRankUpConditionView(std::vector<Line> lines) : lines(std::move(lines)) {}

  void Set(const EveryonesTowerRankUpCondition& condition);

 private:
  std::vector<Line> lines;
};

/// The marker of today's best floor, which glides along the tower's picture.
class EveryonesTowerScorePointer final : public Component {
 public:
  /// The locations are those of floor 0 and of the top floor.
  EveryonesTowerScorePointer(Label& scoreText, Vec2 minLocation, Vec2 maxLocation)
      : scoreText(scoreText), minLocation(minLocation), maxLocation(maxLocation) {}

  void Set(int score);

 private:
  Label& scoreText;
  Vec2 minLocation, maxLocation;
};

/// The result of a day that is over, for one showing. It only shows: whoever hears it close pays.
class EveryonesTowerRankUpPopUp final : public Component {
 public:
  struct Parts {
    PopUpWindow& window;
    RankEmblem& emblem;
    Node& rays;
    Label &reachText, &rankUpLabel, &rankText;
    /// The parent of each is the whole reward.
    Label &numCoinsText, &numDiamondsText;
  };

  /// A fresh pop-up, covering `parent`.
  static EveryonesTowerRankUpPopUp& Create(Node& parent);
  explicit EveryonesTowerRankUpPopUp(Parts parts) : parts(parts) {}

  void Show(const TowerDayResult& result);
  void OnClick();
  /// Emits once, as it begins to close.
  const Stream<>& ObserveOnClose() const { return onClose; }

 private:
  Task<> ChangeEmblem(int rank, bool isRise);

  Parts parts;
  bool hasReward = false;
  Subject<> onClose;
};

}  // namespace Chainkeep
