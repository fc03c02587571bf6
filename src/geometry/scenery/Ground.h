#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class GroundStyle;

/// Builds dressed ground from an outline at creation, and shapes the polygon collider on its object, if there is one.
/// With neither outline nor hollows it dresses what the blocks and strips on its object and its children have built, as
/// one piece of ground.
class Ground : public engine::Component {
 public:
  /// In content `[x, y]`, or `[x, y, rounding]` to differ from the style.
  struct Corner {
    engine::Vec2 point{0};
    float rounding = -1;
  };
  using Outline = std::vector<Corner>;

  static void Describe(engine::Type<Ground>& type);

  engine::AssetPtr<GroundStyle> style;
  Outline outline;                 ///< Left out, the ground reaches out of sight all round the hollows.
  std::vector<Outline> hollows;    ///< Caves and rooms inside it.
  std::vector<engine::Rect> bare;  ///< Nothing grows on the surfaces within these.
  int seed = 1;

 private:
  using Path = std::vector<engine::Vec2>;

  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  /// The outer one first, each with the air on its left.
  std::vector<Path> RoundedPaths() const;
  std::vector<Path> BuiltOutlines() const;
  Path Rounded(const Outline& corners) const;
};
