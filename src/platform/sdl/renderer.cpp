#include "platform/sdl/renderer.h"

#include <bit>
#include <fstream>

#include <GLES2/gl2.h>
#include <unistd.h>

#include "platform/core/frame_clock.h"
#include "platform/core/heap.h"
#include "platform/core/log.h"
#include "platform/storage/file_layer.h"

namespace Chainkeep {
namespace {

using PackedVertex = DrawList::PackedVertex;

/// Textures that the frame did not use are dropped, oldest first, while all of them together, with those that
/// the frame is about to make, exceed the budget, and in any case after a while. It holds nearly the largest
/// frame's pictures (about 19 MiB, a battle's result as the dungeon's map comes over it; a battle alone draws
/// about 15): on the way between screens, some pages, portraits and fighters are decoded again.
constexpr size_t TEXTURE_BUDGET_BYTES = 18 << 20;
constexpr int64_t MAX_IDLE_FRAMES = int64_t{60} * Time::FRAMES_PER_SECOND;
/// A frame that makes this much of textures gives the heap back first.
constexpr size_t LARGE_PICTURE_BYTES = 1 << 20;
/// A decoded picture this large gives the heap back once it is on the card (see `Fill`).
constexpr size_t DECODED_TRIM_BYTES = 256 << 10;
constexpr int MAX_TEXTURE_SIDE = 4096;
/// Frames that make no texture trim the heap only when it has grown this much since it settled after the
/// last trim: the small allocations between frames split the blocks that the driver frees, so that it takes
/// new ones, and a battle would otherwise grow by 12 MiB between two texture frames.
constexpr size_t HEAP_GROWTH_BYTES = 4 << 20;

enum EAttribute : GLuint { position, uv, color };

constexpr const char* VERTEX_SHADER = R"(
  uniform vec2 toClip;
  attribute vec2 position, uv;
  attribute vec4 color;
  varying vec2 at;
  varying vec4 tint;
  void main() {
    gl_Position = vec4(position * toClip, 0.0, 1.0);
    at = uv;
    tint = color;
  })";

constexpr const char* PLAIN_SHADER = R"(
  precision highp float;
  varying vec4 tint;
  void main() { gl_FragColor = tint; })";

/// A coverage is kept in alpha alone and sampled as white, as opaque as it says.
constexpr const char* TEXTURED_SHADER = R"(
  precision highp float;
  uniform highp sampler2D picture;
  uniform float isCoverage;
  varying vec2 at;
  varying vec4 tint;
  void main() {
    vec4 sampled = texture2D(picture, at);
    gl_FragColor = mix(sampled, sampled.aaaa, isCoverage) * tint;
  })";

constexpr const char* BLUR_SHADER = R"(
  precision highp float;
  uniform highp sampler2D picture;
  uniform vec2 radius;
  varying vec2 at;
  vec4 Pair(float reach) {
    return texture2D(picture, at + radius * reach) + texture2D(picture, at - radius * reach);
  }
  void main() {
    gl_FragColor = texture2D(picture, at) * 0.2 +
                   Pair(0.25) * 0.18 + Pair(0.5) * 0.12 + Pair(0.75) * 0.07 + Pair(1.0) * 0.03;
  })";

GLuint LinkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  for (const auto& [kind, source] :
       {std::pair(GL_VERTEX_SHADER, VERTEX_SHADER), {GL_FRAGMENT_SHADER, fragmentShader}}) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
  }
  glBindAttribLocation(program, EAttribute::position, "position");
  glBindAttribLocation(program, EAttribute::uv, "uv");
  glBindAttribLocation(program, EAttribute::color, "color");
  glLinkProgram(program);
  return program;
}

/// Asking whether a program linked waits for the driver to have compiled it, which in a browser is another
/// process: asked only once everything before the first draw has been sent, the driver compiles meanwhile.
void CheckLinked(std::initializer_list<GLuint> programs) {
  for (const GLuint program : programs) {
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw std::runtime_error("the graphics driver refused a shader");
  }
}

void SetUniform(GLuint program, const char* name, Vec2 value) {
  glUseProgram(program);
  glUniform2f(glGetUniformLocation(program, name), value.x, value.y);
}

