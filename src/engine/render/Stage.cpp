/*
 * Decides which renderers a camera shows, and paints them in order. A survey now and then picks
 * out those near the cameras, and a view that it covers need look at no others. `UpdateVisibility`
 * works from the current transforms, renews the survey when it must and tells components that came
 * into sight or left it. `Paint` gathers sightings in a view, such as `DrawnView` makes, sorts
 * them and draws each with its masks. `Present` records the two camera sizes between which
 * `DrawnView` blends.
 */
#include "engine/render/Stage.h"

#include "engine/render/MaskRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Parallax.h"

namespace engine {
namespace {

/// Covers paper shadows and the smoothing of poses, which bounds leave out.
constexpr float drawingMargin = 1;
// Caps the copies of a repeating layer in one view, however short its period.
constexpr int mostRepeats = 16;
// A view grown by 1 must fit into an area grown by 12, so a camera can drift 11 units before it
// needs a new survey.
constexpr float surveyMargin = 12;
constexpr int framesBetweenSurveys = 120;
/// How many renderers ahead to ask the memory for.
constexpr size_t lookAhead = 4;

/// What a view shows: its area, and the six planes round it, each facing in. Made once for all that is looked at.
struct Sight {
  explicit Sight(const View& view) : area(view.area) {
    const Mat4 rows = glm::transpose(view.viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      const size_t at = static_cast<size_t>(axis) * 2;
      // A point is inside when -w <= x <= w in clip space, so the rows w + x and w - x are planes
      // that are positive inside. They aren't normalised, since only the sign of a distance is
      // used.
      planes[at] = rows[3] + rows[axis];
      planes[at + 1] = rows[3] - rows[axis];
    }
  }

