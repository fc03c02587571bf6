/*
 * Declares which entries of a ground style must be given and which may be left out, when the
 * header's defaults stand. The lip may be missing as a whole, but one that is given needs both its
 * colours.
 */
#include "geometry/scenery/GroundStyle.h"

#include "engine/content/Type.h"

void GroundLip::Describe(engine::Type<GroundLip>& type) {
  type.Required("color", &GroundLip::color)
      .Required("edge", &GroundLip::edge)
      .Field("thickness", &GroundLip::thickness)
      .Field("scallop", &GroundLip::scallop);
}

void GroundStyle::Stratum::Describe(engine::Type<Stratum>& type) {
  type.Required("depth", &Stratum::depth).Field("waviness", &Stratum::waviness).Required("color", &Stratum::color);
}

void GroundStyle::Describe(engine::Type<GroundStyle>& type) {
  type.Required("fill", &GroundStyle::fill)
      .Field("lip", &GroundStyle::lip)
      .Field("strata", &GroundStyle::strata)
      .Field("dressing", &GroundStyle::dressing)
      .Field("shadow", &GroundStyle::shadow);
}
ENGINE_ASSET(GroundStyle);
