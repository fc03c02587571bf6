/*
 * Keeps a flag for being in view and raises an event with each report, for a single renderer or
 * for a group of detectors. The flag is set before the event is raised, so a listener that reads
 * it sees the new state. A group subscribes to its members on start and turns their count into one
 * state of its own.
 */
#include "services/util/VisibilityDetector.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"

void VisibilityDetector::Describe(engine::Type<VisibilityDetector>& type) {
  type.Order(Tier::Modules)
      .Action("ToVisible", &VisibilityDetector::ToVisible)
      .Action("ToInvisible", &VisibilityDetector::ToInvisible);
}
ENGINE_COMPONENT(VisibilityDetector);

// Raises the event even if already visible, so listeners that count need arrivals and departures
// to alternate.
void VisibilityDetector::ToVisible() {
  isVisible = true;
  Event_OnVisibilityChange.Raise(true);
}

void VisibilityDetector::ToInvisible() {
  isVisible = false;
  Event_OnVisibilityChange.Raise(false);
}

void VisibilityDetectorGroup::Describe(engine::Type<VisibilityDetectorGroup>& type) {
  type.Base<VisibilityDetector>().Field("VDs", &VisibilityDetectorGroup::VDs).Shorthand("VDs");
}
ENGINE_COMPONENT(VisibilityDetectorGroup);

void VisibilityDetectorGroup::OnStart() {
  for (const auto& member : VDs) {
    member->Event_OnVisibilityChange.Add(this, &VisibilityDetectorGroup::OnVisibilityChanged);
    // A group that starts late would otherwise count this member leaving without having counted it arriving.
    if (member->isVisible) AddVisible();
  }
}

void VisibilityDetectorGroup::AddVisible() {
  ++TotalVisible;
  // With two members the count may run 1, 2, 1, 0; listeners hear of the first 1 and of the 0
  // only.
  if (!isVisible) ToVisible();
}

void VisibilityDetectorGroup::RemoveVisible() {
  if (--TotalVisible == 0) ToInvisible();
}
