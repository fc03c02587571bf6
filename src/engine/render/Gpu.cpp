#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>
#include <SDL_thread.h>

#include <condition_variable>
#include <mutex>
#include <variant>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Problems.h"
#include "engine/platform/Window.h"
#include "engine/render/HiddenCut.h"

namespace engine {

struct GpuNames {
  std::vector<GLuint> textures, framebuffers, renderbuffers, programs;
};

/// GL names whose owners are gone. Owners go on either thread, and only the drawing thread may delete the names.
struct GpuLeftovers {
  std::mutex mutex;
  GpuNames names;
};

namespace {

/// Unless the context has gone, and taken the names with it.
void Leave(const std::weak_ptr<GpuLeftovers>& context, const auto& add) {
  const std::shared_ptr<GpuLeftovers> leftovers = context.lock();
  if (!leftovers) return;
  const std::scoped_lock lock(leftovers->mutex);
  add(leftovers->names);
}

}  // namespace

struct GpuTexture {
  ~GpuTexture() {
    Leave(context, [this](GpuNames& names) {
      names.textures.push_back(name);
      names.framebuffers.insert(names.framebuffers.end(), {drawn, resolved});
      names.renderbuffers.insert(names.renderbuffers.end(), buffers.begin(), buffers.end());
    });
  }

  std::weak_ptr<GpuLeftovers> context;
  const Texture* owner = nullptr;  ///< A copy of a texture starts with the original's, and must not use it.
  // The rest belongs to the drawing thread.
  GLuint name = 0;
  Vec2i size{0};
  GLenum format = GL_RGBA8;
  // Of a render texture: what is drawn into buffers is resolved into the texture when that is next read.
  GLuint drawn = 0, resolved = 0;
  std::array<GLuint, 2> buffers{};
  GLenum depthFormat = 0;
  int samples = 0;
  bool unresolved = false;
  bool holdsDepth = false;
  /// A render texture's own pixels are only made once something is resolved into them: a picture that goes straight
  /// to the window never needs them.
  bool awaitsPixels = false;
};

struct GpuProgram {
  struct Uniform {
    std::string name;
    GLint location = 0;
    GLenum type = 0;
    GLint count = 0;
  };

  ~GpuProgram() {
    Leave(context, [this](GpuNames& names) { names.programs.push_back(name); });
  }

  std::weak_ptr<GpuLeftovers> context;
  // Set by the drawing thread as it links, which the game's thread waits for; neither changes them after that.
  GLuint name = 0;
  bool linked = false;
  GLint viewProjection = -1;
  std::vector<Uniform> uniforms;
  std::vector<std::string> problems;
  bool movesVertices = false;  ///< Its vertex stage moves what it is given, so where that lies says nothing.
};

namespace {

constexpr size_t logLength = 1024;
/// A picture up to this size is copied for its upload, so that nothing waits. A larger one, such as a page of glyphs,
/// is uploaded straight from the texture while the game's thread waits, so that it is never held twice.
constexpr size_t mostPixelsCopied = 1 << 16;
/// Pixels that a list of commands may keep room for once it has run.
constexpr size_t pixelsKept = 1 << 18;

/// A part of one of a list's arrays.
struct Range {
  uint32_t first = 0, count = 0;
};

template <class T>
Range Append(std::vector<T>& to, std::span<const T> values) {
  const Range range{static_cast<uint32_t>(to.size()), static_cast<uint32_t>(values.size())};
  to.insert(to.end(), values.begin(), values.end());
  return range;
}

template <class T>
std::span<const T> In(const std::vector<T>& values, Range range) {
  return std::span(values).subspan(range.first, range.count);
}

// The commands. Each holds what its GL calls need, taken when it was recorded.
struct StartContext {
  bool* started;
  bool* windowIsOpaque;
};
struct Upload {
  std::shared_ptr<GpuTexture> texture;
  Vec2i size;
  GLenum format;
  Range pixels;
  const Texture::Pixel* uncopiedPixels;   ///< The game's thread waits until they are uploaded.
  std::optional<int> framebufferSamples;  ///< For a render texture that is new.
};
struct LinkProgram {
  std::shared_ptr<GpuProgram> program;
  std::string vertexSource, fragmentSource;
};
struct SetTarget {
  std::shared_ptr<GpuTexture> target;
  Rect viewport;
};
struct ClearTarget {
  std::optional<Color> color;
};
struct DrawBatch {
  std::shared_ptr<GpuProgram> program;
  Mat4 viewProjection;
  Rect scissor;
  Range uniforms, vertices, indices;
  Material::Blend blend;
  Painter::Depth depth;
};
struct ReadPixels {
  std::shared_ptr<GpuTexture> source;
  Vec2i size;
  Texture::Pixel* into;  ///< The game's thread waits until it is filled.
};
struct ShowPicture {
  std::shared_ptr<GpuTexture> picture;
  Rect area;
  bool alphaLikeTheWindow;
};
struct SwapWindow {
  bool verticalSync;
};
using Command = std::variant<StartContext, Upload, LinkProgram, SetTarget, ClearTarget, DrawBatch, ReadPixels,
                             ShowPicture, SwapWindow>;

/// A uniform's value for one draw: numbers, or a texture.
struct UniformValue {
  const GpuProgram::Uniform* uniform;
  Range numbers;
  std::shared_ptr<GpuTexture> texture;
  GLint filter = 0, wrap = 0;
};

}  // namespace

/// A frame's commands, or part of one, with what they need.
struct Gpu::Commands {
  void Clear() {
    list.clear();
    uniforms.clear();
    numbers.clear();
    vertices.clear();
    indices.clear();
    pixels.clear();
    if (pixels.capacity() > pixelsKept) pixels.shrink_to_fit();
  }

