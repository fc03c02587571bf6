#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}
class SFX_Object;

/// The trigger area that a boulder falls through, once. On later visits the boulder already lies in its place.
class MountainVillage_Transition_Boulder : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_Transition_Boulder>& type);

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::Transform> donePosition;
  bool isDone = false;
  engine::AssetPtr<SFX_Object> SFX_OnFall;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnUpdate() override;
};
