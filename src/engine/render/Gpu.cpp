#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Problems.h"

namespace engine {

struct GpuTexture {
  ~GpuTexture() {
    if (context.expired()) return;
    glDeleteTextures(1, &name);
    glDeleteFramebuffers(1, &drawn);
    glDeleteFramebuffers(1, &resolved);
    glDeleteRenderbuffers(2, buffers.data());
  }

  std::weak_ptr<bool> context;
  const Texture* owner = nullptr;  ///< A copy of a texture starts with the original's, and must not use it.
  GLuint name = 0;
  Vec2i size{0};
  // Of a render texture: what is drawn into buffers is resolved into the texture when that is next read.
  GLuint drawn = 0, resolved = 0;
  std::array<GLuint, 2> buffers{};
  int samples = 0;
  bool unresolved = false;
  bool holdsDepth = false;
};

struct GpuProgram {
  struct Uniform {
    std::string name;
    GLint location = 0;
    GLenum type = 0;
    GLint count = 0;
  };

  ~GpuProgram() {
    if (!context.expired()) glDeleteProgram(name);
  }

  std::weak_ptr<bool> context;
  GLuint name = 0;  ///< 0 if it didn't compile.
  GLint viewProjection = -1;
  std::vector<Uniform> uniforms;
};

namespace {

constexpr size_t logLength = 1024;

GLenum ColorFormat(const Texture& texture) {
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  return target && target->opaque() ? GL_RGB8 : GL_RGBA8;
}

void AttachBuffer(GpuTexture& texture, size_t index, GLenum attachment, GLenum format) {
  glGenRenderbuffers(1, &texture.buffers[index]);
  glBindRenderbuffer(GL_RENDERBUFFER, texture.buffers[index]);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, texture.samples, format, texture.size.x, texture.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, texture.buffers[index]);
}

void MakeFramebuffers(GpuTexture& texture, int samples, GLenum format) {
  GLint mostSamples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
  texture.samples = samples > 1 ? std::min(samples, mostSamples) : 0;
  glGenFramebuffers(1, &texture.resolved);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.resolved);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
  glGenFramebuffers(1, &texture.drawn);
  glBindFramebuffer(GL_FRAMEBUFFER, texture.drawn);
  AttachBuffer(texture, 0, GL_COLOR_ATTACHMENT0, format);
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

GpuTexture& Resolved(GpuTexture& texture) {
  if (std::exchange(texture.unresolved, false)) {
    CopyFramebuffer(texture.drawn, texture.size, texture.resolved, {Vec2(0), texture.size});
  }
  return texture;
}

/// The stage's own file, with the shader put in at the marked line.
void AttachStage(GLuint program, GLenum stage, std::string_view shaderSource, Problems& problems) {
  constexpr std::string_view mark = "#pragma shader";
  const bool vertex = stage == GL_VERTEX_SHADER;
  const bool takesPart = !vertex || shaderSource.find("#ifdef VERTEX") != std::string_view::npos;
  std::string source = Content::ReadText(vertex ? "shaders/stage.vert" : "shaders/stage.frag").value_or("");
  if (const size_t at = source.find(mark); at != std::string::npos) {
    source.replace(at, mark.size(), takesPart ? fmt::format("#define SHADER\n#line 1\n{}", shaderSource) : "");
  }
  const GLuint compiled = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(compiled, 1, &text, nullptr);
  glCompileShader(compiled);
  GLint ok = 0;
  glGetShaderiv(compiled, GL_COMPILE_STATUS, &ok);
  std::array<char, logLength> log{};
  glGetShaderInfoLog(compiled, log.size(), nullptr, log.data());
  if (!ok) problems.Add("{}", log.data());
  glAttachShader(program, compiled);
  glDeleteShader(compiled);
}

GLuint Link(std::string_view source, Problems problems) {
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, source, problems);
  AttachStage(program, GL_FRAGMENT_SHADER, source, problems);
  glLinkProgram(program);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok) return program;
  std::array<char, logLength> log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  problems.Add("{}", log.data());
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

const ShaderValues& ValuesFor(const Painter::State& state, std::string_view name) {
  return state.values && !state.values->GetVectors(name).empty() ? *state.values : Shader::globals();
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

}  // namespace

Gpu::Gpu() {
  // One pair of buffers stays bound for the life of the context.
  std::array<GLuint, 2> buffers{};
  glGenBuffers(2, buffers.data());
  glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
  DescribeAttribute(0, 3, GL_FLOAT, offsetof(Painter::PackedVertex, position));
  DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Painter::PackedVertex, color));
  DescribeAttribute(2, 2, GL_FLOAT, offsetof(Painter::PackedVertex, uv));
  glEnable(GL_BLEND);
  glDepthFunc(GL_LEQUAL);
  GLint windowAlpha = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE, &windowAlpha);
  windowIsOpaque_ = windowAlpha == 0;
}

Gpu::~Gpu() = default;

GpuTexture& Gpu::Prepare(const Texture& texture) {
  const bool current = texture.gpu_ && !texture.gpu_->context.expired() && texture.gpu_->owner == &texture;
  if (!current) {
    texture.gpu_ = std::make_shared<GpuTexture>();
    texture.gpu_->context = contextAlive_;
    texture.gpu_->owner = &texture;
    glGenTextures(1, &texture.gpu_->name);
  }
  GpuTexture& made = *texture.gpu_;
  if (!std::exchange(texture.changed_, false) && current) return made;
  made.size = glm::max(texture.size(), Vec2i(1));
  glBindTexture(GL_TEXTURE_2D, made.name);
  const GLenum format = ColorFormat(texture);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), made.size.x, made.size.y, 0,
               format == GL_RGB8 ? GL_RGB : GL_RGBA, GL_UNSIGNED_BYTE,
               texture.pixels_.empty() ? nullptr : texture.pixels_.data());
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  if (target && !current) MakeFramebuffers(made, target->samples(), format);
  return made;
}