void SetUniform(GLuint program, const char* name, float value) {
  glUseProgram(program);
  glUniform1f(glGetUniformLocation(program, name), value);
}

void DescribeAttribute(EAttribute attribute, int count, GLenum type, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, sizeof(PackedVertex),
                        // GL takes the offset into the bound buffer in the place of a pointer.
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

size_t BytesOf(Pixels size) { return sizeof(Rgba) * size.x * size.y; }

/// A batch that is one plain, opaque quad of one colour over the whole canvas, which a clear of its area
/// draws alike without shading a pixel (the curtain of the first frame, before any program has been used).
struct Backdrop {
  Rect area;
  Rgba color;
};

std::optional<Backdrop> BackdropOf(const DrawList& list, const DrawList::Batch& batch) {
  constexpr int QUAD = 6;
  if (batch.texture || batch.blends || !batch.coversCanvas || batch.count != QUAD) return {};
  const std::span quad(list.Vertices().data() + batch.first, QUAD);
  Vec2 low = quad.front().position, high = low;
  for (const PackedVertex& corner : quad) {
    if (corner.color != quad.front().color) return {};
    low = glm::min(low, corner.position);
    high = glm::max(high, corner.position);
  }
  const Vec2 from = glm::max(low, batch.clip.min), to = glm::min(high, batch.clip.Max());
  return Backdrop{{from, to - from}, quad.front().color};
}

/// The process's resident memory, or none where the system does not say.
size_t ResidentBytes() {
#ifdef __EMSCRIPTEN__
  // A page has no such file, and looking for it each frame took 2% of a busy battle's frame callbacks.
  return 0;
#else
  std::ifstream statm("/proc/self/statm");
  size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
#endif
}

}  // namespace

Renderer::Surface::Surface(Pixels size, const void* pixels, EKind kind)
    : size(size), kind(kind), bytes(BytesOf(size) / (kind == EKind::coverage ? sizeof(Rgba) : 1)) {
  const GLenum format = kind == EKind::coverage ? GL_ALPHA : GL_RGBA;
  glGenTextures(1, &texture);
  Bind();
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size.x, size.y, 0, format, GL_UNSIGNED_BYTE,
               pixels);
}

Renderer::Surface::~Surface() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
}

void Renderer::Surface::Bind() const { glBindTexture(GL_TEXTURE_2D, texture); }

void Renderer::Surface::Update(int top, int rows, const void* pixels) {
  const GLenum format = kind == EKind::coverage ? GL_ALPHA : GL_RGBA;
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, size.x, rows, format, GL_UNSIGNED_BYTE, pixels);
}

uint32_t Renderer::Surface::Framebuffer() {
  if (!framebuffer) glGenFramebuffers(1, &framebuffer);
  return framebuffer;
}

void Renderer::Surface::Attach() {
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

Renderer::Renderer()
    : plainProgram(LinkProgram(PLAIN_SHADER)),
      texturedProgram(LinkProgram(TEXTURED_SHADER)),
      blurProgram(LinkProgram(BLUR_SHADER)) {
  // All three programs are linked, and the compiler's own state (6.5 MiB of heap with llvmpipe) would
  // otherwise stay for as long as the context. Given back at once, while the heap holds little else.
  glReleaseShaderCompiler();
  Trim();
  GLuint buffer = 0;
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  DescribeAttribute(EAttribute::position, 2, GL_FLOAT, offsetof(PackedVertex, position));
  DescribeAttribute(EAttribute::uv, 2, GL_FLOAT, offsetof(PackedVertex, uv));
  DescribeAttribute(EAttribute::color, 4, GL_UNSIGNED_BYTE, offsetof(PackedVertex, color));
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_DITHER);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  WarmUp();
}

void Renderer::WarmUp() {
  // A picture drawn blended, as the studio's logo is in the first frame, but of no area, and sent at once: a
  // driver that makes its pipelines at their first draw (in a browser, in another process) makes this one
  // while the game still makes its first frame, rather than after that frame has been sent.
  static constexpr std::array<PackedVertex, 3> NOTHING{};
  const Surface picture({1, 1}, nullptr);
  Upload(NOTHING);
  glUseProgram(texturedProgram);
  glEnable(GL_BLEND);
  glDrawArrays(GL_TRIANGLES, 0, NOTHING.size());
  glDisable(GL_BLEND);
  glFlush();
}

