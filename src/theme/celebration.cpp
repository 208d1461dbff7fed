/*
 * Builds tinted paper pieces under one temporary node and gives each its own random path, which a
 * linear tween works out from the elapsed time. When the flight is over, the node is destroyed.
 */
#include "theme/celebration.h"

#include <array>

#include "platform/core/random.h"
#include "platform/tween/node_tweens.h"
#include "theme/basics.h"

namespace Chainkeep {

void BurstConfetti(Node& parent, int count) {
  constexpr std::array COLORS{Theme::GOLD,  Theme::RED,    Theme::MANA,
                              Theme::GREEN, Theme::PURPLE, Theme::CREAM};
  constexpr float SECONDS = 1.8f, FADE_SECONDS = 0.4f;
  constexpr float DRAG = 3.5f;       // Per second.
  constexpr float SINK_SPEED = 260;  // Units per second.

  Random& random = Random::Looks();
  Node& burst = parent.AddChild("Confetti");
  for (int i = 0; i < count; ++i) {
    Image& piece = AddImage(burst, "Piece").Size(random.Range(12, 22), 11).Tint(COLORS[i % COLORS.size()]);
    const Vec2 reach{random.Range(-360, 360), random.Range(60, 520)};
    const Vec3 spin{random.Range(300, 900), 0, random.Range(-400, 400)};
    const auto fly = [&piece, reach, spin](float time) {
      // The throw slows as it nears `reach`, with 97 % of it covered after one second, while the
      // steady sinking takes 468 units off the height by the end.
      piece.GetNode().SetAnchoredPosition(reach * (1 - std::exp(-DRAG * time)) - Vec2(0, SINK_SPEED * time));
      piece.GetNode().SetLocalAngles(spin * time);
      // Opaque until 1.4 seconds, half faded at 1.6 and gone at 1.8.
      piece.SetAlpha(Clamp01((SECONDS - time) / FADE_SECONDS));
    };
    // The value runs to SECONDS in as many seconds, so with linear easing `fly` receives the
    // elapsed time itself.
    TweenValue(piece, 0.0f, SECONDS, SECONDS, fly).SetEase(EEase::linear).UseRealTime();
  }
  DelayedCall(burst, SECONDS, [&burst] { burst.Destroy(); });
}

}  // namespace Chainkeep