  std::vector<Command> list;
  std::vector<UniformValue> uniforms;
  std::vector<Vec4> numbers;
  std::vector<Painter::PackedVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<Texture::Pixel> pixels;
};

namespace {

GLenum ColorFormat(const Texture& texture) {
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  return target && target->opaque() ? GL_RGB8 : GL_RGBA8;
}

bool MovesVertices(std::string_view shaderSource) {
  return shaderSource.find("#ifdef VERTEX") != std::string_view::npos;
}

/// The stage's own file, with the shader put in at the marked line.
std::string StageSource(GLenum stage, std::string_view shaderSource) {
  constexpr std::string_view mark = "#pragma shader";
  const bool vertex = stage == GL_VERTEX_SHADER;
  const bool takesPart = !vertex || MovesVertices(shaderSource);
  std::string source = Content::ReadText(vertex ? "shaders/stage.vert" : "shaders/stage.frag").value_or("");
  if (const size_t at = source.find(mark); at != std::string::npos) {
    source.replace(at, mark.size(), takesPart ? fmt::format("#define SHADER\n#line 1\n{}", shaderSource) : "");
  }
  return source;
}

const ShaderValues& ValuesFor(const Painter::State& state, std::string_view name) {
  return state.values && !state.values->GetVectors(name).empty() ? *state.values : Shader::globals();
}

const Texture& TextureFor(const GpuProgram::Uniform& sampler, const Painter::State& state, const Texture& fallback) {
  const ShaderValues& globals = Shader::globals();
  const ShaderValues& own = state.values ? *state.values : globals;
  const Texture* texture = sampler.name == "_MainTex" ? state.texture : own.GetTexture(sampler.name);
  if (!texture) texture = globals.GetTexture(sampler.name);
  return texture ? *texture : fallback;
}

// From here on, what the drawing thread calls.

void AttachBuffer(GpuTexture& texture, size_t index, GLenum attachment, GLenum format) {
  if (texture.buffers[index] == 0) glGenRenderbuffers(1, &texture.buffers[index]);
  glBindRenderbuffer(GL_RENDERBUFFER, texture.buffers[index]);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, texture.samples, format, texture.size.x, texture.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, texture.buffers[index]);
}

void MakeFramebuffers(GpuTexture& texture, int samples) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  texture.samples = samples > 1 ? std::min(samples, mostSamples) : 0;
  glGenFramebuffers(1, &texture.resolved);
  texture.awaitsPixels = true;
  glGenFramebuffers(1, &texture.drawn);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.drawn);
  AttachBuffer(texture, 0, GL_COLOR_ATTACHMENT0, texture.format);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  texture.unresolved = true;
}

void CopyFramebuffer(GLuint from, Vec2i size, GLuint to, const Rect& area) {
  const Vec2i min = area.min, max = area.max;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, size.x, size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                    max - min == size ? GL_NEAREST : GL_LINEAR);
}

