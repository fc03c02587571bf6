#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class HatSO;
class VisibilityDetector;

/// A hat that hovers in the world until a player touches it. One that is already owned isn't there.
class HatCatch : public engine::Component {
 public:
  static void Describe(engine::Type<HatCatch>& type);

  bool CheckIfAlreadyCollected() const;
  void DisableHat();
  void OnVisibilityChanged(bool isVisible) { SetEnabled(isVisible); }

  engine::AssetPtr<HatSO> hat;
  engine::Ref<engine::Transform> objTransform;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> rendo;  ///< Shows the hat's mesh, unless it has one of its own.
  engine::Ref<VisibilityDetector> visibDetector;
  float hoverSpeed = 3;
  float HoverOffset = 0.5f;
  bool HasBeenCollected = false;  ///< From the touch on, before the card has closed.

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