void Renderer::Draw(const DrawList& list, Pixels offset, Pixels size) {
  Render(list, nullptr, offset, size);
  EndFrame();
}

const Bitmap& Renderer::DrawToBitmap(const DrawList& list, Pixels size) {
  if (!capture || capture->size != size) capture = std::make_unique<Surface>(size, nullptr);
  Render(list, capture.get(), {0, 0}, size);
  if (readBack.size != size) readBack = Bitmap(size);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, readBack.pixels.data());
  // llvmpipe keeps a drawn frame's bins until it starts the next: cleared now, they are freed before the next
  // frame drops and decodes its pictures, not at its first draw. The next frame clears the target anyway.
  glClear(GL_COLOR_BUFFER_BIT);
  EndFrame();
  return readBack;
}

void Renderer::Render(const DrawList& list, Surface* target, Pixels offset, Pixels size) {
  if (!std::exchange(areProgramsChecked, true)) CheckLinked({plainProgram, texturedProgram, blurProgram});
  MakeRoomFor(list);
  // Textures come first, since making one may draw too. From the front, so that hidden ones are never loaded.
  std::vector<std::pair<const DrawList::Batch*, const Resident*>> visible;
  for (const DrawList::Batch& batch : std::views::reverse(list.Batches())) {
    const Resident* resident = batch.texture ? &Load(batch.texture) : nullptr;
    visible.emplace_back(&batch, resident);
    if (batch.coversCanvas && (!resident || resident->isOpaque)) break;
  }

  BindTarget(target);
  glViewport(offset.x, offset.y, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
  // The letterbox is the window's; a target is drawn over black.
  const Color clear = target ? BLACK : LETTERBOX;
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Upload(list.Vertices());

  // A surface's rows run from the top, the window's from the bottom.
  const Vec2 toClip = Vec2(2, target ? -2 : 2) / list.CanvasRect().size;
  for (const GLuint program : {plainProgram, texturedProgram}) SetUniform(program, "toClip", toClip);
  const auto toPixel = [&](Vec2 point) {
    return offset + Pixels(glm::round((point * toClip + 1.0f) * 0.5f * Vec2(size)));
  };

  const auto scissor = [&](Rect area) {
    const Pixels a = toPixel(area.min), b = toPixel(area.Max());
    glScissor(a.x, std::min(a.y, b.y), b.x - a.x, std::abs(b.y - a.y));
    Switch(GL_SCISSOR_TEST, glm::abs(b - a) != size);
  };
  if (const auto backdrop = visible.empty() ? std::nullopt : BackdropOf(list, *visible.back().first)) {
    scissor(backdrop->area);
    glEnable(GL_SCISSOR_TEST);  // A clear, unlike a draw, is not held to the viewport.
    const Rgba color = backdrop->color;
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    visible.pop_back();
  }

  bool isCoverage = false;
  SetUniform(texturedProgram, "isCoverage", 0.0f);
  for (const auto& [batch, resident] : std::views::reverse(visible)) {
    scissor(batch->clip);
    Switch(GL_BLEND, batch->blends || (resident && !resident->isOpaque));
    glUseProgram(resident ? texturedProgram : plainProgram);
    if (resident) {
      resident->surface->Bind();
      if (const bool wanted = resident->surface->kind == Surface::EKind::coverage; wanted != isCoverage) {
        isCoverage = wanted;
        glUniform1f(glGetUniformLocation(texturedProgram, "isCoverage"), isCoverage ? 1.0f : 0.0f);
      }
    }
    glDrawArrays(GL_TRIANGLES, batch->first, batch->count);
  }
}

Renderer::Resident& Renderer::Load(const std::shared_ptr<const Texture>& texture) {
  Resident& resident = residents[texture.get()];
  if (IsUpdatable(resident, *texture)) {
    Update(resident, *texture);
  } else if (!IsCurrent(resident, *texture)) {
    // Marked as used before it is filled, since filling may draw, and drawing may make room.
    resident = {.texture = texture, .revision = texture->revision, .lastUsedFrame = frame};
    std::visit([&](const auto& source) { Fill(resident, texture->size, source); }, texture->source);
    hasFilled = true;
  }
  resident.lastUsedFrame = frame;
  return resident;
}

void Renderer::Fill(Resident& resident, Pixels size, const std::filesystem::path& file) {
  // Straight from the decoder's pixels, so that a large page is held once beside its texture, not twice.
  const auto fill = [&](Pixels decoded, std::span<const Rgba> pixels) { Fill(resident, decoded, pixels); };
  if (!std::filesystem::exists(file) || !Bitmap::ReadPng(ReadFile(file), MAX_TEXTURE_SIDE, fill)) {
    Log::Error("Cannot read the picture {}", file.string());
    Fill(resident, size, Bitmap(Pixels(1)));
  }
  // The decoder's pixels and the file are freed now, but kept by the allocator, and the next picture of the
  // frame seldom fits in them: a frame that makes several would hold each twice, beside its texture, while it
  // draws. Given back at once, only the texture stays.
  if (resident.Bytes() >= DECODED_TRIM_BYTES) Trim();
}

void Renderer::Fill(Resident& resident, Pixels, const Bitmap& bitmap) {
  Fill(resident, bitmap.size, bitmap.pixels);
}

void Renderer::Fill(Resident& resident, Pixels size, std::span<const Rgba> pixels) {
  resident.surface = std::make_unique<Surface>(size, pixels.data());
  resident.isOpaque = std::ranges::all_of(pixels, [](Rgba pixel) { return pixel.a == 255; });
}

void Renderer::Fill(Resident& resident, Pixels size, const Texture::Coverage& coverage) {
  resident.surface = std::make_unique<Surface>(size, coverage.values.data(), Surface::EKind::coverage);
  resident.isOpaque = std::ranges::all_of(coverage.values, [](uint8_t value) { return value == 255; });
}

void Renderer::Update(Resident& resident, const Texture& texture) {
  const auto& [values, rowRevisions] = std::get<Texture::Coverage>(texture.source);
  const auto isChanged = [&](int revision) { return revision > resident.revision; };
  const auto first = std::ranges::find_if(rowRevisions, isChanged);
  const auto last = std::ranges::find_if(rowRevisions | std::views::reverse, isChanged).base();
  resident.revision = texture.revision;
  if (first >= last) return;

  const int width = texture.size.x, top = static_cast<int>(first - rowRevisions.begin());
  const auto changed =
      std::span(values).subspan(static_cast<size_t>(top) * width, static_cast<size_t>(last - first) * width);
  resident.surface->Update(top, static_cast<int>(last - first), changed.data());
  resident.isOpaque =
      resident.isOpaque && std::ranges::all_of(changed, [](uint8_t value) { return value == 255; });
}

void Renderer::Fill(Resident& resident, Pixels size, const Texture::Rendered& rendered) {
  resident.surface = std::make_unique<Surface>(size, nullptr);
  Render(*rendered.list, resident.surface.get(), {0, 0}, size);
}

void Renderer::Fill(Resident& resident, Pixels size, const Texture::Blurred& blurred) {
  const Surface& sharp = *Load(blurred.sharp).surface;
  Surface halfway(size, nullptr);
  resident.surface = std::make_unique<Surface>(size, nullptr);
  BlurPass(sharp, halfway, {blurred.radius, 0});
  BlurPass(halfway, *resident.surface, {0, blurred.radius});
}

void Renderer::BlurPass(const Surface& from, Surface& to, Vec2 radius) {
  static constexpr std::array<PackedVertex, 3> COVERING{
      {{{-1, -1}, {0, 0}}, {{3, -1}, {2, 0}}, {{-1, 3}, {0, 2}}}};
  BindTarget(&to);
  from.Bind();
  glViewport(0, 0, to.size.x, to.size.y);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  SetUniform(blurProgram, "toClip", {1, 1});
  SetUniform(blurProgram, "radius", radius / Vec2(to.size));
  Upload(COVERING);
  glDrawArrays(GL_TRIANGLES, 0, COVERING.size());
}

void Renderer::BindTarget(Surface* target) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  const GLuint framebuffer = target ? target->Framebuffer() : 0;
  if (static_cast<GLuint>(bound) != framebuffer) glFinish();
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (target) target->Attach();
}