void MakePixels(GpuTexture& texture, const Texture::Pixel* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture.name);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(texture.format), texture.size.x, texture.size.y, 0,
               texture.format == GL_RGB8 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  if (std::exchange(texture.awaitsPixels, false)) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture.resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
  }
}

GpuTexture& Resolved(GpuTexture& texture) {
  if (texture.awaitsPixels) MakePixels(texture, nullptr);
  if (std::exchange(texture.unresolved, false)) {
    CopyFramebuffer(texture.drawn, texture.size, texture.resolved, {Vec2(0), texture.size});
  }
  return texture;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, std::vector<std::string>& problems) {
  const GLuint compiled = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(compiled, 1, &text, nullptr);
  glCompileShader(compiled);
  GLint ok = 0;
  glGetShaderiv(compiled, GL_COMPILE_STATUS, &ok);
  std::array<char, logLength> log{};
  glGetShaderInfoLog(compiled, log.size(), nullptr, log.data());
  if (!ok) problems.emplace_back(log.data());
  glAttachShader(program, compiled);
  glDeleteShader(compiled);
}

GLuint LinkStages(const LinkProgram& command, std::vector<std::string>& problems) {
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, command.vertexSource, problems);
  AttachStage(program, GL_FRAGMENT_SHADER, command.fragmentSource, problems);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  std::array<char, logLength> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  problems.emplace_back(log.data());
  glDeleteProgram(program);
  return 0;
}

std::vector<GpuProgram::Uniform> UniformsOf(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<GpuProgram::Uniform> uniforms(count);
  for (GLint i = 0; i < count; ++i) {
    std::array<char, logLength> name{};
    glGetActiveUniform(program, i, name.size(), nullptr, &uniforms[i].count, &uniforms[i].type, name.data());
    uniforms[i].location = glGetUniformLocation(program, name.data());
    uniforms[i].name.assign(name.data(), std::strcspn(name.data(), "["));
  }
  return uniforms;
}

void SetNumbers(const GpuProgram::Uniform& uniform, std::span<const Vec4> values) {
  const Vec4 first = values.empty() ? Vec4(0) : values.front();
  switch (uniform.type) {
    case GL_INT:
      return glUniform1i(uniform.location, RoundToInt(first.x));
    case GL_FLOAT:
      return glUniform1f(uniform.location, first.x);
    case GL_FLOAT_VEC2:
      return glUniform2fv(uniform.location, 1, &first.x);
    case GL_FLOAT_VEC3:
      return glUniform3fv(uniform.location, 1, &first.x);
    case GL_FLOAT_VEC4:
      return glUniform4fv(uniform.location, std::clamp(static_cast<GLint>(values.size()), 1, uniform.count),
                          values.empty() ? &first.x : &values.front().x);
    default:
      return;
  }
}

/// Whole pixels, as the rasteriser takes a viewport or scissor.
Rect InPixels(const Rect& area) {
  const Vec2 min = glm::round(area.min);
  return {min, glm::max(glm::round(area.max), min)};
}

void SetBlend(Material::Blend blend) {
  switch (blend) {
    case Material::Blend::Alpha:
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Material::Blend::Add:
      return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case Material::Blend::Multiply:
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    case Material::Blend::Replace:
      return glBlendFunc(GL_ONE, GL_ZERO);
  }
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Painter::PackedVertex),
                        reinterpret_cast<const void*>(offset));
}

void BindTexture(int unit, GpuTexture& texture, GLint filter, GLint wrap) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Resolved(texture).name);
  for (const GLenum setting : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, setting, filter);
  }
  for (const GLenum setting : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, setting, wrap);
}

}  // namespace

/// The thread that holds the context and makes every GL call. The game's thread records one list of commands while
/// this one runs the other, and hands its list over once this one is done.
class Gpu::Thread {
 public:
  Thread(Window& window, std::shared_ptr<GpuLeftovers> leftovers) : window_(window), leftovers_(std::move(leftovers)) {
    window_.UseContextHere(false);
    // SDL's own, so that SDL lets go of what it keeps for the thread, such as its current context, when it ends.
    const auto work = [](void* thread) {
      static_cast<Thread*>(thread)->Work();
      return 0;
    };
    worker_ = SDL_CreateThread(work, "drawing", this);
    if (!worker_) Fail("there is no thread to draw on: {}", SDL_GetError());
  }

