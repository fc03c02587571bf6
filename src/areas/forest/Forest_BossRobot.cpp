/*
 * Turns the fight's orders into animator triggers, and offers the animation clips named actions
 * for sounds, particles, rumble, camera shakes and the end of an attack. The timing of the effects
 * therefore lies in the clips, not here. Attack raises isAttacking, and the fight waits until a
 * clip calls FinishAttack, which is why Validate searches the clips for that call. Looping sounds
 * and rumbles are kept in members so that a later action, or the robot's destruction, can stop
 * them.
 */
#include "areas/forest/Forest_BossRobot.h"

#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "services/input/RumbleInstance.h"
#include "services/util/AutoJuicer.h"

using namespace engine;

namespace {

// Compared letter for letter with the action text of the clip events, so it must keep in step with
// the type's name and with the action registered in Describe.
constexpr const char* finishAttack = "Forest_BossRobot.FinishAttack";

PlayerManager::PlayerClass& FirstPlayer() { return PlayerManager::S->GetPlayer(0); }

/// True when a clip of the state, or of the states that follow it, ends the attack.
bool EndsTheAttack(const Animator& animator, std::string state) {
  // States may follow each other in a circle, so the walk gives up after eight. It also ends at a
  // name that is not a state of this animator.
  for (int followed = 0; followed < 8 && animator.states.contains(state); ++followed) {
    const Animator::State& each = animator.states.at(state);
    const auto finishes = [](const Clip::Event& event) {
      const Node* action = event.binding.Find("action");
      return action && action->text == finishAttack;
    };
    // A state may have no clip; the walk then simply goes on to the next one.
    if (each.clip && std::ranges::any_of(each.clip->events, finishes)) return true;
    state = each.next;
  }
  return false;
}

}  // namespace

// The names given to Action are what clip events call, as in Forest_BossRobot.FinishAttack.
// Renaming one here breaks the clips that use the old name.
void Forest_BossRobot::Describe(Type<Forest_BossRobot>& type) {
  using Self = Forest_BossRobot;
  type.Required("animator", &Self::animator)
      .Required("sawCollider", &Self::sawCollider)
      .Field("boboCam", &Self::boboCam)
      .Field("Rumble_SawHitGround", &Self::Rumble_SawHitGround)
      .Field("Rumble_FinalExplosion", &Self::Rumble_FinalExplosion)
      .Field("Rumble_BeforeExplosion", &Self::Rumble_BeforeExplosion)
      .Field("Rumble_RobotHit", &Self::Rumble_RobotHit)
      .Field("rumble_saw", &Self::rumble_saw)
      .Field("SFX_MiniExplosion", &Self::SFX_MiniExplosion)
      .Field("SFX_FinalExplosion", &Self::SFX_FinalExplosion)
      .Field("SFX_SawHitGround", &Self::SFX_SawHitGround)
      .Field("SFX_SawLoop", &Self::SFX_SawLoop)
      .Field("SFX_OnClue", &Self::SFX_OnClue)
      .Field("SFX_SawDescend", &Self::SFX_SawDescend)
      .Required("Particles_Left", &Self::Particles_Left)
      .Required("Particles_Right", &Self::Particles_Right)
      .Required("autoJuicer", &Self::autoJuicer)
      .Required("transform_SFXPos", &Self::transform_SFXPos)
      .Required("transform_sawPos", &Self::transform_sawPos)
      .Required("transform_clueLeft", &Self::transform_clueLeft)
      .Required("transform_clueRight", &Self::transform_clueRight)
      .Action("LaunchClue_Left", &Self::LaunchClue_Left)
      .Action("LaunchClue_Right", &Self::LaunchClue_Right)
      .Action("Launch_SawDescend", &Self::Launch_SawDescend)
      .Action("OnSawHitGround", &Self::OnSawHitGround)
      .Action("LaunchParticles_Left", &Self::LaunchParticles_Left)
      .Action("LaunchParticles_Right", &Self::LaunchParticles_Right)
      .Action("StopParticles_Left", &Self::StopParticles_Left)
      .Action("StopParticles_Right", &Self::StopParticles_Right)
      .Action("LaunchRumble", &Self::LaunchRumble)
      .Action("StopRumble", &Self::StopRumble)
      .Action("LittleScreenshake", &Self::LittleScreenshake)
      .Action("FinishAttack", &Self::FinishAttack)
      .Action("StartFinalRumble", &Self::StartFinalRumble)
      .Action("Launch_MiniExplosion", &Self::Launch_MiniExplosion)
      .Action("Launch_FinalExplosion", &Self::Launch_FinalExplosion);
}
ENGINE_COMPONENT(Forest_BossRobot);

void Forest_BossRobot::Validate(Problems& problems) const {
  if (!animator) return;
  // An attack that never says it is over keeps the fight waiting for ever.
  for (const char* trigger : attackTriggers) {
    // Only the first transition on a trigger is looked at, and the walk starts from the state it
    // leads to.
    const auto taken = std::ranges::find(animator->transitions, trigger, &Animator::Transition::trigger);
    if (taken == animator->transitions.end()) {
      problems.Add("the robot's animator has no transition on '{}'", trigger);
    } else if (!EndsTheAttack(*animator, taken->to)) {
      problems.Add("the robot's attack '{}' never calls FinishAttack", taken->to);
    }
  }
  // For these two a transition is enough: the fight waits a set time after a hit or the
  // destruction, not for FinishAttack.
  for (const char* trigger : {"HIT", "DESTROY"}) {
    if (std::ranges::count(animator->transitions, trigger, &Animator::Transition::trigger) == 0)
      problems.Add("the robot's animator has no transition on '{}'", trigger);
  }
}

