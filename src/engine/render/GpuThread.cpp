// What the drawing thread does with each command, and the GL calls it makes for them.

#include "engine/render/GpuThread.h"

#include <GLES3/gl3.h>

namespace engine {

using namespace gpu;

namespace {

constexpr size_t logLength = 1024;

// Needs the texture's framebuffer bound. Slot 0 holds the colour and slot 1 the depth; both take
// `texture.samples`, since GL wants a framebuffer's buffers to agree on it. A later call reuses
// the name and replaces the storage.
void AttachBuffer(GpuTexture& texture, size_t index, GLenum attachment, GLenum format) {
  if (texture.buffers[index] == 0) glGenRenderbuffers(1, &texture.buffers[index]);
  glBindRenderbuffer(GL_RENDERBUFFER, texture.buffers[index]);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, texture.samples, format, texture.size.x, texture.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, texture.buffers[index]);
}

void MakeFramebuffers(GpuTexture& texture, int samples) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  // 16 samples on a driver that allows 8 become 8, and 1 becomes 0, which asks for plain storage.
  texture.samples = samples > 1 ? std::min(samples, mostSamples) : 0;
  glGenFramebuffers(1, &texture.resolved);
  texture.awaitsPixels = true;
  glGenFramebuffers(1, &texture.drawn);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.drawn);
  AttachBuffer(texture, 0, GL_COLOR_ATTACHMENT0, texture.format);
  // A scissor left from an earlier draw would limit the clear, and new storage holds nothing
  // defined.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  texture.unresolved = true;
}

// Copies colour, resolving several samples into one where `from` has them. A scissor would cut the
// blit, so it goes off and stays off, and both framebuffer bindings change: whoever draws next
// must call `BindTarget`.
void CopyFramebuffer(GLuint from, Vec2i size, GLuint to, const Rect& area) {
  const Vec2i min = area.min, max = area.max;
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // Pixels are smoothed only when the size changes. Several samples can only be resolved at equal
  // size.
  glBlitFramebuffer(0, 0, size.x, size.y, min.x, min.y, max.x, max.y, GL_COLOR_BUFFER_BIT,
                    max - min == size ? GL_NEAREST : GL_LINEAR);
}

void MakePixels(GpuTexture& texture, const Texture::Pixel* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture.name);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(texture.format), texture.size.x, texture.size.y, 0,
               texture.format == GL_RGB8 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // Null pixels above only make room. The texture is attached once, and later uploads under the
  // same name stay attached. A plain texture never awaits pixels, so it skips this.
  if (std::exchange(texture.awaitsPixels, false)) {
    glBindFramebuffer(GL_FRAMEBUFFER, texture.resolved);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
  }
}

// Brings a render texture up to date before it is read; a plain one has neither flag set and comes
// back untouched. A second read with no draw between copies nothing. It may rebind framebuffers
// and the active unit's texture.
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
  // Only marks it: GL keeps the stage until the program it is attached to goes.
  glDeleteShader(compiled);
}

// Returns 0 when linking fails, with the logs in `problems`. A stage that didn't compile fails the
// link as well, so both logs are kept.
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
    // GL names an array by its first element: `_Points[0]` is kept as `_Points`, the name that
    // values are looked up by.
    uniforms[i].name.assign(name.data(), std::strcspn(name.data(), "["));
  }
  return uniforms;
}

void SetNumbers(const GpuProgram::Uniform& uniform, std::span<const Vec4> values) {
  // A uniform keeps its value from draw to draw, so a missing one is set to zeros and doesn't show
  // the last draw's. Types not listed below, such as the `viewProjection` matrix, are left alone.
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
      // An array of 4 given 6 values takes 4; given none, it sets one element from `first`.
      return glUniform4fv(uniform.location, std::clamp(static_cast<GLint>(values.size()), 1, uniform.count),
                          values.empty() ? &first.x : &values.front().x);
    default:
      return;
  }
}

/// Whole pixels, as the rasteriser takes a viewport or scissor.
Rect InPixels(const Rect& area) {
  // Edges are rounded, not sizes, so areas that share an edge still meet: 0 to 10.5 and 10.5 to 20
  // both use 11. An inverted area becomes empty, as GL refuses a negative size.
  const Vec2 min = glm::round(area.min);
  return {min, glm::max(glm::round(area.max), min)};
}

