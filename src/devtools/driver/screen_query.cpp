/*
 * Answers questions about the interface by walking the active nodes from the root of the current
 * world, without stepping it. FindVisible picks nodes by path and IsVisible, while FindTouchPoint
 * probes a node's rectangle with the game's own hit test. FindTouchable and DescribeScreen combine
 * the two over the whole tree. The pointers returned are to live nodes, so they must not be kept
 * across a step that may destroy them.
 */
#include "devtools/driver/screen_query.h"

#include "platform/core/world.h"
#include "platform/graphics/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text_field.h"

namespace Chainkeep::ScreenQuery {
namespace {

// A node that is inactive or being destroyed hides its whole subtree. Parents come before their
// children, which gives the results and the described lines the order of the tree.
void ForEachActive(Node& node, const std::function<void(Node&)>& action) {
  if (!node.IsActive() || node.IsBeingDestroyed()) return;
  action(node);
  for (Node& child : node.Children()) ForEachActive(child, action);
}

bool IsOnScreen(const Node& node) {
  const Rect screen = Service<Screen>().CanvasRect(), rect = node.WorldRect();
  if (screen.Overlaps(rect)) return true;
  // Starts at the parent, so that a scroll view off the screen does not find itself and ask again
  // without end. For nested views the question passes outwards until one is on the screen.
  const auto* scroll = node.Parent()->GetInParents<ScrollView>();
  return scroll && IsOnScreen(scroll->GetNode());
}

// Compares names from the right and climbs. For "Menu/Ok", an Ok in a Row in Menu matches with
// gaps, because the climb passes Row and finds Menu. Without gaps it stops at Row and fails.
bool Matches(const Node* node, std::string_view path, bool allowGaps) {
  const size_t slash = path.rfind('/');
  // With no slash, npos + 1 wraps to 0, and the whole path is compared as one name.
  if (node->Name() != path.substr(slash + 1)) return false;
  if (slash == std::string_view::npos) return true;
  while ((node = node->Parent())) {
    if (Matches(node, path.substr(0, slash), allowGaps)) return true;
    if (!allowGaps) break;
  }
  return false;
}

/// Whether a touch that lands on `hit` is one on `node`.
bool Reaches(const Node* hit, const Node& node) {
  if (!hit || !AcceptsInput(*hit)) return false;
  // The last case is a label on a button: the touch hits the button that holds it.
  if (hit == &node || hit->IsDescendantOf(node) || node.IsDescendantOf(*hit)) return true;
  // What belongs to nothing touchable is only a place to aim at, for whatever its own screen has there.
  for (const Node* above = &node; above; above = above->Parent()) {
    if (IsTouchTarget(*above)) return false;
  }
  return hit->GetInParents<Canvas>() == node.GetInParents<Canvas>();
}

std::string DescribeNode(const Node& node) {
  std::string facts;
  if (const auto* label = node.Get<Label>(); label && label->IsLive() && !label->GetText().empty()) {
    // The script's `shot` command searches the tree for this exact mark, so the two must change
    // together.
    facts += fmt::format(" {:?}{}", label->PlainText(), label->Fits() ? "" : " [overflows]");
  }
  if (const auto* image = node.Get<Image>(); image && image->IsLive() && image->GetSprite()) {
    facts += fmt::format(" <{}>", image->GetSprite().Name());
  }
  if (IsTouchTarget(node)) facts += FindTouchPoint(node) ? " [touch]" : " [out of reach]";
  if (const auto* control = node.Get<Control>(); control && !control->IsInteractable())
    facts += " [disabled]";
  return facts;
}

}  // namespace

bool IsVisible(const Node& node) {
  const Vec3 scale = node.WorldScale();
  // Only a scale of zero hides a node; a negative one, which mirrors it, does not.
  return ShownAlpha(node) > 0 && scale.x != 0 && scale.y != 0 && IsOnScreen(node);
}

std::vector<Node*> FindVisible(std::string_view path) {
  std::vector<Node*> tails, withGaps;
  ForEachActive(World::Current().Root(), [&](Node& node) {
    // A match without gaps is also one with gaps, so the looser test can come first and the strict
    // one only sorts.
    if (Matches(&node, path, true) && IsVisible(node))
      (Matches(&node, path, false) ? tails : withGaps).push_back(&node);
  });
  return tails.empty() ? withGaps : tails;
}

std::string TextOf(Node& node) {
  if (const auto* field = node.Get<TextField>()) return field->GetText();
  // A label asked for directly gives its text as it is. Only the labels gathered from inside
  // another node must be live and visible.
  if (const auto* label = node.Get<Label>()) return label->PlainText();
  std::string joined;
  ForEachActive(node, [&](const Node& inner) {
    const auto* label = inner.Get<Label>();
    if (!label || !label->IsLive() || label->GetText().empty() || !IsVisible(inner)) return;
    joined += (joined.empty() ? "" : " ") + label->PlainText();
  });
  return joined;
}

std::optional<Vec2> FindTouchPoint(const Node& node) {
  const Rect rect = node.WorldRect();
  // Tries up to nine points, the centre first, then near the left and right edges, then the same
  // above and below. In a rectangle 100 by 50 from the origin these begin (50, 25), (10, 25), (90,
  // 25), (50, 5).
  for (const float y : {0.5f, 0.1f, 0.9f}) {
    for (const float x : {0.5f, 0.1f, 0.9f}) {
      const Vec2 point = rect.min + rect.size * Vec2(x, y);
      if (Service<Screen>().CanvasRect().Contains(point) && Reaches(HitTest(point), node)) return point;
    }
  }
  return std::nullopt;
}

std::vector<std::pair<Node*, Vec2>> FindTouchable() {
  std::vector<std::pair<Node*, Vec2>> touchable;
  ForEachActive(World::Current().Root(), [&](Node& node) {
    if (!IsTouchTarget(node) || !IsVisible(node)) return;
    // The nearest control at or above the node decides, so parts of a disabled control drop out
    // with it.
    if (const auto* control = node.GetInParents<Control>(); control && !control->IsInteractable()) return;
    if (const std::optional<Vec2> point = FindTouchPoint(node)) touchable.emplace_back(&node, *point);
  });
  return touchable;
}

std::string DescribeScreen() {
  std::string lines;
  ForEachActive(World::Current().Root(), [&](const Node& node) {
    if (!IsVisible(node)) return;
    if (const std::string facts = DescribeNode(node); !facts.empty()) lines += node.Path() + facts + '\n';
  });
  return lines;
}

}  // namespace Chainkeep::ScreenQuery
