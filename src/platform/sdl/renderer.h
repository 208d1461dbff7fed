#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/graphics/draw_list.h"
#include "platform/graphics/texture.h"

namespace Chainkeep {

/// Draws lists with OpenGL ES 2, in a context that must stay current for as long as it lives; its programs
/// and buffer go with that context. It is written for software drawing, where the cost is in the pixels: it
/// skips what an opaque backdrop hides, and blends only what needs it.
class Renderer {
 public:
  Renderer();

  /// What shows around the canvas in a window of another shape: the night of the boot screen, as the web
  /// page's own background (shell.css), so that the bars and the page's insets are one colour.
  static constexpr Color LETTERBOX = Color::Hex(0x1c1029);

  /// Draws into that part of the window, with the letterbox around it.
  void Draw(const DrawList& list, Pixels offset, Pixels size);
  /// Into a picture that the renderer keeps and draws over in the next call.
  const Bitmap& DrawToBitmap(const DrawList& list, Pixels size);

 private:
  /// Pixels on the graphics card.
  class Surface {
   public:
    enum class EKind {
      colour,
      /// A byte a pixel, sampled as white with that opacity.
      coverage
    };

    Surface(Pixels size, const void* pixels, EKind kind = EKind::colour);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    void Bind() const;
    /// Replaces whole rows from the top one down, in the surface's own format.
    void Update(int top, int rows, const void* pixels);
    /// The framebuffer that draws here, made on first use.
    uint32_t Framebuffer();
    /// To the bound framebuffer, which must be this one's.
    void Attach();

    const Pixels size;
    const EKind kind;
    const size_t bytes;

   private:
    uint32_t texture = 0, framebuffer = 0;
  };

  struct Resident {
    std::weak_ptr<const Texture> texture;
    std::unique_ptr<Surface> surface;
    int revision = 0;
    bool isOpaque = true;
    int64_t lastUsedFrame = 0;

    /// None while it is being made.
    size_t Bytes() const;
  };

  static bool IsCurrent(const Resident& resident, const Texture& texture);
  /// Whether a coverage that keeps its rows' revisions can be brought up to date in place.
  static bool IsUpdatable(const Resident& resident, const Texture& texture);
  Resident& Load(const std::shared_ptr<const Texture>& texture);
  void Fill(Resident& resident, Pixels size, const std::filesystem::path& file);
  void Fill(Resident& resident, Pixels size, const Bitmap& bitmap);
  void Fill(Resident& resident, Pixels size, std::span<const Rgba> pixels);
  void Fill(Resident& resident, Pixels size, const Texture::Rendered& rendered);
  void Fill(Resident& resident, Pixels size, const Texture::Blurred& blurred);
  void Fill(Resident& resident, Pixels size, const Texture::Coverage& coverage);
  /// Sends the rows from the first to the last changed since the resident's revision.
  static void Update(Resident& resident, const Texture& texture);
  /// Sends all drawing to the target, or to the window without one. llvmpipe draws each target's commands as
  /// a scene of its own, and takes the first of its scenes that is done for the next, adding one to the pool
  /// when none is. A finished scene keeps its bins and a hold on the textures that it drew until it is taken
  /// again, so one added while the last target still rasterised lies idle with them for good: in a dialog's
  /// blur, the bins of the screen under it and all of its pictures, long after the renderer dropped them.
  /// Waiting for the last target before drawing to another keeps one scene in use. Frames that keep their
  /// target never wait.
  void BindTarget(Surface* target);
  /// Onto the window if there is no target.
  void Render(const DrawList& list, Surface* target, Pixels offset, Pixels size);
  void BlurPass(const Surface& from, Surface& to, Vec2 radius);
  /// Into the one vertex buffer, which keeps its storage and only grows: storage made anew for each list, of
  /// another size each time, would be another block of the heap each frame.
  void Upload(std::span<const DrawList::PackedVertex> vertices);
  /// Draws nothing the way that the first frame draws, so that the driver is ready for it.
  void WarmUp();
  /// Drops the textures that the list does not draw, oldest first, until those that it still needs made fit
  /// within the budget with the rest: the old and the new are never held together beyond it.
  void MakeRoomFor(const DrawList& list);
  /// Drops textures not used in this frame, oldest first, while they and `more` bytes exceed the budget.
  void MakeRoom(size_t more);
  /// Gives the heap's free pages back.
  void Trim();
  /// Whether the resident memory has grown well beyond where it settled after the last trim.
  bool HasHeapGrown();
  void EndFrame();

  uint32_t plainProgram, texturedProgram, blurProgram;
  /// Whether the programs are known to have linked: asked before the first drawing.
  bool areProgramsChecked = false;
  std::unordered_map<const Texture*, Resident> residents;
  int64_t frame = 0;
  /// Whether a texture has been made since the last frame's end.
  bool hasFilled = false;
  /// The resident memory at the end of the first frame after the last trim, or none before it.
  size_t settledResident = 0;
  size_t vertexBufferBytes = 0;
  /// The last picture drawn into memory, and the target that it is read from. Both are kept, since a new 2
  /// MiB block a frame leaves the heap's free blocks split by the small allocations between frames, and it
  /// grows until the next trim.
  std::unique_ptr<Surface> capture;
  Bitmap readBack;
};

}  // namespace Chainkeep
