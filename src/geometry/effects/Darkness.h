#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace Bobolulu {

/// A hole in the darkness that lists it.
class Light : public engine::Component {
 public:
  static void Describe(engine::Type<Light>& type);

  /// What the shader gets; a light on an inactive object is out.
  engine::Vec4 packed() const { return {transform().position2(), Radius, object().active() ? Intensity : 0}; }

  float Radius = 1;
  float Intensity = 1;
};

/// Tells a material where the lights are.
class Darkness : public engine::Component {
 public:
  static void Describe(engine::Type<Darkness>& type);

  engine::AssetPtr<engine::Material> material;  ///< Unless given, that of the renderer beside it.
  int maxLights = 10;                           ///< Further lights are dropped.
  std::vector<engine::Ref<Light>> Lights;

 private:
  void OnCreate() override;
  void OnAfterFrame() override;

  std::vector<engine::Vec4> _lights;
  bool overflowReported_ = false;
};

}  // namespace Bobolulu
