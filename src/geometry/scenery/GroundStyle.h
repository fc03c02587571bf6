#pragma once

#include <optional>
#include <vector>

#include "geometry/scenery/Dressing.h"

/// The grass, moss or paving on whatever can be stood on.
struct GroundLip {
  static void Describe(engine::Type<GroundLip>& type);

  engine::Color color;
  engine::Color edge;  ///< Of the band that shows beneath it.
  float thickness = 0.75f;
  float scallop = 1.3f;  ///< The width of a curve of its lower edge; 0 cuts it straight.
};

/// What an area's ground is made of.
class GroundStyle : public engine::Asset {
 public:
  /// A colour that begins at some depth below every surface.
  struct Stratum {
    static void Describe(engine::Type<Stratum>& type);

    float depth = 2;
    float waviness = 0.6f;
    engine::Color color;
  };

  static void Describe(engine::Type<GroundStyle>& type);

  engine::Color fill;
  std::optional<GroundLip> lip;
  std::vector<Stratum> strata;  ///< From the shallowest.
  std::vector<Dressing> dressing;
  bool shadow = true;
};
