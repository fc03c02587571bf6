/*
 * Lays out the root canvases and paints those that cover the screen. `Settle` rebuilds the
 * layouts, `Present` catches up on what appeared since, and the overlay signal starts the
 * painting. Painting walks down from each root, handing every child a copy of the brush with the
 * faded tint and the clip so far, so that siblings don't affect each other.
 */
#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Widget.h"
#include "engine/render/Graphics.h"
#include "engine/text/Brush.h"

namespace engine {
namespace {

float AlphaOf(const Object& object) {
  const Canvas* canvas = object.Get<Canvas>();
  if (!object.activeSelf() || (canvas && !canvas->enabled())) return 0;
  const CanvasGroup* group = object.Get<CanvasGroup>();
  return group && group->enabled() ? Clamp01(group->alpha) : 1;
}

void PaintGraphics(const Object& object, Brush brush) {
  brush.matrix = brush.matrix * object.transform().localToWorld();
  for (const Graphic* graphic : object.GetAll<Graphic>()) {
    if (graphic->enabled()) Guarded(graphic->entityId(), [&] { graphic->Paint(brush); });
  }
}

}  // namespace

ENGINE_SYSTEM(CanvasSystem);

void CanvasSystem::Add(Canvas& canvas) {
  // Subscribes once, with the first canvas.
  if (!painting_) painting_ = Graphics::onOverlay().Add([this](Painter& painter) { PaintScreen(painter); });
  canvases_.push_back(&canvas);
  hasNewCanvas_ = true;
}

void CanvasSystem::Settle() {
  // Cleared before the layouts run, so a canvas added during them sets it again and `Present`
  // settles once more.
  hasNewCanvas_ = false;
  hidden_.clear();
  std::erase_if(canvases_, [](Ref<Canvas> canvas) { return !canvas; });
  // Walks a copy, since `Add` may grow the list meanwhile.
  for (const Ref<Canvas> canvas : std::vector(canvases_)) {
    if (!canvas->activeAndEnabled() || !canvas->isRoot()) continue;
    Guarded(canvas.id(), [&] { Layout::Rebuild(canvas->box(), &hidden_); });
  }
}

void CanvasSystem::Present() {
  // A scene that was loaded at the end of this frame is about to be drawn.
  if (hasNewCanvas_) return Settle();
  // So is a window that has grown since the layout, as when one was shown as another was destroyed.
  for (const Ref<Transform> window : hidden_) {
    if (!window || Layout::ScaledToNothing(window->object()) || !window->object().active()) continue;
    // Null instead of `hidden_`, which this loop is walking.
    Guarded(window.id(), [&] { Layout::Rebuild(window->object(), nullptr); });
  }
}

std::vector<Canvas*> CanvasSystem::ScreenCanvases() const {
  std::vector<Canvas*> shown;
  for (const Ref<Canvas> canvas : canvases_) {
    if (canvas && canvas->activeAndEnabled() && canvas->coversScreen()) shown.push_back(canvas.get());
  }
  // Stable, so canvases of equal order stay in the order they were added, the later ones on top.
  std::ranges::stable_sort(shown, {}, &Canvas::sortingOrder);
  return shown;
}

bool CanvasSystem::IsShown(const Object& object) {
  return AlphaOf(object) > 0 && (!object.parent() || IsShown(*object.parent()));
}

void CanvasSystem::PaintScreen(Painter& painter) const {
  for (const Canvas* canvas : ScreenCanvases()) {
    PaintTree(canvas->object(),
              {.painter = &painter, .matrix = canvas->WorldToScreen(), .pixelsPerUnit = canvas->pixelsPerUnit()});
  }
}

void CanvasSystem::PaintTree(const Object& object, Brush brush, std::optional<Rect> clip) {
  // Fades multiply on the way down: a group at 0.5 inside another at 0.5 is painted at 0.25. At
  // zero the whole subtree is skipped.
  brush.tint.a *= AlphaOf(object);
  if (brush.tint.a <= 0 || Layout::ScaledToNothing(object)) return;
  // Painted before the object's own clip is set, which thus cuts only what is below it.
  PaintGraphics(object, brush);

  const ClipArea* area = object.Get<ClipArea>();
  std::optional<Rect> inner = clip;
  if (area && area->enabled()) {
    const Rect own = area->ScreenRect();
    // The overlap of both: 0 to 100 and 50 to 150 leave 50 to 100.
    inner = clip ? Rect{glm::max(own.min, clip->min), glm::min(own.max, clip->max)} : own;
    if (inner->empty()) return;
    brush.painter->SetClip(inner);
  }
  for (const Transform* child : object.transform().children()) {
    Brush below = brush;
    // Only enlargement counts; a child scaled to 0.5 keeps its parent's value.
    below.pixelsPerUnit *= std::max(std::abs(child->localScale().y), 1.f);
    PaintTree(child->object(), below, inner);
  }
  // Gives the painter back the clip that the next siblings expect.
  if (inner != clip) brush.painter->SetClip(clip);
}

}  // namespace engine