  std::optional<Rect> area;
  std::array<Vec4, 6> planes;
};

bool InSight(const Bounds& bounds, const Sight& sight) {
  if (bounds.empty() || (sight.area && !sight.area->Overlaps(bounds.rect()))) return false;
  // It is out of sight when all of it lies beyond one of the planes.
  const Vec4 center(bounds.center(), 1);
  const Vec3 reach = bounds.size() * 0.5f;
  return std::ranges::none_of(sight.planes, [&](const Vec4& plane) {
    // The reach along the plane's normal is the most that any corner adds to the centre's value;
    // if the sum is still negative, the whole box is outside. A box near a corner of the view may
    // pass unseen, which costs a draw but hides nothing.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), reach) < 0;
  });
}

/// Whether a part of it lies beyond the nearest or the farthest depth that the view shows.
bool CrossesDepthLimits(const Bounds& bounds, const View& view) {
  const Mat4 rows = glm::transpose(view.viewProjection);
  const Vec4 center(bounds.center(), 1);
  const Vec3 reach = bounds.size() * 0.5f;
  return std::ranges::any_of(std::array{rows[3] + rows[2], rows[3] - rows[2]}, [&](const Vec4& plane) {
    return glm::dot(plane, center) - glm::dot(glm::abs(Vec3(plane)), reach) < 0;
  });
}

/// A camera's scale doesn't change its picture.
View ViewFrom(const Camera& camera, Vec3 eye, const Mat4& projection, float size) {
  Mat4 pose = glm::mat4_cast(camera.transform().rotation());
  pose[3] = Vec4(eye, 1);
  View view{projection * glm::inverse(pose), eye, Vec3(pose[2]), size, camera.cullingMask};
  // Only an orthographic camera that looks straight along z gets an area: the corners of clip
  // space, taken back into the world. Other views are culled by their planes alone.
  if (camera.orthographic && view.ahead.z > 0.9999f) {
    view.area = Bounds{Vec3(-1, -1, 0), Vec3(1, 1, 0)}.Transformed(glm::inverse(view.viewProjection)).rect();
  }
  return view;
}

}  // namespace

ENGINE_SYSTEM(Stage);

void Stage::Add(Renderer& renderer) {
  // The flag keeps a renderer from being listed twice; a survey clears it when it drops one, which
  // can then be added anew.
  if (!std::exchange(renderer.onStage_, true)) renderers_.emplace_back(&renderer);
  Watch(renderer);
}

void Stage::AddMask(MaskRenderer& mask) { masks_.emplace_back(&mask); }

void Stage::FindMasks(float blend, std::vector<MaskArea>& areas,
                      std::vector<std::pair<EntityId, size_t>>& masked) const {
  for (const Ref<MaskRenderer> link : masks_) {
    const MaskRenderer* mask = link.get();
    if (!mask || !mask->activeAndEnabled()) continue;
    areas.push_back(mask->DrawnArea(blend));
    for (const Ref<Object> target : mask->masked) {
      if (!target) continue;
      for (const Renderer* renderer : target->GetAllInChildren<Renderer>()) {
        masked.emplace_back(renderer->entityId(), areas.size() - 1);
      }
    }
  }
  // `Paint` finds a renderer's entries by binary search, so they must be sorted by entity. One
  // under two masks has two entries.
  std::ranges::sort(masked);
}

void Stage::Watch(Renderer& renderer) {
  if (!std::exchange(renderer.nearby_, true)) nearby_.emplace_back(&renderer);
}

bool Stage::IsSurveyed(const View& view) const {
  return view.area && std::ranges::any_of(surveyed_, [sight = view.area->Grown(drawingMargin)](const Rect& area) {
           return area.Contains(sight.min) && area.Contains(sight.max);
         });
}

void Stage::Survey(std::span<const View> views) {
  nextSurveyFrame_ = Time::frame() + framesBetweenSurveys;
  surveyed_.clear();
  for (const View& view : views) {
    surveyed_.push_back(view.area ? view.area->Grown(surveyMargin) : Rect{Vec2(-infinity), Vec2(infinity)});
  }
  nearby_.clear();
  std::erase_if(renderers_, [&](Ref<Renderer> link) {
    Renderer* renderer = link.get();
    if (!renderer) return true;
    // One that was seen stays until it has been told otherwise.
    renderer->onStage_ = renderer->visible_ || renderer->activeAndEnabled();
    // Must be cleared along with the list, or `Watch` would take the renderer for listed and leave
    // it out.
    renderer->nearby_ = false;
    if (!renderer->onStage_) return true;
    const auto isIn = [bounds = renderer->bounds()](const Rect& area) { return area.Overlaps(bounds); };
    // These may come into view from outside the surveyed areas: a parallax layer shifts with the
    // eye, and other bounds may change or be empty for now.
    const bool mayTurnUp = renderer->parallax_ || !renderer->hasSteadyBounds() || renderer->world_.empty();
    if (renderer->visible_ || mayTurnUp || std::ranges::any_of(surveyed_, isIn)) Watch(*renderer);
    return false;
  });
}

std::vector<Camera*> Stage::cameras() const {
  std::vector<Camera*> enabled;
  for (const Ref<Camera> camera : cameras_) {
    if (camera && camera->activeAndEnabled()) enabled.push_back(camera.get());
  }
  // Cameras with a target go before those without, whatever their depth: a target at depth 5, then
  // none at depth 1, then none at depth 3.
  std::ranges::stable_sort(enabled, {}, [](const Camera* camera) { return std::pair(!camera->target, camera->depth); });
  return enabled;
}

View Stage::DrawnView(const Camera& camera, float blend) {
  const float size = Lerp(camera.shownSizeBefore_, camera.shownSize_, blend);
  return ViewFrom(camera, Vec3(camera.DrawnPose(blend)[3]), camera.ProjectionAt(size), size);
}

template <class Visit>
void Stage::ForEachSighting(const Renderer& renderer, const View& view, Visit visit) {
  if (!view.layers.Has(renderer.object().layer())) return;
  const Bounds& bounds = renderer.worldBounds();
  const Parallax* layer = renderer.parallax_.get();
  if (!layer) return visit(bounds, Mat4(1));
  if (view.size == 0 || bounds.empty()) return;
  const Vec2 eye(view.eye);
  const auto visitCopy = [&](int copy) {
    const Mat4 shift = layer->ShiftFor(eye, view.size, copy);
    visit(bounds.Transformed(shift), shift);
  };
  if (layer->repeatEvery <= 0) return visitCopy(0);
  const Mat4 shift = layer->ShiftFor(eye, view.size);
  const Bounds first = bounds.Transformed(shift);
  const float period = layer->repeatEvery * shift[0].x, halfWidth = 1 / glm::length(Vec2(view.viewProjection[0]));
  // The first and last copy that can reach the view. With the eye at 0, a half width of 10, a
  // margin of 1, a first copy from -2 to 2 and a period of 5, they are Ceil(-13 / 5) = -2 and
  // Floor(13 / 5) = 2.
  const int from = CeilToInt((eye.x - halfWidth - drawingMargin - first.max.x) / period);
  const int to = FloorToInt((eye.x + halfWidth + drawingMargin - first.min.x) / period);
  for (int copy = from; copy <= to && copy - from < mostRepeats; ++copy) visitCopy(copy);
}

void Stage::Paint(Painter& painter, const View& view, float blend) const {
  struct Sighting {
    std::tuple<int, int, bool, float, EntityId> order;
    const Renderer* renderer;
    Mat4 shift;
  };
  const std::vector<Ref<Renderer>>& candidates = IsSurveyed(view) ? nearby_ : renderers_;
  std::vector<Sighting> sightings;
  sightings.reserve(candidates.size());
  bool crossesDepthLimits = false;
  const Sight sight(view);
  const bool inDepth = !view.area;
  for (const Ref<Renderer> link : candidates) {
    const Renderer* renderer = link.get();
    if (!renderer || !renderer->activeAndEnabled()) continue;
    ForEachSighting(*renderer, view, [&](const Bounds& bounds, const Mat4& shift) {
      if (!InSight(bounds.Grown(drawingMargin), sight)) return;
      crossesDepthLimits |= CrossesDepthLimits(bounds, view);
      // Rounded, so that things at one z keep their order as they turn.
      const float nearness = -Round(glm::dot(bounds.center(), view.ahead) * 4096);
      // In a view with depth, solid things go first within one layer and order, so that the rest
      // blend over them. After that the farther goes first: a depth of 10 gives -40960, which
      // sorts before -20480 for a depth of 5.
      const bool afterSolids = inDepth && !renderer->solid();
      sightings.push_back(
          {{renderer->sortingLayer, renderer->sortingOrder, afterSolids, nearness, link.id()}, renderer, shift});
    });
  }
  std::ranges::stable_sort(sightings, {}, &Sighting::order);
  // The camera cuts such a thing off at its depth, which the painter needs for the order otherwise.
  if (crossesDepthLimits) painter.KeepOrder();
  std::vector<MaskArea> areas, ownAreas;
  std::vector<std::pair<EntityId, size_t>> masked;
  FindMasks(blend, areas, masked);
  for (const auto& [order, renderer, shift] : sightings) {
    // The shift is applied after the pose, as it moves what is already placed in the world.
    const Mat4 toWorld = renderer->inWorldSpace() ? shift : shift * renderer->DrawnPose(blend);
    ownAreas.clear();
    const auto byId = [](const std::pair<EntityId, size_t>& entry) { return entry.first; };
    for (const auto& entry : std::ranges::equal_range(masked, renderer->entityId(), {}, byId)) {
      ownAreas.push_back(areas[entry.second]);
    }
    painter.SetMasks(ownAreas);
    Guarded(renderer->entityId(), [&] { renderer->Draw(painter, toWorld); });
  }
  painter.SetMasks({});
}

void Stage::UpdateVisibility() {
  std::vector<View> views;
  for (const Camera* camera : cameras()) {
    views.push_back(ViewFrom(*camera, camera->transform().position(), camera->Projection(), camera->orthographicSize));
  }
  const auto isCovered = [this](const View& view) { return IsSurveyed(view); };
  // A view without an area is never covered, so it brings a survey each frame.
  if (Time::frame() >= nextSurveyFrame_ || !std::ranges::all_of(views, isCovered)) Survey(views);

  const std::vector<Sight> sights(views.begin(), views.end());
  std::vector<Ref<Renderer>> changed;
  for (size_t k = 0; k < nearby_.size(); ++k) {
    // The renderers lie all over memory, so the next ones are asked for while this one is looked at.
    if (k + lookAhead < nearby_.size()) {
      if (const Entity* ahead = nearby_[k + lookAhead].id().Find()) __builtin_prefetch(ahead);
    }
    const Ref<Renderer> link = nearby_[k];
    Renderer* renderer = link.get();
    if (!renderer) continue;
    bool seen = false;
    // A disabled renderer skips the loop and counts as unseen, so it is still told that it went
    // out of sight.
    for (size_t i = 0; i < views.size() && !seen && renderer->activeAndEnabled(); ++i) {
      ForEachSighting(*renderer, views[i],
                      [&](const Bounds& bounds, const Mat4&) { seen |= InSight(bounds, sights[i]); });
    }
    if (std::exchange(renderer->visible_, seen) != seen) changed.push_back(link);
  }
  // Told only after the loop, since a callback may add renderers and so grow `nearby_`.
  for (const Ref<Renderer> renderer : changed) {
    renderer->object().Notify([seen = renderer->visible_](Component& component) {
      seen ? component.OnBecameVisible() : component.OnBecameInvisible();
    });
  }
}

void Stage::Present() {
  std::erase(cameras_, nullptr);
  std::erase(masks_, nullptr);
  for (const Ref<Camera> camera : cameras_) {
    const float before = std::exchange(camera->shownSize_, camera->orthographicSize);
    // A jump of more than a fifth is shown at once instead of blended: 5 to 6.5 cuts, 5 to 5.5
    // glides.
    const bool cut = std::abs(camera->shownSize_ - before) > before * 0.2f;
    camera->shownSizeBefore_ = cut ? camera->shownSize_ : before;
  }
}

}  // namespace engine
