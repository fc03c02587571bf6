#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class LineRenderer;
}  // namespace engine
class SFX_Object;
class SpecialPlatform;

/// Draws the ropes of a hanging body, and creaks when a player steps on it.
class HangingPlatform : public engine::Component {
 public:
  struct Line {
    static void Describe(engine::Type<Line>& type);

    void Draw() const;

    engine::Ref<engine::LineRenderer> lineRenderer;  ///< In world space.
    std::vector<engine::Ref<engine::Transform>> points;
    float zIndex = 5;
  };

  static void Describe(engine::Type<HangingPlatform>& type);

  engine::Ref<engine::Body> rb;
  std::vector<Line> lines;
  bool withSound = false;
  engine::Ref<SpecialPlatform> sp;
  engine::AssetPtr<SFX_Object> SFX_Screach;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Creak();

  float cooldown = 0;
};
