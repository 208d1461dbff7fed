/*
 * Plays a shower of ticket icons that gather in a heap and fly to a target. Play makes one node
 * for the whole shower and gives each icon its own sequence, started slightly after the one
 * before. The first sequence to end reports the arrival, and the last one destroys the node with
 * all its icons.
 */
#include "home/world/niboshi_acquiring_effect.h"

#include <algorithm>
#include <cmath>

#include "framework/core/component_extentions.h"
#include "platform/tween/node_tweens.h"
#include "theme/basics.h"

namespace Chainkeep::NiboshiAcquiringEffect {
namespace {

constexpr int MAX_ICONS = 16;
constexpr float STAGGER_SECONDS = 0.03f;

/// Strewn like the seeds of a sunflower, so that any number of them makes an even heap.
Image& AddTicket(Node& effect, int index) {
  constexpr float GOLDEN_ANGLE = 2.39996f, SPACING = 52, LIFT = 180;
  const auto place = static_cast<float>(index);
  // The square root keeps the density even as the heap grows: ticket 1 lies 52 units from the
  // center, ticket 4 lies 104.
  const float radius = SPACING * std::sqrt(place);
  return AddPicture(effect, "Ticket", "icons/ticket")
      .At(radius * std::cos(place * GOLDEN_ANGLE), LIFT + radius * std::sin(place * GOLDEN_ANGLE))
      .Rotate(place * 50)
      .Alpha(0);
}

Sequence Fly(Image& icon, Vec3 target) {
  Node& node = icon.GetNode();
  // Drop, spin and fade-in start together, and the spin is the longest, so the flight starts at 1
  // s. It arrives at 1.3 s, rests until 1.5 s and has faded at 1.6 s.
  return Sequence(node)
      .Append(TweenLocalMove(node, EAxis::y, -100, 0.3f).SetRelative())
      .Join(TweenSpin(node, {0, 0, -270}, 1).SetRelative())
      .Join(TweenAlpha(icon, 1, 0.3f))
      .Append(TweenWorldMove(node, target, 0.3f))
      .AppendInterval(0.2f)
      .Append(TweenAlpha(icon, 0, 0.1f));
}

}  // namespace

Node* Play(Node& parent, Vec3 target, int count, std::function<void()> onReach) {
  // Caps the icons, not the reward: a count of 40 shows 16 tickets. Zero or less shows none.
  const int icons = std::min(count, MAX_ICONS);
  if (icons <= 0) return nullptr;

  Node& effect = AddNode(parent, "TicketShower");
  for (int i = 0; i < icons; ++i) {
    const Sequence flight = Fly(AddTicket(effect, i), target);
    // With 16 icons the last one starts 0.45 s after the first and ends at 2.05 s.
    flight.SetDelay(STAGGER_SECONDS * static_cast<float>(i));
    flight.OnComplete([&effect, onReach, isFirst = i == 0, isLast = i == icons - 1] {
      if (isLast) effect.Destroy();
      if (!isFirst) return;
      Tova::PlaySe("niboshiGet");
      if (onReach) onReach();
    });
  }
  return &effect;
}

}  // namespace Chainkeep::NiboshiAcquiringEffect
