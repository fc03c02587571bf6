#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Bobolulu::Mirror {

/// Gives a material the picture of a fixed camera, which only runs while something is in this object's trigger.
class Mirror : public engine::Component {
 public:
  static void Describe(engine::Type<Mirror>& type);

  engine::Ref<engine::Camera> Camera;
  engine::AssetPtr<engine::Material> Material;  ///< Unless given, that of the renderer beside it.
  engine::Vec2i Size{512, 512};
  engine::Texture::Filter Mode = engine::Texture::Filter::Bilinear;
  engine::LayerMask Mask;

 private:
  void OnCreate() override;
  void OnTriggerEnter(engine::Collider& other) override { Switch(other, true); }
  void OnTriggerExit(engine::Collider& other) override { Switch(other, false); }
  void Switch(const engine::Collider& other, bool on);
};

}  // namespace Bobolulu::Mirror
