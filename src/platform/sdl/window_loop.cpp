/*
 * Advances the world in fixed steps and passes SDL's events on to the input, device and screen
 * services. One driver sleeps until its own due time; the other asks the pacer how many steps a
 * display frame is worth. Both handle events before each step, so that it sees the latest input,
 * and follow the text focus afterwards, since the step may have moved it. Quitting ends either one
 * before it steps or draws again.
 */
#include "platform/sdl/window_loop.h"

#include <thread>

#include <SDL.h>

#include "platform/core/device.h"
#include "platform/core/node.h"
#include "platform/core/world.h"
#include "platform/graphics/screen.h"
#include "platform/ui/input.h"

namespace Chainkeep {
namespace {

using namespace std::chrono_literals;

constexpr std::chrono::nanoseconds STEP = 1'000'000'000ns / Time::FRAMES_PER_SECOND;
/// A longer stall, such as a suspended process, is not made up for.
constexpr auto MAX_LAG = 250ms;
constexpr int MAX_UNDRAWN_STEPS = FramePacer::MAX_STEPS;

std::optional<EKey> KeyOf(const SDL_KeyboardEvent& event) {
  switch (event.keysym.sym) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      // A held key sends repeats, and only the first press counts here; the other keys keep
      // theirs.
      return event.repeat ? std::nullopt : std::optional(EKey::escape);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EKey::enter;
    case SDLK_BACKSPACE:
      return EKey::backspace;
    case SDLK_LEFT:
      return EKey::left;
    case SDLK_RIGHT:
      return EKey::right;
    case SDLK_UP:
      return EKey::up;
    case SDLK_DOWN:
      return EKey::down;
    default:
      return std::nullopt;
  }
}

}  // namespace

WindowLoop::WindowLoop(Display& display) : display(display) { FitScreen(); }

void WindowLoop::Step() {
  std::this_thread::sleep_until(due);
  // The next time builds on the last one due, not on now, so a late wake-up shortens the next
  // sleep instead of slowing the game.
  due = std::max(due, Clock::now() - MAX_LAG) + STEP;

  for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
  if (Service<Device>().IsQuitting()) return;
  World::Current().Step();
  FollowTextFocus();

  // While the next step is already due, drawing is put off, but the fifth such step in a row draws
  // anyway, so a machine that never catches up still shows frames.
  if (Clock::now() > due && ++undrawnSteps < MAX_UNDRAWN_STEPS) return;
  undrawnSteps = 0;
  if (!(SDL_GetWindowFlags(display.NativeWindow()) & SDL_WINDOW_MINIMIZED)) display.Present();
}

int FramePacer::StepsFor(std::chrono::nanoseconds frameTime) {
  // A frame that comes a little before the step is due still takes it, or a 60 Hz display would step a 30 Hz
  // game at uneven intervals.
  constexpr auto EARLY = 5ms;
  if (!due) due = frameTime;
  // At 30 steps a second, the first frame sets the next step 33.3 ms later: a frame at 16.7 ms
  // takes none, and one at 33.3 ms takes one.
  if (frameTime + EARLY < *due) return 0;
  due = std::max(*due, frameTime - MAX_LAG);
  int steps = 0;
  // Steps beyond the limit stay owed in `due`, for the next frame to take.
  for (; steps < MAX_STEPS && *due <= frameTime + EARLY; ++steps) *due += STEP;
  return steps;
}

void WindowLoop::StepFrame(std::chrono::nanoseconds frameTime) {
  const int steps = pacer.StepsFor(frameTime);
  if (steps == 0) return;
  for (int step = 0; step < steps; ++step) {
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    if (Service<Device>().IsQuitting()) return;
    World::Current().Step();
  }
  FollowTextFocus();
  display.Present();
}

// SDL reports the first finger as a mouse.
void WindowLoop::Dispatch(const SDL_Event& event) {
  Input& input = Service<Input>();
  switch (event.type) {
    case SDL_QUIT:
      return Service<Device>().Quit();
    case SDL_WINDOWEVENT:
      return DispatchWindow(event.window.event);
    case SDL_MOUSEMOTION:
      return input.Move(ToCanvas(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input.Wheel(event.wheel.preciseY);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToCanvas(event.button.x, event.button.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToCanvas(event.button.x, event.button.y));
      // A lifted finger, unlike a mouse, leaves no pointer over the canvas, so the input hears of
      // that after the release.
      if (event.button.which == SDL_TOUCH_MOUSEID) input.Leave();
      return;
    case SDL_KEYDOWN:
      if (const std::optional<EKey> key = KeyOf(event.key)) input.PressKey(*key);
      return;
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_TEXTEDITING:
      return input.Compose(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      // SDL allocates this event's text for its receiver, which frees it once the input has read
      // it.
      input.Compose(event.editExt.text);
      return SDL_free(event.editExt.text);
    default:
      return;
  }
}

void WindowLoop::DispatchWindow(int windowEvent) {
  if (windowEvent == SDL_WINDOWEVENT_SIZE_CHANGED) FitScreen();
  if (windowEvent == SDL_WINDOWEVENT_LEAVE) Service<Input>().Leave();
  if (windowEvent == SDL_WINDOWEVENT_FOCUS_LOST) Service<Device>().focusLost.Emit();
}

void WindowLoop::FitScreen() {
  Pixels points{}, pixels{};
  SDL_GetWindowSize(display.NativeWindow(), &points.x, &points.y);
  SDL_GL_GetDrawableSize(display.NativeWindow(), &pixels.x, &pixels.y);
  // A window 800 points wide with 1600 pixels gives 2.
  pixelsPerPoint = static_cast<float>(pixels.x) / static_cast<float>(points.x);
  Service<Screen>().Resize(pixels);
}

void WindowLoop::FollowTextFocus() {
  const Node* field = Service<Input>().textFocus.Get();
  if (!field) {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
    return;
  }
  if (!SDL_IsTextInputActive()) SDL_StartTextInput();

  const Screen& screen = Service<Screen>();
  const Rect bounds = field->WorldRect();
  // The canvas's y grows upwards, so the top edge is the maximum; SDL takes the area in points,
  // hence the division.
  const Pixels topLeft = screen.CanvasToWindow({bounds.min.x, bounds.Max().y}) / pixelsPerPoint;
  const Pixels size = bounds.size * screen.PixelsPerUnit() / pixelsPerPoint;
  const SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
  SDL_SetTextInputRect(&area);
}

Vec2 WindowLoop::ToCanvas(int x, int y) const {
  return Service<Screen>().WindowToCanvas(Vec2(x, y) * pixelsPerPoint);
}

}  // namespace Chainkeep
