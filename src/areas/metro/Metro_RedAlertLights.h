#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

/// The base's alarm lamps: hidden until the alert, then pulsing red together, then black once the power is gone.
class Metro_RedAlertLights : public engine::Component {
 public:
  static void Describe(engine::Type<Metro_RedAlertLights>& type);

  void LaunchRedAlert();
  void SetBlackMat();
  void SetRenderers(bool shouldBeEnabled);
  /// Between `redAlpha_min` and `redAlpha_max`, going up and down as time passes.
  static float PulseAlpha(float time, float speed, float alphaMin, float alphaMax);

  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  engine::AssetPtr<engine::Material> mat_red;  ///< The first light's, shared by all of them from the start.
  engine::AssetPtr<engine::Material> mat_black;
  engine::Color color_red;
  float redAlpha_min = 0, redAlpha_max = 1;
  float speed = 1;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnUpdate() override { UpdateRedAlpha(); }
  void UpdateRedAlpha();
};
