/*
 * Turns presses, moves, wheel turns and keys into handler calls and streams. The methods that
 * report input just queue an action, and Deliver runs the queue in the world's input phase. One
 * touch is followed at a time: BeginTouch picks its targets, MoveTouch may make it a drag, and
 * EndTouch settles it. A single event object carries the position, the hit and the dragged node
 * through all of this.
 */
#include "platform/ui/input.h"

#include "platform/core/world.h"
#include "platform/ui/hit_test.h"

namespace Chainkeep {
namespace {

template <class Handler>
void Send(const Handle<Node>& node, void (Handler::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  for (Handler* handler : LiveComponents<Handler>(*node)) Guarded(node, [&] { (handler->*hook)(event); });
}

}  // namespace

Input::Input() {
  World::Current().On(EPhase::input).Subscribe(*this, [this] { Deliver(); });
}

void Input::Press(Vec2 position) {
  queue.emplace_back([=, this] { BeginTouch(position); });
}

void Input::Move(Vec2 position) {
  queue.emplace_back([=, this] { MoveTouch(position); });
}

void Input::Release(Vec2 position) {
  queue.emplace_back([=, this] { EndTouch(position); });
}

void Input::Leave() {
  queue.emplace_back([this] { Hover(nullptr); });
}

void Input::Wheel(float notches) {
  queue.emplace_back([=, this] {
    Node* target = FindHandler<IWheelHandler>(PointAt(event.position));
    // Set after PointAt, which has just overwritten delta with the pointer's movement.
    event.delta = {0, notches};
    Send(target, &IWheelHandler::OnWheel, event);
  });
}

void Input::PressKey(EKey key) {
  queue.emplace_back([=, this] { keyPressed.Emit(key); });
}

void Input::Type(std::string text) {
  queue.emplace_back([this, text = std::move(text)] { typed.Emit(text); });
}

void Input::Compose(std::string text) {
  queue.emplace_back([this, text = std::move(text)] { composed.Emit(text); });
}

Stream<> Input::BackPressed() const {
  return keyPressed.Where([](EKey key) { return key == EKey::escape; }).AsUnit();
}

void Input::Deliver() {
  if (!queue.empty()) {
    // The queue is emptied before it runs, so input that a handler queues waits for the next
    // Deliver.
    for (const auto& action : std::exchange(queue, {})) action();
  }
  // Comes after the queue, so a release delivered in this frame ends the touch before it can count
  // as long.
  if (touch) CheckLongPress();
}

Node* Input::PointAt(Vec2 position) {
  event.delta = position - std::exchange(event.position, position);
  event.hit = HitTest(position);
  // A hit in a group that is not interactable stays in event.hit but gives no target, so nothing
  // behind it reacts either.
  Node* target = event.hit && AcceptsInput(*event.hit) ? event.hit.Get() : nullptr;
  Hover(target);
  return target;
}

void Input::Hover(Node* target) {
  std::vector<Handle<Node>> now;
  for (Node* node = FindHandler<IHoverHandler>(target); node;
       node = FindHandler<IHoverHandler>(node->Parent())) {
    now.emplace_back(node);
  }
  // Nodes in both lists hear nothing, so moving between two children of a hover handler does not
  // make it exit and enter again. Exits are sent before enters.
  const auto before = std::exchange(hovered, now);
  for (const auto& node : before) {
    if (std::ranges::count(now, node) == 0) Send(node, &IHoverHandler::OnPointerExit, event);
  }
  for (const auto& node : now) {
    if (std::ranges::count(before, node) == 0) Send(node, &IHoverHandler::OnPointerEnter, event);
  }
}

void Input::BeginTouch(Vec2 position) {
  // A second press during a touch is ignored.
  if (touch) return;
  event.pressPosition = position;
  Node* target = PointAt(position);
  touch = Touch{.origin = target,
                .pressTarget = FindHandler<IPressHandler>(target),
                .clickTarget = FindHandler<IClickHandler>(target),
                .longPressTarget = FindHandler<ILongPressHandler>(target),
                .pressTime = Time::Real()};
  pressFrame = Time::Frame();
  pressed.Emit(event);
  Send(touch->pressTarget, &IPressHandler::OnPointerDown, event);
}

void Input::MoveTouch(Vec2 position) {
  PointAt(position);
  if (!touch) return;
  // Checked once per touch, since BeginDrag sets moved even when nobody takes the drag.
  if (!touch->moved && glm::distance(position, event.pressPosition) >= DRAG_THRESHOLD) BeginDrag();
  Send(event.dragged, &IDragHandler::OnDrag, event);
}

void Input::BeginDrag() {
  touch->moved = true;
  touch->longPressTarget = nullptr;

  const auto wants = [this](const IDragHandler* handler) { return handler->WantsDrag(event); };
  Node* nearest = FindHandler<IDragHandler>(touch->origin.Get());
  Node* taker = nearest;
  // Climbs to the first node with a handler that wants this drag; if none does, the nearest drag
  // handler gets it.
  while (taker && std::ranges::none_of(LiveComponents<IDragHandler>(*taker), wants)) {
    taker = FindHandler<IDragHandler>(taker->Parent());
  }
  event.dragged = taker ? taker : nearest;
  if (!event.dragged) return;

  // A click survives a drag only on the dragged node itself.
  if (touch->clickTarget != event.dragged) touch->clickTarget = nullptr;
  if (touch->pressTarget != event.dragged) {
    // The pressed node hears of its release now, and clearing the target keeps EndTouch from
    // sending it again.
    Send(std::exchange(touch->pressTarget, nullptr), &IPressHandler::OnPointerUp, event);
  }
  Send(event.dragged, &IDragHandler::OnBeginDrag, event);
}

void Input::EndTouch(Vec2 position) {
  if (!touch) return;
  // A release away from the last position counts as a move first, so a quick swipe can still
  // become a drag.
  if (position != event.position) MoveTouch(position);
  Node* target = PointAt(position);
  const Touch ended = *std::exchange(touch, std::nullopt);

  Send(ended.pressTarget, &IPressHandler::OnPointerUp, event);
  // The release must be over the same click handler as the press. The first test matters because
  // two empty targets would compare equal.
  if (ended.clickTarget && ended.clickTarget == FindHandler<IClickHandler>(target)) {
    Send(ended.clickTarget, &IClickHandler::OnPointerClick, event);
  } else if (event.dragged) {
    Send(FindHandler<IDropHandler>(target), &IDropHandler::OnDrop, event);
  }
  Send(event.dragged, &IDragHandler::OnEndDrag, event);
  // Cleared last, so that the release, click, drop and end handlers can still read what was
  // dragged.
  event.dragged = nullptr;
}

void Input::CheckLongPress() {
  if (!touch->longPressTarget || Time::Real() - touch->pressTime + Time::TOLERANCE < LONG_PRESS_SECONDS) {
    return;
  }
  // The release that follows a long press must not click too. The press target stays and still
  // gets its OnPointerUp.
  touch->clickTarget = nullptr;
  Send(std::exchange(touch->longPressTarget, nullptr), &ILongPressHandler::OnLongPress, event);
}

}  // namespace Chainkeep