void Renderer::Upload(std::span<const PackedVertex> vertices) {
  if (vertices.size_bytes() > vertexBufferBytes) {
    vertexBufferBytes = std::bit_ceil(vertices.size_bytes());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBufferBytes), nullptr, GL_STREAM_DRAW);
  }
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data());
}

size_t Renderer::Resident::Bytes() const { return surface ? surface->bytes : 0; }

bool Renderer::IsCurrent(const Resident& resident, const Texture& texture) {
  return !resident.texture.expired() && resident.revision == texture.revision;
}

bool Renderer::IsUpdatable(const Resident& resident, const Texture& texture) {
  const auto* coverage = std::get_if<Texture::Coverage>(&texture.source);
  return !resident.texture.expired() && resident.revision < texture.revision && resident.surface &&
         resident.surface->size == texture.size && coverage &&
         coverage->rowRevisions.size() == static_cast<size_t>(texture.size.y) &&
         coverage->values.size() == static_cast<size_t>(texture.size.x) * texture.size.y;
}

void Renderer::MakeRoomFor(const DrawList& list) {
  // What the list draws, as Render finds it, is marked as used; those still to be made are counted once.
  std::vector<const Texture*> missing;
  size_t bytes = 0;
  for (const DrawList::Batch& batch : std::views::reverse(list.Batches())) {
    const auto found = batch.texture ? residents.find(batch.texture.get()) : residents.end();
    // A coverage brought up to date in place needs no more room.
    const bool isLoaded = found != residents.end() && (IsCurrent(found->second, *batch.texture) ||
                                                       IsUpdatable(found->second, *batch.texture));
    if (isLoaded) {
      found->second.lastUsedFrame = frame;
    } else if (batch.texture && std::ranges::find(missing, batch.texture.get()) == missing.end()) {
      missing.push_back(batch.texture.get());
      bytes += BytesOf(batch.texture->size);
    }
    if (batch.coversCanvas && (!batch.texture || (isLoaded && found->second.isOpaque))) break;
  }
  if (missing.empty()) return;
  MakeRoom(bytes);
  // The heap still holds what it freed since the last trim (the dropped textures, and each drawn frame's
  // target, split by small allocations): given back before a large picture is decoded, it is not held
  // beside it. Small ones, such as a capture made again every frame, are not worth a trim.
  if (bytes >= LARGE_PICTURE_BYTES) Trim();
}