  ~Thread() {
    Finish();
    // What only the commands held is left over now, and deleted before the thread ends.
    for (Commands& commands : lists_) commands.Clear();
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    handedOver_.notify_all();
    SDL_WaitThread(worker_, nullptr);
    window_.UseContextHere(true);
  }

  Commands& recording() { return lists_[recording_]; }

  /// Hands over what was recorded, once the thread has run the list before it.
  void Submit() {
    std::unique_lock lock(mutex_);
    handedOver_.wait(lock, [this] { return handed_ == nullptr; });
    handed_ = &lists_[recording_];
    recording_ = 1 - recording_;
    lock.unlock();
    handedOver_.notify_all();
    lists_[recording_].Clear();
  }

  /// Hands over what was recorded, and waits until it has run.
  void Finish() {
    Submit();
    std::unique_lock lock(mutex_);
    handedOver_.wait(lock, [this] { return handed_ == nullptr; });
  }

 private:
  void Work() {
    holdsContext_ = window_.UseContextHere(true);
    std::unique_lock lock(mutex_);
    while (true) {
      handedOver_.wait(lock, [this] { return handed_ != nullptr || stopping_; });
      if (!handed_) break;
      const Commands& commands = *handed_;
      lock.unlock();
      Run(commands);
      lock.lock();
      handed_ = nullptr;
      handedOver_.notify_all();
    }
    lock.unlock();
    target_ = nullptr;
    DeleteLeftovers();
    window_.UseContextHere(false);
  }

  void Run(const Commands& commands) {
    DeleteLeftovers();
    running_ = &commands;
    for (const Command& command : commands.list) {
      std::visit([this](const auto& each) { Run(each); }, command);
    }
    running_ = nullptr;
  }

  void DeleteLeftovers() {
    {
      const std::scoped_lock lock(leftovers_->mutex);
      std::swap(deleting_, leftovers_->names);
    }
    const auto count = [](const std::vector<GLuint>& names) { return static_cast<GLsizei>(names.size()); };
    glDeleteTextures(count(deleting_.textures), deleting_.textures.data());
    glDeleteFramebuffers(count(deleting_.framebuffers), deleting_.framebuffers.data());
    glDeleteRenderbuffers(count(deleting_.renderbuffers), deleting_.renderbuffers.data());
    for (const GLuint program : deleting_.programs) glDeleteProgram(program);
    // Emptied, and not made anew, so that they keep their room.
    for (std::vector<GLuint>* names :
         {&deleting_.textures, &deleting_.framebuffers, &deleting_.renderbuffers, &deleting_.programs}) {
      names->clear();
    }
  }

