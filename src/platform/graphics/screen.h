#pragma once

#include "platform/core/stream.h"
#include "platform/graphics/bitmap.h"

namespace Chainkeep {

/// The window's shape; a world service. The game shows in the viewport, the largest centred part of the
/// window between 9:21 and 3:4.
///
/// There are three kinds of point. A canvas point is in units from the viewport's centre, y up: everything is
/// drawn in these, and they are the world positions of interface nodes. A screen point is in pixels from the
/// viewport's bottom left. A window point is in pixels from the window's top left.
class Screen {
 public:
  static constexpr Vec2 REFERENCE_SIZE{720, 1280};
  static constexpr Pixels DEFAULT_WINDOW_SIZE{540, 960};

  Screen() { Resize(DEFAULT_WINDOW_SIZE); }

  /// Also resets the safe area.
  void Resize(Pixels newWindowSize);
  /// Emits after the size or the safe area has changed.
  const Stream<>& Changed() const { return changed; }

  Pixels WindowSize() const { return windowSize; }
  /// The viewport's size.
  Pixels Size() const { return size; }
  /// The viewport's top-left corner in the window.
  Pixels ViewportOffset() const { return (windowSize - size) / 2; }
  /// The part clear of notches, in screen points: all of it on a desktop.
  Rect SafeArea() const { return safeArea; }
  void SetSafeArea(Rect area);

  /// In units: the reference size, grown in one direction to the viewport's shape.
  Vec2 CanvasSize() const { return Vec2(size) / PixelsPerUnit(); }
  Rect CanvasRect() const { return {CanvasSize() * -0.5f, CanvasSize()}; }
  float PixelsPerUnit() const;

  Vec2 ScreenToCanvas(Vec2 point) const { return (point - Vec2(size) * 0.5f) / PixelsPerUnit(); }
  Vec2 CanvasToScreen(Vec2 point) const { return point * PixelsPerUnit() + Vec2(size) * 0.5f; }
  Vec2 WindowToCanvas(Vec2 point) const;
  Vec2 CanvasToWindow(Vec2 point) const {
    return CanvasToScreen({point.x, -point.y}) + Vec2(ViewportOffset());
  }

 private:
  Pixels windowSize{}, size{};
  Rect safeArea;
  Subject<> changed;
};

}  // namespace Chainkeep