void Renderer::MakeRoom(size_t more) {
  size_t bytes = 0;
  for (const Resident& resident : std::views::values(residents)) bytes += resident.Bytes();
  while (bytes + more > TEXTURE_BUDGET_BYTES) {
    const auto oldest =
        std::ranges::min_element(residents, {}, [](const auto& entry) { return entry.second.lastUsedFrame; });
    if (oldest == residents.end() || oldest->second.lastUsedFrame == frame) break;
    bytes -= oldest->second.Bytes();
    residents.erase(oldest);
  }
}

void Renderer::Trim() {
  TrimHeap();
  settledResident = 0;
}

bool Renderer::HasHeapGrown() {
  // Where the heap settles is read a frame after the trim, when the pages of the frame's bins that the trim
  // gave back have been taken again: a frame that draws the same as the last never trims.
  const size_t resident = ResidentBytes();
  if (!settledResident) settledResident = resident;
  return resident > settledResident + HEAP_GROWTH_BYTES;
}

void Renderer::EndFrame() {
  std::erase_if(residents, [this](const auto& entry) {
    return entry.second.texture.expired() || frame - entry.second.lastUsedFrame > MAX_IDLE_FRAMES;
  });
  MakeRoom(0);
  // A texture that is made or replaced frees pictures and surfaces by the megabyte, which the allocator would
  // otherwise keep: twice the memory after a dungeon. Such frames are rare and already slow. Others trim only
  // once the heap has grown well beyond where it settled.
  if (std::exchange(hasFilled, false) || HasHeapGrown()) Trim();
  ++frame;
}

}  // namespace Chainkeep
