#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class ParticleSystem;
}
class SFX_Object;

/// Drops that fall from the cave's roof and plink where they land.
class IntroCave_WaterDrop : public engine::Component {
 public:
  static void Describe(engine::Type<IntroCave_WaterDrop>& type);

  engine::AssetPtr<SFX_Object> SFX_Drop;
  engine::Ref<engine::ParticleSystem> part;

 private:
  void OnStart() override;
  void Splash(engine::Vec2 point);
};
