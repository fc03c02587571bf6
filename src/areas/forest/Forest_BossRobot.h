#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/sound/SoundSystem.h"

namespace engine {
class Animator;
class CircleCollider;
class ParticleSystem;
}  // namespace engine
namespace Bobolulu::Rumble {
class RumbleInstance;
}

class AutoJuicer;
class BoboCamera;
class RumbleAsset;
class SFX_Object;

/// The forest's giant robot, which brings its saw down on one side of the stage or the other. The fight starts its
/// attacks; its clips call back for the sounds, sparks, shakes and rumble, and every attack clip ends with
/// `FinishAttack`.
class Forest_BossRobot : public engine::Component {
 public:
  static constexpr const char* attackTriggers[] = {"SAW_LEFT", "SAW_RIGHT", "SAWS_LEFT", "SAWS_RIGHT"};

  static void Describe(engine::Type<Forest_BossRobot>& type);

  void LaunchAttack_Left() { Attack("SAW_LEFT"); }
  void LaunchAttack_Right() { Attack("SAW_RIGHT"); }
  void LaunchAttack_LeftS() { Attack("SAWS_LEFT"); }
  void LaunchAttack_RightS() { Attack("SAWS_RIGHT"); }
  void LaunchHit();
  void Destroy();

  // Called by the clips.
  void LaunchClue_Left();
  void LaunchClue_Right();
  void Launch_SawDescend();
  void OnSawHitGround();
  void Rumble_SawOnGround();
  void LaunchParticles_Left();
  void LaunchParticles_Right();
  void StopParticles_Left();
  void StopParticles_Right();
  void Launch_SawLoop();
  void Stop_SawLoop();
  void LaunchRumble();
  void StopRumble();
  void LittleScreenshake();
  void FinishAttack() { isAttacking = false; }
  void StartFinalRumble();
  void Launch_MiniExplosion();
  void Launch_FinalExplosion();

  engine::Ref<engine::Animator> animator;
  bool isAttacking = false;
  engine::Ref<engine::CircleCollider> sawCollider;
  engine::Ref<BoboCamera> boboCam;
  engine::AssetPtr<RumbleAsset> Rumble_SawHitGround, Rumble_FinalExplosion, Rumble_BeforeExplosion, Rumble_RobotHit,
      rumble_saw;
  engine::AssetPtr<SFX_Object> SFX_MiniExplosion, SFX_FinalExplosion, SFX_SawHitGround, SFX_SawLoop, SFX_OnClue,
      SFX_SawDescend;
  engine::Ref<engine::ParticleSystem> Particles_Left, Particles_Right;
  engine::Ref<AutoJuicer> autoJuicer;
  engine::Ref<engine::Transform> transform_SFXPos, transform_sawPos, transform_clueLeft, transform_clueRight;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnDestroy() override;
  void Attack(const char* trigger);
  /// The scene's player camera, unless the robot names one.
  BoboCamera& camera() const;

  SoundSystem::Player SP_Saw;
  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> rumbleInstance_final, rumbleInst;
};