GpuProgram& Gpu::Prepare(const Painter::State& state) {
  const Shader& shader = *state.shader;
  std::vector<bool> switches;
  switches.reserve(shader.flags_.size() + 1);
  for (const std::string& flag : shader.flags_) switches.push_back(ValuesFor(state, flag).GetFlag(flag));
  switches.push_back(state.texture != nullptr);
  std::shared_ptr<GpuProgram>& variant = shader.variants_[switches];
  if (variant && !variant->context.expired()) return *variant;

  std::string source = shader.source() + (state.texture ? "\n#define TEXTURED" : "");
  for (size_t i = 0; i < shader.flags_.size(); ++i) {
    const std::string declaration = "uniform bool " + shader.flags_[i];
    source.replace(source.find(declaration), declaration.size(),
                   fmt::format("const bool {} = {}", shader.flags_[i], bool{switches[i]}));
  }
  variant = std::make_shared<GpuProgram>();
  GpuProgram& program = *variant;
  program.context = contextAlive_;
  program.name = Link(source, Problems(shader.assetSource()));
  if (program.name == 0) return program;
  program.viewProjection = glGetUniformLocation(program.name, "viewProjection");
  program.uniforms = UniformsOf(program.name);
  return program;
}

void Gpu::Target(RenderTexture& target, const Rect& viewport) {
  Prepare(target);
  target_ = target.gpu_;
  viewport_ = viewport;
}

void Gpu::BindTarget(const Rect& scissor) {
  const auto apply = [](auto function, const Rect& area) {
    const Vec2i min = glm::round(area.min), size = glm::max(Vec2i(glm::round(area.max)) - min, Vec2i(0));
    function(min.x, min.y, size.x, size.y);
  };
  glBindFramebuffer(GL_FRAMEBUFFER, target_->drawn);
  target_->unresolved = true;
  glEnable(GL_SCISSOR_TEST);
  apply(glViewport, viewport_);
  apply(glScissor, scissor);
}

void Gpu::Clear(std::optional<Color> color) {
  target_->holdsDepth = false;
  if (!color) return;
  BindTarget(viewport_);
  glClearColor(color->r, color->g, color->b, color->a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::UseDepth(bool writes) {
  // Flat paper needs none, so a depth buffer is only made, cleared and tested once something solid is drawn.
  if (writes && !std::exchange(target_->holdsDepth, true)) {
    BindTarget(viewport_);
    if (target_->buffers[1] == 0) AttachBuffer(*target_, 1, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  (target_->holdsDepth ? glEnable : glDisable)(GL_DEPTH_TEST);
  glDepthMask(writes);
}

void Gpu::BindTexture(int unit, const Texture* texture) {
  if (!texture) texture = &white_;
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, Resolved(Prepare(*texture)).name);
  const GLint filter = texture->filter == Texture::Filter::Point ? GL_NEAREST : GL_LINEAR;
  const GLint wrap = texture->wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  for (const GLenum setting : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, setting, filter);
  }
  for (const GLenum setting : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, setting, wrap);
}

void Gpu::SetUniforms(const GpuProgram& program, const Painter::State& state) {
  ShaderValues& globals = Shader::globals();
  globals.SetFloat("_Time", time);
  globals.SetFloat("_Pass", static_cast<float>(pass));
  globals.SetVector("_ScreenSize", {viewport_.size(), 0, 0});
  const ShaderValues& own = state.values ? *state.values : globals;
  int unit = 0;
  for (const GpuProgram::Uniform& uniform : program.uniforms) {
    if (uniform.type == GL_SAMPLER_2D) {
      const Texture* texture = uniform.name == "_MainTex" ? state.texture : own.GetTexture(uniform.name);
      BindTexture(unit, texture ? texture : globals.GetTexture(uniform.name));
      glUniform1i(uniform.location, unit++);
    } else {
      SetNumbers(uniform, ValuesFor(state, uniform.name).GetVectors(uniform.name));
    }
  }
}

void Gpu::Draw(const Painter::State& state, const Mat4& viewProjection, std::optional<Rect> clip,
               std::span<const Painter::PackedVertex> vertices, std::span<const uint32_t> indices) {
  const GpuProgram& program = Prepare(state);
  if (program.name == 0) return;
  glUseProgram(program.name);
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
  SetUniforms(program, state);
  // Last, because preparing a texture binds other framebuffers.
  UseDepth(state.writesDepth);
  BindTarget(clip.value_or(viewport_));
  SetBlend(state.blend);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, nullptr);
  ++drawCalls;
}

Texture Gpu::Read(const RenderTexture& source) {
  Texture picture(source.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, Resolved(Prepare(source)).resolved);
  glReadPixels(0, 0, picture.size().x, picture.size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditPixels().data());
  return picture;
}

bool Gpu::ShowUnresolved(const GpuTexture& picture, const Rect& area) {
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

void Gpu::Show(const RenderTexture& picture, const Rect& area) {
  // A picture that fills the window is resolved straight into it, which saves copying every pixel once more.
  if (picture.opaque() == windowIsOpaque_ && ShowUnresolved(Prepare(picture), area)) return;
  const GpuTexture& source = Resolved(Prepare(picture));
  if (area.min != Vec2(0)) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  CopyFramebuffer(source.resolved, source.size, 0, area);
}

}  // namespace engine
