/*
 * Strews each dressing along one line and attaches the result as tiles. One generator serves them
 * in turn, so their order matters.
 */
#include "geometry/scenery/Scatter.h"

#include "engine/content/Type.h"
#include "geometry/scenery/PaperLayers.h"

void Scatter::Describe(engine::Type<Scatter>& type) {
  type.Required("along", &Scatter::along)
      .Required("dressing", &Scatter::dressing)
      .Field("seed", &Scatter::seed)
      .Shorthand("along");
}
ENGINE_COMPONENT(Scatter);

void Scatter::OnCreate() {
  engine::Rng rng(seed);
  PaperLayers layers;
  // A copy, so that changing `on` leaves the component's own list alone.
  for (Dressing kind : dressing) {
    kind.on = Dressing::Place::Inside;  // The line is no surface, so its slope rules nothing out.
    kind.StrewAlong(along, {}, rng, layers);
  }
  layers.AttachTo(object());
}