void SetBlend(Material::Blend blend) {
  switch (blend) {
    case Material::Blend::Alpha:
      // Colours come with their alpha multiplied in: half-transparent white is 0.5 in all four
      // channels.
      return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Material::Blend::Add:
      return glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    case Material::Blend::Multiply:
      // Source 0.25 at alpha 0.5 over 0.8 gives 0.25 * 0.8 + 0.8 * 0.5 = 0.6. The target's alpha
      // stays as it was.
      return glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    case Material::Blend::Replace:
      return glBlendFunc(GL_ONE, GL_ZERO);
  }
}

void DescribeAttribute(GLuint index, GLint size, GLenum type, size_t offset) {
  glEnableVertexAttribArray(index);
  // Bytes are scaled to 0 to 1, floats taken as they are. The attribute remembers the array buffer
  // bound now, so that has to be bound first.
  glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(Painter::PackedVertex),
                        reinterpret_cast<const void*>(offset));
}

void BindTexture(int unit, GpuTexture& texture, GLint filter, GLint wrap) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Resolved(texture).name);
  // Filter and wrap belong to the texture and not to the unit, so they are set at each use. GL's
  // default for shrinking wants mipmaps, and only level 0 is made.
  for (const GLenum setting : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, setting, filter);
  }
  for (const GLenum setting : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, setting, wrap);
}

}  // namespace

void Gpu::Thread::Work() {
  holdsContext_ = window_.UseContextHere(true);
  std::unique_lock lock(mutex_);
  while (true) {
    handedOver_.wait(lock, [this] { return handed_ != nullptr || stopping_; });
    // Commands already handed over still run when stopping: only an empty hand ends the loop.
    if (!handed_) break;
    const Commands& commands = *handed_;
    lock.unlock();
    Run(commands);
    lock.lock();
    // Cleared only after the run, since this tells a waiting thread that the commands are done
    // with.
    handed_ = nullptr;
    handedOver_.notify_all();
  }
  lock.unlock();
  // This may be the last owner, whose names then join the leftovers just before they are deleted,
  // while the context is still held.
  target_ = nullptr;
  DeleteLeftovers();
  window_.UseContextHere(false);
}

void Gpu::Thread::Run(const Commands& commands) {
  // Names that these commands need can't be among them, because the commands share ownership of
  // their textures and programs.
  DeleteLeftovers();
  running_ = &commands;
  for (const Command& command : commands.list) {
    std::visit([this](const auto& each) { Run(each); }, command);
  }
  running_ = nullptr;
}