  void Run(const StartContext& start) {
    *start.started = holdsContext_;
    if (!holdsContext_) return;
    // One pair of buffers stays bound for the life of the context.
    std::array<GLuint, 2> buffers{};
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(Painter::PackedVertex, x));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Painter::PackedVertex, r));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(Painter::PackedVertex, u));
    glEnable(GL_BLEND);
    GLint windowAlpha = 0;
    glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &windowAlpha);
    *start.windowIsOpaque = windowAlpha == 0;
  }

  void Run(const Upload& upload) {
    GpuTexture& made = *upload.texture;
    if (made.name == 0) glGenTextures(1, &made.name);
    made.size = upload.size;
    made.format = upload.format;
    const std::span<const Texture::Pixel> copied = In(running_->pixels, upload.pixels);
    const Texture::Pixel* pixels = upload.uncopiedPixels ? upload.uncopiedPixels
                                   : copied.empty()      ? nullptr
                                                         : copied.data();
    if (upload.framebufferSamples) MakeFramebuffers(made, *upload.framebufferSamples);
    if (!made.awaitsPixels || pixels) MakePixels(made, pixels);
  }

  void Run(const LinkProgram& link) {
    GpuProgram& program = *link.program;
    program.name = LinkStages(link, program.problems);
    if (program.name == 0) return;
    program.viewProjection = glGetUniformLocation(program.name, "viewProjection");
    program.uniforms = UniformsOf(program.name);
    program.linked = true;
  }

  void Run(const SetTarget& set) {
    target_ = set.target;
    viewport_ = set.viewport;
    hiddenCut_.Forget();
  }

  void Run(const ClearTarget& clear) {
    target_->holdsDepth = false;
    hiddenCut_.Forget();
    if (!clear.color) return;
    BindTarget(viewport_);
    glClearColor(clear.color->r, clear.color->g, clear.color->b, clear.color->a);
    glClear(GL_COLOR_BUFFER_BIT);
  }

  void Run(const DrawBatch& draw) {
    const GpuProgram& program = *draw.program;
    glUseProgram(program.name);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &draw.viewProjection[0][0]);
    int unit = 0;
    for (const UniformValue& value : In(running_->uniforms, draw.uniforms)) {
      if (value.texture) {
        BindTexture(unit, *value.texture, value.filter, value.wrap);
        glUniform1i(value.uniform->location, unit++);
      } else {
        SetNumbers(*value.uniform, In(running_->numbers, value.numbers));
      }
    }
    // Last, because resolving a texture binds other framebuffers.
    UseDepth(draw.depth);
    BindTarget(draw.scissor);
    SetBlend(draw.blend);
    const std::span vertices = In(running_->vertices, draw.vertices);
    std::span<const uint32_t> indices = In(running_->indices, draw.indices);
    std::span<const Painter::PackedVertex> added;
    // Nearest first and opaque, so what nearer triangles cover need not reach the rasteriser.
    if ((draw.depth == Painter::Depth::Hides || draw.depth == Painter::Depth::Behind) && !program.movesVertices) {
      hiddenCut_.Cut(vertices, indices, draw.viewProjection, InPixels(viewport_), AmongBatches(draw));
      added = hiddenCut_.addedVertices();
      indices = hiddenCut_.indices();
    }
    const auto bytes = static_cast<GLsizeiptr>(vertices.size_bytes());
    glBufferData(GL_ARRAY_BUFFER, bytes + static_cast<GLsizeiptr>(added.size_bytes()),
                 added.empty() ? vertices.data() : nullptr, GL_STREAM_DRAW);
    if (!added.empty()) {
      glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
      glBufferSubData(GL_ARRAY_BUFFER, bytes, static_cast<GLsizeiptr>(added.size_bytes()), added.data());
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  }

  void Run(const ReadPixels& read) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolved(*read.source).resolved);
    glReadPixels(0, 0, read.size.x, read.size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.into);
  }

  void Run(const ShowPicture& show) {
    // A picture that fills the window is resolved straight into it, which saves copying every pixel once more.
    if (show.alphaLikeTheWindow && ShowUnresolved(*show.picture, show.area)) return;
    const GpuTexture& source = Resolved(*show.picture);
    if (show.area.min != Vec2(0)) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      glDisable(GL_SCISSOR_TEST);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
    }
    CopyFramebuffer(source.resolved, source.size, 0, show.area);
  }

  void Run(const SwapWindow& swap) { window_.Swap(swap.verticalSync); }

  HiddenCut::Among AmongBatches(const DrawBatch& draw) const {
    if (draw.depth == Painter::Depth::Behind) return HiddenCut::Among::Behind;
    return draw.scissor == viewport_ ? HiddenCut::Among::Before : HiddenCut::Among::Alone;
  }

  void BindTarget(const Rect& scissor) {
    const auto apply = [](auto function, const Rect& area) {
      const Rect pixels = InPixels(area);
      function(int(pixels.min.x), int(pixels.min.y), int(pixels.width()), int(pixels.height()));
    };
    glBindFramebuffer(GL_FRAMEBUFFER, target_->drawn);
    target_->unresolved = true;
    glEnable(GL_SCISSOR_TEST);
    apply(glViewport, viewport_);
    apply(glScissor, scissor);
  }

  void UseDepth(Painter::Depth depth) {
    using enum Painter::Depth;
    // Flat paper in the order given needs none, so a depth buffer is only made, cleared and tested once something
    // writes to it.
    const bool writes = depth == Solid || depth == Hides || depth == Behind;
    if (writes && !std::exchange(target_->holdsDepth, true)) {
      BindTarget(viewport_);
      // Places in the order need 16 bits. Distances need more, and once a target has them it keeps them.
      const GLenum format = depth == Solid ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
      if (target_->depthFormat != GL_DEPTH_COMPONENT24 && target_->depthFormat != format) {
        target_->depthFormat = format;
        AttachBuffer(*target_, 1, GL_DEPTH_ATTACHMENT, format);
      }
      glDepthMask(GL_TRUE);
      glClear(GL_DEPTH_BUFFER_BIT);
    }
    (target_->holdsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
    // A place in the order is never shared by what must show over it.
    glDepthFunc(depth == Hides || depth == Hidden || depth == Behind ? GL_LESS : GL_LEQUAL);
    glDepthMask(writes);
  }

  bool ShowUnresolved(const GpuTexture& picture, const Rect& area) {
    if (!picture.unresolved || area != Rect{Vec2(0), Vec2(picture.size)} || showsUnresolved_ == false) return false;
    if (showsUnresolved_) {
      CopyFramebuffer(picture.drawn, picture.size, 0, area);
      return true;
    }
    // The window's buffer may still differ from the picture's in some way that refuses the samples.
    while (glGetError() != GL_NO_ERROR) {
    }
    CopyFramebuffer(picture.drawn, picture.size, 0, area);
    showsUnresolved_ = glGetError() == GL_NO_ERROR;
    return *showsUnresolved_;
  }

  Window& window_;
  const std::shared_ptr<GpuLeftovers> leftovers_;

  // The hand-over.
  std::mutex mutex_;
  std::condition_variable handedOver_;
  std::array<Commands, 2> lists_;
  int recording_ = 0;
  const Commands* handed_ = nullptr;  ///< Until it has run.
  bool stopping_ = false;

  // The drawing thread's own.
  bool holdsContext_ = false;
  const Commands* running_ = nullptr;
  std::shared_ptr<GpuTexture> target_;
  Rect viewport_;
  std::optional<bool> showsUnresolved_;  ///< Known after the first try.
  HiddenCut hiddenCut_;                  ///< Opaque triangles are drawn without what nearer ones hide.
  GpuNames deleting_;

  SDL_Thread* worker_ = nullptr;
};

