/*
 * Plays the harvester's scenes by setting animator triggers, and carries out what its clips ask
 * for in return. The Launch_ methods start a clip; the clip then calls the registered actions for
 * particles, sounds, camera shake and the choice of corn field. Choosing a field hands it to the
 * corn eater and starts the suction sound, until SetCornField_NONE ends both. A second,
 * independent component turns a propeller while it can be seen.
 */
#include "areas/mountain/MountainVillage_GiantRobot.h"

#include "areas/mountain/CornEater.h"
#include "characters/camera/BoboCamera.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "services/sound/LoopingAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

// The clips reach the methods through the names given to Action, so changing one of these strings
// means changing the clips as well.
void MountainVillage_GiantRobot::Describe(Type<MountainVillage_GiantRobot>& type) {
  using Self = MountainVillage_GiantRobot;
  type.Required("animator", &Self::animator)
      .Required("Wrapper", &Self::Wrapper)
      .Required("colliders", &Self::colliders)
      .Required("km", &Self::km)
      .Required("vd_landing", &Self::vd_landing)
      .Required("particles_mouth", &Self::particles_mouth)
      .Required("particles_LandingL", &Self::particles_LandingL)
      .Required("particles_LandingR", &Self::particles_LandingR)
      .Required("pos_landingSFX", &Self::pos_landingSFX)
      .Required("las_suckUpCorn", &Self::las_suckUpCorn)
      .Required("cornEater", &Self::cornEater)
      .Required("cornField_bottom", &Self::cornField_bottom)
      .Required("cornField_top", &Self::cornField_top)
      .Required("cornField_topRight", &Self::cornField_topRight)
      .Field("SFX_Landing", &Self::SFX_Landing)
      .Field("SFX_BigLanding", &Self::SFX_BigLanding)
      .Field("rumble_onStomp", &Self::rumble_onStomp)
      .Action("Set_Arrival", &Self::Set_Arrival)
      .Action("Set_Landing", &Self::Set_Landing)
      .Action("LaunchParticles", &Self::LaunchParticles)
      .Action("StopParticles", &Self::StopParticles)
      .Action("LaunchParticles_Landing", &Self::LaunchParticles_Landing)
      .Action("LaunchLandingSFX", &Self::LaunchLandingSFX)
      .Action("LaunchBigLandingSFX", &Self::LaunchBigLandingSFX)
      .Action("OnLanding", &Self::OnLanding)
      .Action("SetCornField_Bottom", &Self::SetCornField_Bottom)
      .Action("SetCornField_Top", &Self::SetCornField_Top)
      .Action("SetCornField_Right", &Self::SetCornField_Right)
      .Action("SetCornField_NONE", &Self::SetCornField_NONE);
}
ENGINE_COMPONENT(MountainVillage_GiantRobot);

void MountainVillage_GiantRobot::Show(const std::string& trigger) {
  // Switched on before the trigger is set, so the clip starts on an object that is already active.
  // Nothing in this class switches it off again.
  Wrapper->SetActive(true);
  animator->SetTrigger(trigger);
}

// Unlike the other launches it doesn't activate the wrapper, so one that goes through Show, such
// as Launch_Arrival, has to come first.
void MountainVillage_GiantRobot::Launch_Landing() { animator->SetTrigger("landing"); }

void MountainVillage_GiantRobot::Launch_BossWaiting() {
  Show("before_boss");
  // Launch_Kicked only goes through Show, so the colliders stay on during that clip too.
  colliders->SetActive(true);
}

void MountainVillage_GiantRobot::LaunchParticles() { particles_mouth->Play(); }

void MountainVillage_GiantRobot::StopParticles() { particles_mouth->Stop(); }

void MountainVillage_GiantRobot::LaunchParticles_Landing() {
  particles_LandingL->Play();
  particles_LandingR->Play();
}

void MountainVillage_GiantRobot::LaunchLandingSFX() {
  GameManager::SoundSystem->PlayW_SFX(SFX_Landing, pos_landingSFX->position2());
}

void MountainVillage_GiantRobot::LaunchBigLandingSFX() {
  GameManager::SoundSystem->PlayW_SFX(SFX_BigLanding, pos_landingSFX->position2());
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(rumble_onStomp, 0.65f);
}

void MountainVillage_GiantRobot::OnLanding() {
  // Only the shake depends on visibility; the landing sounds and the rumble have their own actions
  // and play regardless.
  if (vd_landing->isVisible) LevelSpecific::S->BoboCam->Shake(0.5f, 2);
}

// Can be called again for another field without SetCornField_NONE in between: the eater just draws
// from the new one, while cobs already picked finish their cycle.
void MountainVillage_GiantRobot::Eat(Ref<CornField> field) {
  cornEater->SetCornField(field);
  cornEater->Launch();
  las_suckUpCorn->Play();
}

void MountainVillage_GiantRobot::SetCornField_NONE() {
  cornEater->SetCornField(nullptr);
  cornEater->Stop();
  las_suckUpCorn->Stop();
}

void MountainVillage_GiantRobotHelix::Describe(Type<MountainVillage_GiantRobotHelix>& type) {
  using Self = MountainVillage_GiantRobotHelix;
  type.Required("helixTransform", &Self::helixTransform).Required("vd", &Self::vd).Field("speed", &Self::speed);
}
ENGINE_COMPONENT(MountainVillage_GiantRobotHelix);

void MountainVillage_GiantRobotHelix::OnStart() {
  // Read once and then kept here, so OnUpdate overwrites any rotation that something else gives
  // this transform.
  CurrentRotation = helixTransform->localEuler();
  vd->Event_OnVisibilityChange.Add(this, &MountainVillage_GiantRobotHelix::SetEnabled);
  // The event reports only changes, so the state at the start has to be applied by hand.
  SetEnabled(vd->isVisible);
}

void MountainVillage_GiantRobotHelix::OnUpdate() {
  // Wraps to keep the angle small: 350 + 20 gives 10. The step isn't scaled by time, so at the
  // default speed a turn takes 18 frames, which is 0.3 s at 60 frames a second.
  CurrentRotation.y = std::fmod(CurrentRotation.y + speed, 360.f);
  helixTransform->SetLocalEuler(CurrentRotation);
}
