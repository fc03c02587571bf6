/*
 * Simulates riders on a zipline. Add puts a timed traveller in listo, and each update drops those
 * that have arrived, sags the line at the others and sorts the points for drawing.
 */
#include "devtools/SortVector3.h"

#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "world/vehicles/Zipline.h"

using namespace engine;

void SortVector3::Describe(Type<SortVector3>& type) {
  type.DevelopmentOnly();

  type.Required("firstPoint", &SortVector3::firstPoint)
      .Required("lastPoint", &SortVector3::lastPoint)
      .Required("line", &SortVector3::line)
      .Action("AddLeftPoint", &SortVector3::AddLeftPoint)
      .Action("AddRightPoint", &SortVector3::AddRightPoint)
      .Action("AddDouble", &SortVector3::AddDouble);
}
ENGINE_COMPONENT(SortVector3);

void SortVector3::Add(bool fromLeft) {
  Vec3 start = firstPoint->position(), end = lastPoint->position();
  // Swaps when the start isn't on the wanted side. With firstPoint at x 0 and lastPoint at 10, a
  // left point keeps the order and a right one starts at 10.
  if ((start.x < end.x) != fromLeft) std::swap(start, end);
  // A tenth of a second per unit: 20 units take 2 seconds.
  listo.push_back({start, end, {Time::now(), 0.1f * glm::distance(XY(start), XY(end))}});
  active = true;
}

void SortVector3::AddDouble() {
  AddLeftPoint();
  AddRightPoint();
}

void SortVector3::RemoveTrash() {
  std::erase_if(listo, [](const SortableStuff& point) { return point.travel.IsDone(); });
}

void SortVector3::OnUpdate() {
  // Checked before the removal, so the frame that drops the last traveller still redraws the line
  // with its two ends alone.
  active &= !listo.empty();
  if (!active) return;
  RemoveTrash();
  line->points = {firstPoint->position(), lastPoint->position()};
  for (const auto& [start, end, travel, mass] : listo) {
    line->points.push_back(Zipline::SaggedPoint(start, end, travel.GetNormalised(), mass));
  }
  // Travellers are appended in the order they were added, and unsorted the line would double back.
  Zipline::SortByX(line->points);
}
