#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class CircleCollider;
class MeshRenderer;
class SpringJoint;
}  // namespace engine

class Bobo;
class ConstantTransformRotation;
class SFX_Object;

/// A point that a player in the air can grab with a foot and swing from. It is only enabled while it animates.
class Hook : public engine::Component {
 public:
  static void Describe(engine::Type<Hook>& type);

  /// How many players have it selected. The marker shows while any has.
  int isSelected() const { return _isSelected; }
  void SetSelected(int count);
  void HookAdd();
  void HookRemove();
  engine::SpringJoint* GetBestJoint(const Bobo* bobo) const;

  engine::Ref<engine::Transform> selfT;  ///< The centre of the swing.
  engine::Ref<engine::SpringJoint> FirstSpringJoint, SecondSpringJoint;
  engine::Ref<engine::CircleCollider> collido;
  engine::Ref<engine::MeshRenderer> meshRenderer_circle;  ///< The selection marker.
  engine::Ref<ConstantTransformRotation> ctr;             ///< Spins the marker.
  engine::AssetPtr<SFX_Object> SFX_CacthingHook;
  float boboRadius = 4.5f;  ///< The length that a swing settles to.
  float main_duration = 0.2f;
  int OnHook = 0;  ///< How many hang from it.

 protected:
  void OnStart() override;
  virtual void HookOnActivation() {}
  virtual void HookOnDeactivation() {}
  /// Runs each frame while `ShouldUpdate_Custom`.
  virtual void CustomUpdate() {}

  bool ShouldUpdate_Custom = false;

 private:
  void OnUpdate() override;
  void AnimateMarker();
  void ShowMarker(bool shown);

  int _isSelected = 0;
  bool ShouldUpdate_Main = false;
  float main_currentTime = 0;
};
