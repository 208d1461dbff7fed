/*
 * Paints one side's hold on a lane from the battle's present territory. The depths are clamped to
 * the lane, turned into canvas units and laid out from the side's edge as a deep strip, a shallow
 * strip and a thin front line, with the drop highlight over them. Nothing is drawn before Show has
 * supplied a battle, or for a lane beyond the number in play.
 */
#include "battle/view/fields/chant_place_view.h"

#include "battle/engine/battle.h"
#include "battle/view/fields/field_picture.h"
#include "data/parameters/parameters.h"

namespace Chainkeep {
namespace {

constexpr float FLOW_TILES_PER_SECOND = 0.25f, FRONT_LINE_WIDTH = 5;

/// The lane between two distances from the edge.
Rect Stretch(float from, float to) {
  return {{-FieldPicture::LANE_WIDTH / 2, from}, {FieldPicture::LANE_WIDTH, to - from}};
}

float ShownDepth(float depth) {
  return std::clamp(depth, 0.0f, Field::LANE_LENGTH) * FieldPicture::UNITS_ALONG;
}

}  // namespace

ChantPlaceView::ChantPlaceView(ETeam team, int lane)
    : team(team), lane(lane), chevrons(Sprite::Find("battle/territory")) {
  sortingOrder = FieldPicture::territory;
}

void ChantPlaceView::Show(Battle& shown) { battle = shown; }

void ChantPlaceView::Draw(DrawList& list) const {
  const Parameters& parameters = Parameters::Instance();
  if (!battle || lane >= parameters.numBattleLine) return;
  const auto saved = list.Save();
  list.FaceViewer();
  // Turns y the team's way, so that one layout, from the edge outwards, serves both sides.
  list.Scale({1, Field::Forward(team)});

  const auto flow = static_cast<float>(std::fmod(Time::Now() * FLOW_TILES_PER_SECOND, 1));
  const auto tint = [&](float from, float to, Color color) {
    // Subtracting the strip's start keeps the chevrons continuous across the border of the two
    // strips: with chevrons 60 high, a strip from 90 is shifted by 1.5 tiles.
    if (to > from) list.DrawTiled(chevrons, Stretch(from, to), color, {0, flow - from / chevrons.Size().y});
  };
  const ChantPlace& place = battle->Territory().Place(team, lane);
  const float shallow = ShownDepth(place.shallowDomainSize);
  // Without this cap, a deep domain larger than the shallow one would be tinted past the front
  // line.
  const float deep = std::min(ShownDepth(place.deepDomainSize), shallow);
  const auto side = static_cast<size_t>(team);
  tint(0, deep, parameters.deepDominantColor[side]);
  tint(deep, shallow, parameters.shallowDominantColor[side]);
  if (shallow > 0) list.DrawRect(Stretch(shallow - FRONT_LINE_WIDTH, shallow), parameters.hpBarColor[side]);
  if (isFloating) list.DrawRect(Stretch(0, ShownDepth(Field::LANE_LENGTH)), WHITE.WithAlpha(0.35f));
}

}  // namespace Chainkeep
