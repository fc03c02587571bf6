#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
}

class KickModule;
class SFX_Object;

/// A body that one kick topples about its origin, from 0 to `angle`.
class UnlockByKick : public engine::Component {
 public:
  static void Describe(engine::Type<UnlockByKick>& type);

  void Kicked();

  engine::Ref<engine::Body> rb;
  bool activated = false;
  float angle = 90;
  float speed = 0.5f;  ///< The seconds that the fall takes.
  engine::Ref<KickModule> kickModule;
  engine::AssetPtr<SFX_Object> SFX_Falling, SFX_Bumping;
  float CurrentTime = 0;
  engine::Signal<> Event_OnKick;
  bool isAnimating = false;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;

  bool sfxLaunched = false;
};
