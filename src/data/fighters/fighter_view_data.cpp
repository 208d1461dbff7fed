/*
 * Builds sprite names from a fighter's kind, its team and, for cannons, a direction. Folder gives
 * the battle sprites their shared prefix and Frames turns a stem into a numbered clip, while
 * portraits and wave icons depend on the kind alone.
 */
#include "data/fighters/fighter_view_data.h"

#include <fmt/format.h>

#include "platform/storage/enum_name.h"

namespace Chainkeep {
namespace {

constexpr int WALK_FRAMES = 4;
constexpr int ATTACK_FRAMES = 3;

std::string Folder(EFighterKind kind, ETeam team) {
  return fmt::format("fighters/{}/{}/", EnumName(kind), team == ETeam::player ? "light" : "dark");
}

// Frames count from 0 without padding, so a stem ending in "walk" with a count of 4 gives walk0 to
// walk3.
FighterViewData::Clip Frames(const std::string& stem, int count) {
  FighterViewData::Clip frames;
  for (int frame = 0; frame < count; ++frame) frames.push_back(stem + std::to_string(frame));
  return frames;
}

}  // namespace

std::string FighterViewData::Portrait() const { return "portraits/" + EnumName(kind); }

std::string FighterViewData::WaveIcon() const { return "wave_icons/" + EnumName(kind); }

std::string FighterViewData::Still(ETeam team) const { return Folder(kind, team) + "still"; }

FighterViewData::Clip FighterViewData::WalkClip(ETeam team) const {
  return Frames(Folder(kind, team) + "walk", WALK_FRAMES);
}

FighterViewData::Clip FighterViewData::AttackClip(ETeam team) const {
  return Frames(Folder(kind, team) + "attack", ATTACK_FRAMES);
}

std::string FighterViewData::CannonStill(ETeam team, ECannonDir direction) const {
  return Still(team) + std::to_string(static_cast<int>(direction));
}

// The underscore keeps the angle apart from the frame number: dir45 gives attack45_0 to
// attack45_2.
FighterViewData::Clip FighterViewData::CannonAttackClip(ETeam team, ECannonDir direction) const {
  return Frames(fmt::format("{}attack{}_", Folder(kind, team), static_cast<int>(direction)), ATTACK_FRAMES);
}

}  // namespace Chainkeep
