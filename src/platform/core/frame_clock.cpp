/*
 * Reads and sets the clock of whichever world is current, holding no state itself; Real() ignores
 * the scale, so frame 45 is always 1.5 seconds.
 */
#include "platform/core/frame_clock.h"

#include "platform/core/world.h"

namespace Chainkeep::Time {

float Delta() { return World::Current().Clock().delta; }
double Now() { return World::Current().Clock().scaledTime; }
double Real() { return static_cast<double>(Frame()) / FRAMES_PER_SECOND; }
int64_t Frame() { return World::Current().Clock().frame; }
float Scale() { return World::Current().Clock().scale; }
void SetScale(float scale) { World::Current().Clock().scale = scale; }

}  // namespace Chainkeep::Time