Gpu::Gpu()
    : leftovers_(std::make_shared<GpuLeftovers>()), thread_(std::make_unique<Thread>(Window::Get(), leftovers_)) {
  bool started = false;
  thread_->recording().list.emplace_back(StartContext{&started, &windowIsOpaque_});
  thread_->Finish();
  if (!started) Fail("the drawing thread can't take the GL context");
}

Gpu::~Gpu() {
  // Runs what is left, and gives the context back to this thread for the window to delete.
  thread_ = nullptr;
  // Nothing that is deleted from now on has a name left to delete.
  leftovers_ = nullptr;
}

const std::shared_ptr<GpuTexture>& Gpu::Prepare(const Texture& texture) {
  const bool current = texture.gpu_ && !texture.gpu_->context.expired() && texture.gpu_->owner == &texture;
  if (!current) {
    texture.gpu_ = std::make_shared<GpuTexture>();
    texture.gpu_->context = leftovers_;
    texture.gpu_->owner = &texture;
  }
  if (!std::exchange(texture.changed_, false) && current) return texture.gpu_;
  Commands& commands = thread_->recording();
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  const bool copied = texture.pixels_.size() <= mostPixelsCopied;
  commands.list.emplace_back(Upload{
      .texture = texture.gpu_,
      .size = glm::max(texture.size(), Vec2i(1)),
      .format = ColorFormat(texture),
      .pixels = copied ? Append(commands.pixels, std::span(texture.pixels_)) : Range{},
      .uncopiedPixels = copied ? nullptr : texture.pixels_.data(),
      .framebufferSamples = target && !current ? std::optional(target->samples()) : std::nullopt,
  });
  if (!copied) thread_->Finish();
  return texture.gpu_;
}

const std::shared_ptr<GpuProgram>& Gpu::Prepare(const Painter::State& state) {
  const Shader& shader = *state.shader;
  std::vector<bool> switches;
  switches.reserve(shader.flags_.size() + 1);
  for (const std::string& flag : shader.flags_) switches.push_back(ValuesFor(state, flag).GetFlag(flag));
  switches.push_back(state.texture != nullptr);
  std::shared_ptr<GpuProgram>& variant = shader.variants_[switches];
  if (variant && !variant->context.expired()) return variant;

  std::string source = shader.source() + (state.texture ? "\n#define TEXTURED" : "");
  for (size_t i = 0; i < shader.flags_.size(); ++i) {
    const std::string declaration = "uniform bool " + shader.flags_[i];
    source.replace(source.find(declaration), declaration.size(),
                   fmt::format("const bool {} = {}", shader.flags_[i], bool{switches[i]}));
  }
  variant = std::make_shared<GpuProgram>();
  variant->context = leftovers_;
  Link(shader, variant, source);
  return variant;
}

