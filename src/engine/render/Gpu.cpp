/*
 * Turns the painter's batches into recorded commands for the drawing thread, making no GL call
 * here. Each draw first prepares its shader variant and textures, which may record links and
 * uploads, and then copies its uniforms, vertices and indices into shared lists, where the command
 * finds them by range. `Submit` hands a finished frame over, while `Finish` waits, and is used
 * where the thread reads or fills memory of this side. `leftovers_` stands for the context: once
 * it has expired, every cached object counts as stale and is made again.
 */
#include "engine/render/Gpu.h"

#include <GLES3/gl3.h>

#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/content/Problems.h"
#include "engine/platform/Window.h"
#include "engine/render/GpuCommands.h"
#include "engine/render/GpuThread.h"

namespace engine {

using namespace gpu;

namespace {

/// A picture up to this size is copied for its upload, so that nothing waits. A larger one, such as a page of glyphs,
/// is uploaded straight from the texture while the game's thread waits, so that it is never held twice.
constexpr size_t mostPixelsCopied = 1 << 16;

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

// The globals step in when the draw has no value, or an empty one, of that name.
const ShaderValues& ValuesFor(const Painter::State& state, std::string_view name) {
  return state.values && !state.values->GetVectors(name).empty() ? *state.values : Shader::globals();
}

const Texture& TextureFor(const GpuProgram::Uniform& sampler, const Painter::State& state, const Texture& fallback) {
  const ShaderValues& globals = Shader::globals();
  const ShaderValues& own = state.values ? *state.values : globals;
  // `_MainTex` comes from the draw itself, others from its values. Then the globals are asked, and
  // last the fallback, so that no sampler goes without a texture.
  const Texture* texture = sampler.name == "_MainTex" ? state.texture : own.GetTexture(sampler.name);
  if (!texture) texture = globals.GetTexture(sampler.name);
  return texture ? *texture : fallback;
}

}  // namespace

Gpu::Gpu()
    : leftovers_(std::make_shared<GpuLeftovers>()), thread_(std::make_unique<Thread>(Window::Get(), leftovers_)) {
  bool started = false;
  // The command writes through pointers to a local and a member, so the wait must come before
  // `started` is read.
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
  // A copied texture shares the original's `gpu_`, which `owner` gives away; it then gets an
  // object of its own.
  const bool current = texture.gpu_ && !texture.gpu_->context.expired() && texture.gpu_->owner == &texture;
  if (!current) {
    texture.gpu_ = std::make_shared<GpuTexture>();
    texture.gpu_->context = leftovers_;
    texture.gpu_->owner = &texture;
  }
  // The flag is cleared even for a new object, which is uploaded in any case.
  if (!std::exchange(texture.changed_, false) && current) return texture.gpu_;
  Commands& commands = thread_->recording();
  const auto* target = dynamic_cast<const RenderTexture*>(&texture);
  // 256 by 256 is exactly the limit and still copied; 512 by 512 is not.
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
  // Last in the key, after the flags in their own order. Two flags and this one allow up to eight
  // variants.
  switches.push_back(state.texture != nullptr);
  std::shared_ptr<GpuProgram>& variant = shader.variants_[switches];
  if (variant && !variant->context.expired()) return variant;

  std::string source = shader.source() + (state.texture ? "\n#define TEXTURED" : "");
  // Each switch becomes a constant, so the compiler can drop the branches not taken: `uniform bool
  // Glow` turns into `const bool Glow = true`. The declaration must stand in the source with this
  // very spacing, or `replace` throws.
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
  // Prepared before the command is recorded, so that the target's own upload runs first.
  const std::shared_ptr<GpuTexture>& prepared = Prepare(target);
  thread_->recording().list.emplace_back(SetTarget{prepared, viewport});
  viewport_ = viewport;
}

void Gpu::Clear(std::optional<Color> color) { thread_->recording().list.emplace_back(ClearTarget{color}); }

void Gpu::RecordUniforms(const GpuProgram& program, const Painter::State& state, Commands& commands) {
  ShaderValues& globals = Shader::globals();
  // Set before the loop looks them up like any other global, so a draw's own value of the same
  // name wins.
  globals.SetFloat("_Time", time);
  globals.SetFloat("_Pass", static_cast<float>(pass));
  globals.SetVector("_ScreenSize", {viewport_.size(), 0, 0});
  for (const GpuProgram::Uniform& uniform : program.uniforms) {
    // Points into the program's list, which stays put after linking; the draw's command keeps the
    // program alive.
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
  // A shader that failed to link draws nothing; its problems were taken up when it was linked.
  if (!program->linked) return;
  for (const GpuProgram::Uniform& uniform : program->uniforms) {
    if (uniform.type == GL_SAMPLER_2D) Prepare(TextureFor(uniform, state, white_));
  }
  Commands& commands = thread_->recording();
  // All draws share one list, so this one's part is marked by where it began: 5 values before and
  // 3 added give {5, 3}.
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
  // Points into the local picture, which must outlive the wait below.
  thread_->recording().list.emplace_back(ReadPixels{prepared, picture.size(), picture.EditPixels().data()});
  thread_->Finish();
  return picture;
}

void Gpu::Show(const RenderTexture& picture, const Rect& area) {
  const std::shared_ptr<GpuTexture>& prepared = Prepare(picture);
  Commands& commands = thread_->recording();
  // Alpha on both sides or on neither is what a direct resolve into the window asks for.
  commands.list.emplace_back(ShowPicture{prepared, area, picture.opaque() == windowIsOpaque_});
  commands.list.emplace_back(SwapWindow{Window::Get().verticalSync()});
  thread_->Submit();
}

}  // namespace engine
