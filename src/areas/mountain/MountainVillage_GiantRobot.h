#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Animator;
class ParticleSystem;
}  // namespace engine

class CornEater;
class CornField;
class KickModule;
class LoopingAudioSource;
class RumbleAsset;
class SFX_Object;
class VisibilityDetector;

/// The harvester that lands in the village and eats its corn. The story launches its clips, and they call back.
class MountainVillage_GiantRobot : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_GiantRobot>& type);

  void Launch_Arrival() { Show("arrival"); }
  void Launch_Landing();
  void Launch_Wander() { Show("wander"); }
  /// From now on it can be kicked.
  void Launch_BossWaiting();
  void Launch_Kicked() { Show("kicked"); }

  // For its clips.
  void Set_Arrival() { intro_hasArrived = true; }
  void Set_Landing() { intro_hasLanded = true; }
  void LaunchParticles();
  void StopParticles();
  void LaunchParticles_Landing();
  void LaunchLandingSFX();
  void LaunchBigLandingSFX();
  /// Shakes the camera, if the landing can be seen.
  void OnLanding();
  void SetCornField_Bottom() { Eat(cornField_bottom); }
  void SetCornField_Top() { Eat(cornField_top); }
  void SetCornField_Right() { Eat(cornField_topRight); }
  void SetCornField_NONE();

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> Wrapper;  ///< Hidden until it is launched.
  engine::Ref<engine::Object> colliders;
  engine::Ref<KickModule> km;
  engine::Ref<VisibilityDetector> vd_landing;
  engine::Ref<engine::ParticleSystem> particles_mouth, particles_LandingL, particles_LandingR;
  engine::AssetPtr<SFX_Object> SFX_Landing, SFX_BigLanding;
  engine::Ref<engine::Transform> pos_landingSFX;
  engine::AssetPtr<RumbleAsset> rumble_onStomp;
  engine::Ref<LoopingAudioSource> las_suckUpCorn;
  engine::Ref<CornEater> cornEater;
  engine::Ref<CornField> cornField_bottom, cornField_top, cornField_topRight;

  bool intro_hasArrived = false;
  bool intro_hasLanded = false;

 private:
  void Show(const std::string& trigger);
  void Eat(engine::Ref<CornField> field);
};

/// Spins a propeller while it can be seen.
class MountainVillage_GiantRobotHelix : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_GiantRobotHelix>& type);

  engine::Ref<engine::Transform> helixTransform;
  engine::Ref<VisibilityDetector> vd;
  float speed = 20;  ///< Degrees a frame.

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Vec3 CurrentRotation{0};
};