// Leaving mid-attack would otherwise keep the controller shaking and the saw's loop taken.
void Forest_BossRobot::OnDestroy() {
  Stop_SawLoop();
  StopRumble();
  // Null unless the final rumble was started, which happens only in the destruction of the robot.
  if (rumbleInstance_final) rumbleInstance_final->Stop();
}

// boboCam is optional; without it the level's own camera is shaken.
BoboCamera& Forest_BossRobot::camera() const { return boboCam ? *boboCam : *LevelSpecific::S->BoboCam; }

// The flag is raised here rather than by the clip, because the fight starts polling it as soon as
// this returns. Were it still false then, the attack would count as over before the animator had
// moved.
void Forest_BossRobot::Attack(const char* trigger) {
  isAttacking = true;
  animator->SetTrigger(trigger);
}

// Leaves isAttacking alone: a hit comes between rounds, when no attack is running, and nothing
// waits for its animation.
void Forest_BossRobot::LaunchHit() {
  FirstPlayer().Vibrate_OneShot(Rumble_RobotHit, 0.1f);
  animator->SetTrigger("HIT");
  autoJuicer->Launch_Wiggle(Vec3(0.1f), 1, 0.5f, AutoJuicer::EasingTypes::LINEAR);
}

// Only starts the animation. The object stays, since the clips still have to call the rumble and
// the explosions.
void Forest_BossRobot::Destroy() { animator->SetTrigger("DESTROY"); }

void Forest_BossRobot::LaunchClue_Left() {
  GameManager::SoundSystem->PlayW_SFX(SFX_OnClue, transform_clueLeft->position2());
}

void Forest_BossRobot::LaunchClue_Right() {
  GameManager::SoundSystem->PlayW_SFX(SFX_OnClue, transform_clueRight->position2());
}

void Forest_BossRobot::Launch_SawDescend() { GameManager::SoundSystem->PlayW_SFX(SFX_SawDescend, transform_sawPos); }

// Meant for the frame in which the saw lands. The sound is optional and comes from the centre of
// the saw's collider, wherever the animation has brought it.
void Forest_BossRobot::OnSawHitGround() {
  Rumble_SawOnGround();
  camera().Shake(0.2f, 2);
  if (SFX_SawHitGround) GameManager::SoundSystem->PlayW_SFX(SFX_SawHitGround, sawCollider->bounds().center());
}

void Forest_BossRobot::Rumble_SawOnGround() { FirstPlayer().Vibrate_OneShot(Rumble_SawHitGround, 0.1f); }

// Both sides share the one saw loop, so starting either side restarts it and stopping either side
// ends it, even if the other's particles still play.
void Forest_BossRobot::LaunchParticles_Left() {
  Particles_Left->Play();
  Launch_SawLoop();
}

void Forest_BossRobot::LaunchParticles_Right() {
  Particles_Right->Play();
  Launch_SawLoop();
}

void Forest_BossRobot::StopParticles_Left() {
  Particles_Left->Stop();
  Stop_SawLoop();
}

void Forest_BossRobot::StopParticles_Right() {
  Particles_Right->Stop();
  Stop_SawLoop();
}

void Forest_BossRobot::Launch_SawLoop() {
  // Ends a loop that is still running; its handle is about to be overwritten, and after that
  // nothing here could stop it.
  Stop_SawLoop();
  SP_Saw = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_SawLoop, transform_sawPos);
}

// Clearing the handle makes a second call do nothing, so the particle actions and OnDestroy can
// call this in any order.
void Forest_BossRobot::Stop_SawLoop() {
  if (SP_Saw) SP_Saw->Stop();
  SP_Saw = nullptr;
}

// The handle is kept so that StopRumble, called by a clip or by OnDestroy, can end the loop.
void Forest_BossRobot::LaunchRumble() { rumbleInst = FirstPlayer().Vibrate_Loop(rumble_saw); }

void Forest_BossRobot::StopRumble() {
  if (rumbleInst) rumbleInst->Stop();
  rumbleInst = nullptr;
}

void Forest_BossRobot::LittleScreenshake() { camera().Shake(0.2f, 5); }

// Loops until Launch_FinalExplosion stops it, or OnDestroy if the scene is left before that.
void Forest_BossRobot::StartFinalRumble() { rumbleInstance_final = FirstPlayer().Vibrate_Loop(Rumble_BeforeExplosion); }

void Forest_BossRobot::Launch_MiniExplosion() {
  GameManager::SoundSystem->PlayW_SFX(SFX_MiniExplosion, transform_SFXPos->position2());
  camera().Shake(0.2f, 1.75f);
}

void Forest_BossRobot::Launch_FinalExplosion() {
  GameManager::SoundSystem->PlayW_SFX(SFX_FinalExplosion, transform_SFXPos->position2());
  // The build-up loop ends before the single strong rumble starts, so the two do not overlap. The
  // test covers a clip that never started the loop.
  if (rumbleInstance_final) rumbleInstance_final->Stop();
  FirstPlayer().Vibrate_OneShot(Rumble_FinalExplosion, 0.8f);
  camera().Shake(0.6f, 2.5f);
}
