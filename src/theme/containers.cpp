/*
 * Builds rows, columns, grids and lists by adding layout components to new nodes. The scrolling
 * ones share a helper that nests a Content node in a clipped frame, and each then puts its own
 * layout on that content. A vertical view also gets a thumb, which works out its place from the
 * view each time it is drawn.
 */
#include "theme/containers.h"

#include "platform/ui/canvas.h"

namespace Chainkeep {
namespace {

/// Shows which part of a vertical list is in view, if that is not all of it.
class ScrollThumb final : public Drawable {
 public:
  explicit ScrollThumb(const ScrollView& view) : view(view) {}

  void Draw(DrawList& list) const override {
    constexpr float SHORTEST = 48;
    const float share = view.GetNode().Size().y / view.Content().Size().y;
    // Nothing to scroll. The negated test also ends here for 0 / 0, when view and content both
    // have no height.
    if (!(share < 1)) return;
    Rect thumb = GetNode().LocalRect();
    // A view of 600 over a content of 2400 has a track of 584 and so a thumb of 146. For very long
    // lists the thumb stops shrinking at 48.
    const float height = std::max(SHORTEST, thumb.size.y * share);
    // Position 0 puts the thumb at the bottom and 1 at the top. The clamp keeps it on its track if
    // the position runs past either end.
    thumb.min.y += (thumb.size.y - height) * Clamp01(view.NormalizedPosition());
    thumb.size.y = height;
    list.DrawSliced(sprite, thumb);
  }

 private:
  const ScrollView& view;
  Sprite sprite = Sprite::Find("ui/scroll_thumb");
};

Widget<ScrollView> AddScrollView(Node& parent, std::string name, EDirection direction) {
  const auto frame = AddNode(parent, std::move(name)).Stretch().With<Clip>();
  const auto view = frame.With<ScrollView>(*AddNode(frame, "Content"), direction);
  if (direction == EDirection::vertical) {
    // A child of the frame and not of Content, so that it stays in place while the items move.
    AddNode(view, "Thumb")
        .With<ScrollThumb>(*view)
        .GetNode()
        .SetAnchors(Anchor::BOTTOM_RIGHT, Anchor::TOP_RIGHT)
        .SetSizeDelta({8, -16})
        .SetAnchoredPosition({-7, 0});
  }
  // The widget's node is still the frame, so sizing or placing the result changes the clipped
  // window and not the content.
  return view;
}

}  // namespace

Widget<> AddRow(Node& parent, std::string name, LinearOptions options) {
  return AddNode(parent, std::move(name)).With<LinearLayout>(EDirection::horizontal, options).GetNode();
}

Widget<> AddColumn(Node& parent, std::string name, LinearOptions options) {
  return AddNode(parent, std::move(name)).With<LinearLayout>(EDirection::vertical, options).GetNode();
}

Widget<> AddGrid(Node& parent, std::string name, GridOptions options) {
  return AddNode(parent, std::move(name)).With<GridLayout>(options).GetNode();
}

Widget<ScrollView> AddScrollList(Node& parent, std::string name, float spacing, Margins padding) {
  const auto view = AddScrollView(parent, std::move(name), EDirection::vertical);
  view->Content().Add<LinearLayout>(
      EDirection::vertical,
      LinearOptions{.spacing = spacing, .padding = padding, .stretch = true, .fit = true});
  return view;
}

Widget<ScrollView> AddScrollRow(Node& parent, std::string name, float spacing, Margins padding) {
  const auto view = AddScrollView(parent, std::move(name), EDirection::horizontal);
  view->Content().Add<LinearLayout>(EDirection::horizontal,
                                    LinearOptions{.spacing = spacing, .padding = padding, .fit = true});
  return view;
}

Widget<ScrollView> AddScrollGrid(Node& parent, std::string name, GridOptions options) {
  const auto view = AddScrollView(parent, std::move(name), EDirection::vertical);
  // Overrides what the caller passed, in this function's own copy: the content has to take its
  // size from its items for the view to have something to scroll.
  options.fit = true;
  view->Content().Add<GridLayout>(options);
  return view;
}

Widget<SnapList> AddSnapList(Node& parent, std::string name, float pitch, EDirection direction) {
  return AddNode(parent, std::move(name)).Stretch().With<Clip>().With<SnapList>(direction, pitch);
}

}  // namespace Chainkeep
