#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/bitmap.h"
#include "platform/graphics/sprite.h"

namespace Chainkeep {

enum class EBlend { normal, additive };
/// Where a partly filled picture starts. `clockwise` sweeps round from twelve o'clock.
enum class EFill { fromLeft, fromRight, fromBottom, fromTop, clockwise };

/// A corner of a triangle. `uv` is 0..1 over the sprite's visible part, from the bottom left.
struct Vertex {
  Vec3 position{};
  Vec2 uv{};
  Color color;
};

/// One frame's triangles, back to front, in batches that share a texture and a clip. Shapes are given in
/// local units and stored in canvas points. It knows no graphics library.
///
/// A shape joins an earlier batch of its texture when nothing drawn since lies near it, so the picture is the
/// same as if each were drawn in turn, with fewer changes of texture: each costs a software driver a copy of
/// its state until the frame is shown.
///
/// Wherever a sprite is taken, none stands for plain white.
class DrawList {
 public:
  /// What applies to the shapes that follow.
  struct State {
    /// From local units to canvas points; the resulting z is ignored.
    Mat4 matrix{1};
    /// Multiplies every colour.
    Color color;
    EBlend blend = EBlend::normal;
    /// In canvas points.
    Rect clip;
  };

  /// Restores the state at the end of its scope: `const auto saved = list.Save();`.
  class [[nodiscard]] Saved {
   public:
    explicit Saved(DrawList& list) : list(list), state(list.state) {}
    ~Saved() { list.state = state; }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

   private:
    DrawList& list;
    State state;
  };

  struct PackedVertex {
    Vec2 position, uv;
    /// Premultiplied; an alpha of 0 makes it additive.
    Rgba color;
  };

  struct Batch {
    std::shared_ptr<const Texture> texture;
    Rect clip;
    int first = 0, count = 0;
    /// Some vertex is translucent or additive.
    bool blends = false;
    /// It has a quad over the whole canvas, which hides all earlier batches if it is opaque.
    bool coversCanvas = false;
  };

  /// An empty list for the current world's screen.
  DrawList() { Clear(); }
  /// Starts a new frame, keeping the memory.
  void Clear();

  Saved Save() { return Saved(*this); }
  void Transform(const Mat4& local) { state.matrix *= local; }
  void Translate(Vec3 offset) { state.matrix[3] = state.matrix * Vec4(offset, 1); }
  void Scale(Vec2 factor);
  /// Anticlockwise about the local z axis.
  void Rotate(float degrees);
  /// Lays the local x-y plane on the ground: y then points where z did.
  void LieFlat() { std::swap(state.matrix[1], state.matrix[2]); }
  void Tint(Color color) { state.color = state.color * color; }
  void Fade(float alpha) { state.color.a *= alpha; }
  /// Narrows the clip to the rectangle's upright bounds on the canvas.
  void Clip(Rect rect);
  /// Turns the local x and y axes parallel to the screen's, keeping the origin and the scale.
  void FaceViewer();

  Vec2 ToCanvas(Vec3 localPoint) const;
  /// Whether any of the rectangle lies inside the clip.
  bool IsVisible(Rect rect) const { return CanvasBounds(rect).Overlaps(state.clip); }

  void DrawRect(Rect rect, Color color) { DrawSprite({}, rect, color); }
  /// Stretched over the rectangle.
  void DrawSprite(const Sprite& sprite, Rect rect, Color color = WHITE);
  /// The `part` (0..1 from the bottom left) of the picture, stretched over the rectangle.
  void DrawPart(const Sprite& sprite, Rect rect, Rect part, Color color = WHITE);
  /// Keeps the sprite's border at `borderScale` times its size, or less if the rectangle is too small for
  /// that.
  void DrawSliced(const Sprite& sprite, Rect rect, Color color = WHITE, float borderScale = 1);
  /// Repeats from the bottom left, moved by `offset` tiles. A tile size of zero means the sprite's own.
  void DrawTiled(const Sprite& sprite, Rect rect, Color color = WHITE, Vec2 offset = {}, Vec2 tileSize = {});
  void DrawFilled(const Sprite& sprite, Rect rect, EFill fill, float amount, Color color = WHITE);
  /// Three vertices each.
  void DrawTriangles(const Sprite& sprite, std::span<const Vertex> corners);
  /// Says that nothing drawn so far shows, such as when a picture made of many pieces fills the canvas. The
  /// renderer then skips it.
  void HideEarlier();
  /// Says that nothing drawn so far shows within the rectangle, in local units, since a picture without any
  /// transparency is drawn over it next: the triangles that lie wholly inside it are left out (they keep
  /// their place, with no area). It does nothing unless the rectangle lies upright and the state draws
  /// opaque.
  void HideEarlier(Rect rect);
  /// `uv` is 0..1 from the texture's top left.
  void DrawTexture(const std::shared_ptr<const Texture>& texture, Rect rect, Rect uv, Color color);

  Rect CanvasRect() const { return canvas; }
  float PixelsPerUnit() const { return pixelsPerUnit; }
  /// Batch by batch.
  const std::vector<PackedVertex>& Vertices() const {
    Order();
    return vertices;
  }
  const std::vector<Batch>& Batches() const {
    Order();
    return batches;
  }

  State state;

 private:
  /// Shapes of one batch drawn one after another and close together, in canvas points: what a later shape
  /// must keep clear of to join an earlier batch.
  struct Run {
    Rect bounds;
    int first = 0, count = 0;
    /// The batch's next run, if any.
    int next = -1;
  };
  /// A batch's runs.
  struct Extent {
    Rect bounds;
    int firstRun = -1, lastRun = -1;
  };

  Rect CanvasBounds(Rect rect) const;
  Rgba Pack(Color color) const;
  /// Puts the vertices from `first` on, the last ones drawn, into a batch. Returns it.
  Batch& Place(const std::shared_ptr<const Texture>& texture, int first);
  /// The index of the batch that a shape with these bounds joins, or the size if it needs a new one.
  size_t BatchFor(const std::shared_ptr<const Texture>& texture, Rect bounds, bool blends) const;
  bool IsNear(const Extent& extent, Rect bounds) const;
  void AddRun(size_t batch, Rect bounds, int first, int count);
  /// Sorts the vertices by batch, if a shape joined an earlier one since the last time.
  void Order() const;
  void DrawSweep(const Sprite& sprite, Rect rect, float amount, Color color);

  Rect canvas;
  float pixelsPerUnit = 1;
  // Sorted when they are read, which leaves what is drawn the same.
  mutable std::vector<PackedVertex> vertices, sorted;
  mutable std::vector<Batch> batches;
  mutable std::vector<Run> runs;
  std::vector<Extent> extents;
  mutable bool isOrdered = true;
};

}  // namespace Chainkeep