void Gpu::Thread::DeleteLeftovers() {
  {
    const std::scoped_lock lock(leftovers_->mutex);
    // Swapped out so that the lock isn't held during the GL calls. Owners that lack some objects
    // leave zeros, which GL ignores.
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

void Gpu::Thread::Run(const StartContext& start) {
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

void Gpu::Thread::Run(const Upload& upload) {
  GpuTexture& made = *upload.texture;
  if (made.name == 0) glGenTextures(1, &made.name);
  made.size = upload.size;
  made.format = upload.format;
  const std::span<const Texture::Pixel> copied = In(running_->pixels, upload.pixels);
  const Texture::Pixel* pixels = upload.uncopiedPixels ? upload.uncopiedPixels
                                 : copied.empty()      ? nullptr
                                                       : copied.data();
  // Comes before the pixels, because it sets `awaitsPixels`: a new render texture without pixels
  // then waits for its first resolve.
  if (upload.framebufferSamples) MakeFramebuffers(made, *upload.framebufferSamples);
  if (!made.awaitsPixels || pixels) MakePixels(made, pixels);
}

void Gpu::Thread::Run(const LinkProgram& link) {
  GpuProgram& program = *link.program;
  program.name = LinkStages(link, program.problems);
  if (program.name == 0) return;
  program.viewProjection = glGetUniformLocation(program.name, "viewProjection");
  program.uniforms = UniformsOf(program.name);
  program.linked = true;
}

void Gpu::Thread::Run(const SetTarget& set) {
  // Nothing is bound yet: textures resolved before the next draw would undo it.
  target_ = set.target;
  viewport_ = set.viewport;
  hiddenCut_.Forget();
}

void Gpu::Thread::Run(const ClearTarget& clear) {
  // The depth itself is cleared later, by the first draw that writes to it.
  target_->holdsDepth = false;
  hiddenCut_.Forget();
  if (!clear.color) return;
  BindTarget(viewport_);
  glClearColor(clear.color->r, clear.color->g, clear.color->b, clear.color->a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::Thread::Run(const DrawBatch& draw) {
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
  // Added vertices follow the batch's own, whose numbers stay true: after 100 of its own, the
  // first added one is number 100. Null data makes room for both parts, which are then filled one
  // by one.
  glBufferData(GL_ARRAY_BUFFER, bytes + static_cast<GLsizeiptr>(added.size_bytes()),
               added.empty() ? vertices.data() : nullptr, GL_STREAM_DRAW);
  if (!added.empty()) {
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glBufferSubData(GL_ARRAY_BUFFER, bytes, static_cast<GLsizeiptr>(added.size_bytes()), added.data());
  }
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
}

void Gpu::Thread::Run(const ReadPixels& read) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolved(*read.source).resolved);
  glReadPixels(0, 0, read.size.x, read.size.y, GL_RGBA, GL_UNSIGNED_BYTE, read.into);
}

void Gpu::Thread::Run(const ShowPicture& show) {
  // A picture that fills the window is resolved straight into it, which saves copying every pixel once more.
  if (show.alphaLikeTheWindow && ShowUnresolved(*show.picture, show.area)) return;
  const GpuTexture& source = Resolved(*show.picture);
  // A 1280 by 720 picture centred in a 1280 by 800 surface starts at (0, 40), so the strips around
  // it are blackened first. One that starts in the corner skips that.
  if (show.area.min != Vec2(0)) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  CopyFramebuffer(source.resolved, source.size, 0, show.area);
}

void Gpu::Thread::Run(const SwapWindow& swap) { window_.Swap(swap.verticalSync); }

HiddenCut::Among Gpu::Thread::AmongBatches(const DrawBatch& draw) const {
  if (draw.depth == Painter::Depth::Behind) return HiddenCut::Among::Behind;
  // An unclipped batch carries exactly the viewport as its scissor, so comparing finds it. A
  // clipped one may reach past its scissor, where its triangles cover nothing.
  return draw.scissor == viewport_ ? HiddenCut::Among::Before : HiddenCut::Among::Alone;
}

void Gpu::Thread::BindTarget(const Rect& scissor) {
  const auto apply = [](auto function, const Rect& area) {
    const Rect pixels = InPixels(area);
    function(int(pixels.min.x), int(pixels.min.y), int(pixels.width()), int(pixels.height()));
  };
  glBindFramebuffer(GL_FRAMEBUFFER, target_->drawn);
  // Set for each clear or draw, so that the next read of the target resolves it again.
  target_->unresolved = true;
  glEnable(GL_SCISSOR_TEST);
  apply(glViewport, viewport_);
  apply(glScissor, scissor);
}

void Gpu::Thread::UseDepth(Painter::Depth depth) {
  using enum Painter::Depth;
  // Flat paper in the order given needs none, so a depth buffer is only made, cleared and tested once something
  // writes to it.
  const bool writes = depth == Solid || depth == Hides || depth == Behind;
  // Only the first writer after a `Clear` gets in here; `writes` is tested first so that other
  // draws leave the flag alone.
  if (writes && !std::exchange(target_->holdsDepth, true)) {
    BindTarget(viewport_);
    // Places in the order need 16 bits. Distances need more, and once a target has them it keeps them.
    const GLenum format = depth == Solid ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
    if (target_->depthFormat != GL_DEPTH_COMPONENT24 && target_->depthFormat != format) {
      target_->depthFormat = format;
      AttachBuffer(*target_, 1, GL_DEPTH_ATTACHMENT, format);
    }
    // The mask governs clearing too, and the last draw may have switched it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  (target_->holdsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
  // A place in the order is never shared by what must show over it.
  glDepthFunc(depth == Hides || depth == Hidden || depth == Behind ? GL_LESS : GL_LEQUAL);
  glDepthMask(writes);
}

bool Gpu::Thread::ShowUnresolved(const GpuTexture& picture, const Rect& area) {
  // An unset answer isn't equal to false, so the first picture gets its try. Several samples can't
  // be scaled as they are resolved, hence the exact area.
  if (!picture.unresolved || area != Rect{Vec2(0), Vec2(picture.size)} || showsUnresolved_ == false) return false;
  if (showsUnresolved_) {
    CopyFramebuffer(picture.drawn, picture.size, 0, area);
    return true;
  }
  // The window's buffer may still differ from the picture's in some way that refuses the samples.
  while (glGetError() != GL_NO_ERROR) {
  }
  CopyFramebuffer(picture.drawn, picture.size, 0, area);
  // The answer is kept, as asking for errors at each frame could make the driver wait. After a
  // refusal nothing was copied, and the caller resolves the picture into its texture first.
  showsUnresolved_ = glGetError() == GL_NO_ERROR;
  return *showsUnresolved_;
}

}  // namespace engine