void Gpu::Link(const Shader& shader, const std::shared_ptr<GpuProgram>& program, std::string_view source) {
  program->movesVertices = MovesVertices(source);
  thread_->recording().list.emplace_back(
      LinkProgram{program, StageSource(GL_VERTEX_SHADER, source), StageSource(GL_FRAGMENT_SHADER, source)});
  // Drawing with it needs to know its uniforms. A variant is new rarely, mostly while a scene loads.
  thread_->Finish();
  Problems problems(shader.assetSource());
  for (const std::string& problem : std::exchange(program->problems, {})) problems.Add("{}", problem);
}

void Gpu::Target(RenderTexture& target, const Rect& viewport) {
  const std::shared_ptr<GpuTexture>& prepared = Prepare(target);
  thread_->recording().list.emplace_back(SetTarget{prepared, viewport});
  viewport_ = viewport;
}

void Gpu::Clear(std::optional<Color> color) { thread_->recording().list.emplace_back(ClearTarget{color}); }

void Gpu::RecordUniforms(const GpuProgram& program, const Painter::State& state, Commands& commands) {
  ShaderValues& globals = Shader::globals();
  globals.SetFloat("_Time", time);
  globals.SetFloat("_Pass", static_cast<float>(pass));
  globals.SetVector("_ScreenSize", {viewport_.size(), 0, 0});
  for (const GpuProgram::Uniform& uniform : program.uniforms) {
    UniformValue value{.uniform = &uniform};
    if (uniform.type == GL_SAMPLER_2D) {
      const Texture& texture = TextureFor(uniform, state, white_);
      value.texture = Prepare(texture);
      value.filter = texture.filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
      value.wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    } else {
      value.numbers = Append(commands.numbers, ValuesFor(state, uniform.name).GetVectors(uniform.name));
    }
    commands.uniforms.push_back(std::move(value));
  }
}

void Gpu::Draw(const Painter::State& state, const Mat4& viewProjection, std::optional<Rect> clip,
               std::span<const Painter::PackedVertex> vertices, std::span<const uint32_t> indices) {
  // Before anything of the draw is recorded, because a new variant or a large picture hands over what was recorded.
  const std::shared_ptr<GpuProgram>& program = Prepare(state);
  if (!program->linked) return;
  for (const GpuProgram::Uniform& uniform : program->uniforms) {
    if (uniform.type == GL_SAMPLER_2D) Prepare(TextureFor(uniform, state, white_));
  }
  Commands& commands = thread_->recording();
  const auto firstUniform = static_cast<uint32_t>(commands.uniforms.size());
  RecordUniforms(*program, state, commands);
  commands.list.emplace_back(DrawBatch{
      .program = program,
      .viewProjection = viewProjection,
      .scissor = clip.value_or(viewport_),
      .uniforms = {firstUniform, static_cast<uint32_t>(commands.uniforms.size()) - firstUniform},
      .vertices = Append(commands.vertices, vertices),
      .indices = Append(commands.indices, indices),
      .blend = state.blend,
      .depth = state.depth,
  });
  ++drawCalls;
}

Texture Gpu::Read(const RenderTexture& source) {
  Texture picture(source.size());
  const std::shared_ptr<GpuTexture>& prepared = Prepare(source);
  thread_->recording().list.emplace_back(ReadPixels{prepared, picture.size(), picture.EditPixels().data()});
  thread_->Finish();
  return picture;
}

void Gpu::Show(const RenderTexture& picture, const Rect& area) {
  const std::shared_ptr<GpuTexture>& prepared = Prepare(picture);
  Commands& commands = thread_->recording();
  commands.list.emplace_back(ShowPicture{prepared, area, picture.opaque() == windowIsOpaque_});
  commands.list.emplace_back(SwapWindow{Window::Get().verticalSync()});
  thread_->Submit();
}

}  // namespace engine
