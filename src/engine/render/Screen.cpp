/*
 * Draws the cameras into one picture and shows it in the window. DrawPicture borrows a texture
 * from the pool, runs DrawCamera for each camera on the Stage and paints the overlay last. A
 * camera without effects goes straight to its target through DrawWorld; one with effects is drawn
 * to a borrowed image, passed from effect to effect in component order and then pasted into its
 * viewport. Without a window context no Gpu is made and nothing subscribes to onDraw.
 */
#include "engine/render/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace engine {
namespace {

constexpr int framesKeptInPool = 30;
constexpr float debugLinePixels = 1.5f;
/// Meshes on the screen are measured in pixels, in depth too.
constexpr float overlayDepth = 10000;

std::vector<CameraEffect*> EffectsOf(const Camera& camera) {
  std::vector<CameraEffect*> effects;
  for (Component* component : camera.object().components()) {
    auto* effect = dynamic_cast<CameraEffect*>(component);
    if (effect && component->enabled() && effect->ReworksPicture()) effects.push_back(effect);
  }
  return effects;
}

}  // namespace

ENGINE_SYSTEM(Screen);

Screen::Screen() {
  if (!Window::Get().hasContext()) return;
  gpu_.emplace();
  Engine::current().onDraw.Add([this](float pictureBlend) { DrawToWindow(pictureBlend); });
}

void Screen::BeginFrame() {
  RenderTexture::FitAllTo(Window::Get().size());
  std::erase_if(debugLines, [](const DebugLine& line) { return line.until <= Time::now(); });
  // A texture last used in frame 100 is kept through frame 130 and dropped in 131.
  std::erase_if(pool_, [](const Pooled& pooled) { return Time::frame() - pooled.lastUsed > framesKeptInPool; });
}

AssetPtr<RenderTexture> Screen::Temporary(Vec2i size, int samples, bool opaque) {
  size = glm::max(size, Vec2i(1));
  auto free = std::ranges::find_if(pool_, [&](const Pooled& pooled) {
    const RenderTexture& texture = *pooled.texture;
    // A count of 1 means that only the pool holds the texture. Callers reserve one simply by
    // keeping the pointer, and give it back by letting go.
    return pooled.texture.use_count() == 1 && texture.size() == size && texture.samples() == samples &&
           texture.opaque() == opaque;
  });
  if (free == pool_.end()) free = pool_.insert(free, {std::make_shared<RenderTexture>(size, samples, opaque)});
  free->lastUsed = Time::frame();
  // An earlier borrower may have set another filter.
  free->texture->filter = Texture::Filter::Bilinear;
  return free->texture;
}

const Shader& Screen::KeptShader(AssetPtr<Shader>& kept, std::string_view name) {
  if (!kept) kept = LoadAsset<Shader>(name);
  return *kept;
}

void Screen::DrawToWindow(float pictureBlend) { gpu_->Show(DrawPicture(pictureBlend), Window::Get().PictureArea()); }

RenderTexture& Screen::DrawPicture(float pictureBlend) {
  const Window& window = Window::Get();
  // The window may have changed its size within this frame.
  RenderTexture::FitAllTo(window.size());
  // Lets go of the last picture first, so that Temporary can hand out the same texture again
  // instead of making a second.
  picture_ = nullptr;
  // Like the window's, so that a screenshot holds no more alpha than the window shows.
  picture_ = Temporary(window.size(), window.antialiasing, gpu_->windowIsOpaque());
  blend = pictureBlend;
  gpu_->drawCalls = 0;
  // Matches the blended poses: with a delta of 0.02 and a blend of 0.25, shaders see a time 0.015
  // seconds back.
  gpu_->time = Time::now() - Time::delta() * (1 - blend);
  gpu_->Target(*picture_, {Vec2(0), picture_->size()});
  const Camera* first = Camera::main();
  // A pooled texture still holds an old picture, so it is cleared here unless the main camera will
  // cover all of it.
  if (!first || !first->clears || first->viewport != Rect{Vec2(0), Vec2(1)}) gpu_->Clear(Color::black);
  for (Camera* camera : System::Get<Stage>().cameras()) {
    Guarded(camera->entityId(), [&] { DrawCamera(*camera, camera->target ? *camera->target : *picture_); });
  }
  DrawFlat(*picture_, [&](Painter& painter) { onOverlay.Raise(painter); });
  blend = 1;
  return *picture_;
}

void Screen::DrawCamera(Camera& camera, RenderTexture& target) {
  if (!gpu_) return;
  const View view = Stage::DrawnView(camera, blend);
  const Rect viewport = camera.pixelRect();
  const std::vector<CameraEffect*> effects = EffectsOf(camera);
  if (effects.empty()) {
    return DrawWorld(view, target, viewport, camera.clears ? std::optional(camera.background) : std::nullopt);
  }
  AssetPtr<RenderTexture> image = Temporary(viewport.size(), target.samples());
  // The background is painted even if the camera doesn't clear, because the borrowed image has old
  // contents.
  DrawWorld(view, *image, {Vec2(0), image->size()}, camera.background);
  for (CameraEffect* effect : effects) {
    // The previous result becomes the source and returns to the pool after each turn, so a third
    // effect can write into the image that the first one filled.
    const AssetPtr<RenderTexture> source = std::exchange(image, Temporary(image->size(), 1));
    effect->OnRenderImage(*source, *image);
  }
  DrawFlat(target, [&](Painter& painter) { painter.Fill(viewport, Color::white, nullptr, image.get()); });
}

void Screen::DrawWorld(const View& view, RenderTexture& target, const Rect& viewport, std::optional<Color> background) {
  gpu_->Target(target, viewport);
  Painter painter(*gpu_, view.viewProjection, KeptShader(paper_, "paper"), Painter::Order::OpaqueFirst);
  // Behind a landscape, where little of the background shows, clearing the target to it costs far more.
  if (!background_.shader) {
    KeptShader(plain_, "plain");
    background_.shader = plain_;
  }
  const bool filled = background && painter.FillBehind(*background, &background_);
  gpu_->Clear(filled ? std::nullopt : background);
  System::Get<Stage>().Paint(painter, view, blend);
  const float width = debugLinePixels * 2 * view.size / viewport.height();
  for (const DebugLine& line : debugLines) painter.Line(line.from, line.to, width, line.color);
}

void Screen::DrawFlat(RenderTexture& target, const Callback<void(Painter&)>& paint) {
  if (!gpu_) return;
  const Vec2 size = target.size();
  gpu_->Target(target, {Vec2(0), size});
  gpu_->Clear(std::nullopt);
  // One unit is one pixel, counted from the lower left corner.
  Painter painter(*gpu_, glm::orthoLH_NO(0.f, size.x, 0.f, size.y, -overlayDepth, overlayDepth),
                  KeptShader(plain_, "plain"));
  paint(painter);
}

}  // namespace engine
