/*
 * Sets the body up and runs its frame. PlayerInput installs an update that copies one player's
 * axes and buttons into the input fields, which the movement, hook and force code then reads. Real
 * input also stamps timeOfLastInput; the dozing code compares that stamp with a delay to decide
 * when to close the eyes, and a scripted behaviour wakes the body as it takes over. The material,
 * sound and rumble helpers at the end serve the kick, hook and death code as well.
 */
#include "characters/Bobo.h"

#include "characters/LegSystem.h"
#include "characters/face/Expression.h"
#include "characters/face/Eyes.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/HookDetector.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "core/Tiers.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "progress/dialogue/DialogueManager.h"
#include "services/input/InputWorld.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

bool IsPlayOnHold() {
  return GameManager::isPausing || GameManager::OpenedMenu > 0 ||
         (TransitionModule::S && TransitionModule::S->isPlaying);
}

// Does nothing for a character without a face, or whose face has no eyes.
void AllowBlinking(const NPC& npc, bool allow) {
  if (npc.Face() && npc.Face()->eyes) npc.Face()->eyes->CanBlink = allow;
}

}  // namespace

void Bobo::TimedRumble::Describe(Type<TimedRumble>& type) {
  type.Field("asset", &TimedRumble::asset).Field("duration", &TimedRumble::duration);
}

// The parts marked Required are used without a null check, for instance when dozing, hooking and
// dying.
void Bobo::Describe(Type<Bobo>& type) {
  type.Base<TwoLeggedNPC>()
      .Order(Tier::Players)
      .Field("PlayerID", &Bobo::PlayerID)
      .Field("Acceleration", &Bobo::Acceleration)
      .Field("FallDrag", &Bobo::FallDrag)
      .Field("RollSpeedMultiplier", &Bobo::RollSpeedMultiplier)
      .Field("externalSpeedMultiplier", &Bobo::externalSpeedMultiplier)
      .Field("ForceRoll", &Bobo::ForceRoll)
      .Field("canSwitchRoll", &Bobo::canSwitchRoll)
      .Field("visualSleep_delay", &Bobo::visualSleep_delay)
      .Field("Kill_TravelDuration", &Bobo::Kill_TravelDuration)
      .Field("Kill_PauseDuration", &Bobo::Kill_PauseDuration)
      .Required("hookDetector", &Bobo::hookDetector)
      .Required("particles_visualSleep", &Bobo::particles_visualSleep)
      .Required("KillParticles", &Bobo::KillParticles)
      .Required("KillMaterial", &Bobo::KillMaterial)
      .Field("SFX_Kicked", &Bobo::SFX_Kicked)
      .Field("SFX_GetHooked", &Bobo::SFX_GetHooked)
      .Field("SFX_RollOn", &Bobo::SFX_RollOn)
      .Field("SFX_RollOff", &Bobo::SFX_RollOff)
      .Field("SFX_Rolling", &Bobo::SFX_Rolling)
      .Field("SFX_OutOfWater", &Bobo::SFX_OutOfWater)
      .Field("SFX_Kill_Part1", &Bobo::SFX_Kill_Part1)
      .Field("SFX_Kill_Part2", &Bobo::SFX_Kill_Part2)
      .Field("allowVibrations", &Bobo::allowVibrations)
      .Field("Rumble_Kicked", &Bobo::Rumble_Kicked)
      .Field("Rumble_Land", &Bobo::Rumble_Land)
      .Field("Rumble_Jump", &Bobo::Rumble_Jump)
      .Field("Rumble_Kick", &Bobo::Rumble_Kick)
      .Field("Rumble_Death", &Bobo::Rumble_Death)
      .Field("Rumble_OnHooked", &Bobo::Rumble_OnHooked)
      .Field("Rumble_OnRoll", &Bobo::Rumble_OnRoll)
      .Field("Event_OnDab", &Bobo::Event_OnDab)
      .Action("PlayerInput", &Bobo::PlayerInput);
}
ENGINE_COMPONENT(Bobo);

void Bobo::StartUp() {
  SetDefaultProperties();
  WearMaterial(custom_bodyMaterial);
  TwoLeggedNPC::StartUp();
  // Both need a sign before the first input arrives: obstacle rays are multiplied by
  // velocityDirection and the kick ray by lastAxisHorizontal.
  velocityDirection = lastAxisHorizontal = ToSign(startOrientation);
  if (currentMovementState == movementEnum::Walk) ProbeGround(rayWalk, walkLayer);
  legSystem->Detach();
  if (!isRolling) SettleOnFirstGround();
}

void Bobo::OnUpdate() {
  Shader::globals().SetVector("_BoboPosition", Vec4(bodyRb->transform().position(), 0));
  // Back to 1 before the behaviour and movement run, so a change to it lasts one frame unless it
  // is made again. externalSpeedMultiplier is the one that stays.
  speedMultiplier = 1;
  RunBehaviourAndMovement();
  UpdateFacing();
}

void Bobo::ResetInputs() {
  TwoLeggedNPC::ResetInputs();
  // Clearing the inputs must not release a forced roll.
  buttonRoll = ForceRoll;
}

void Bobo::PlayerInput() {
  // A talk that began while something else held him gives him back, when it ends, what he was doing then. Whatever
  // lets go of him meanwhile would free him in the middle of it, and leave him to that old hold for good afterwards.
  if (DialogueManager::S && DialogueManager::S->HandBackAtTheEnd(*this)) return;
  forceOrientation = direction::none;
  behaviourState = behaviourEnum::PlayerInput;
  BehaviorUpdate = [this] { PlayerInputUpdate(); };
  LastBehaviorAction = [this] { PlayerInput(); };
  // Time spent under another behaviour does not count as idling. Without this stamp he could doze
  // off on the first frame after control returns.
  timeOfLastInput = Time::now();
}

void Bobo::PlayerInputUpdate() {
  // On hold the dozing check is skipped along with the input, so he neither falls asleep nor wakes
  // from here.
  if (IsPlayOnHold()) return;
  const auto& player = GameManager::players(PlayerID);
  axisHorizontal = player.GetAxis(InputWorld::Horizontal);
  axisVertical = player.GetAxis(InputWorld::Vertical);
  buttonDialogue = player.GetButtonDown(InputWorld::Dialogue);
  buttonJump = player.GetButtonDown(InputWorld::Jump);
  buttonAction = player.GetButtonDown(InputWorld::Action);
  // Roll is read as held, while the buttons above count only on the frame of the press. ForceRoll
  // wins over canSwitchRoll; with both false the button reads as released, whatever the player
  // does.
  buttonRoll = ForceRoll || (canSwitchRoll && player.GetButton(InputWorld::Roll));
  // A forced roll keeps buttonRoll true, and so counts as input and holds off dozing.
  if (axisHorizontal != 0 || axisVertical != 0 || buttonDialogue || buttonJump || buttonAction || buttonRoll) {
    timeOfLastInput = Time::now();
  }
  VisualSleep_Update();
}

// Asks the player directly because buttonAction is true only on the press, and a hook must be
// held. A scripted body on a hook therefore still depends on its player's button.
bool Bobo::IsActionHeld() const { return GameManager::players(PlayerID).GetButton(InputWorld::Action); }

// Waking is checked on every call, falling asleep once a second. With a delay of 60 and the last
// input at 10, he is bored from 70 and asleep by about 71. Having something to look at keeps him
// awake, or wakes him.
void Bobo::VisualSleep_Update() {
  const bool bored =
      Time::now() - timeOfLastInput >= visualSleep_delay && !GetIntenseLookTarget() && !GetPassiveLookTarget();
  if (visualSleep_isSleeping) {
    if (!bored) VisualSleep_WakeUp();
  } else if (Time::now() >= visualSleep_nextTick) {
    visualSleep_nextTick = Time::now() + 1;
    if (bored) VisualSleep_Sleep();
  }
}

// The flag set here also lowers the body, since ApplyHoverSpring subtracts dozeDepth while it is
// true. Blinking stays off until VisualSleep_WakeUp.
void Bobo::VisualSleep_Sleep() {
  visualSleep_isSleeping = true;
  Act(expressionEnum::closed);
  AllowBlinking(*this, false);
  particles_visualSleep->Play();
}

void Bobo::VisualSleep_WakeUp(bool) {
  // StartBehaviour, Ragdoll and Die call this without asking whether he sleeps, so a body that is
  // awake must pass through unchanged.
  if (!std::exchange(visualSleep_isSleeping, false)) return;
  // Starts the full delay again; a body woken by a script would otherwise still count as bored.
  timeOfLastInput = Time::now();
  AllowBlinking(*this, true);
  Wiggle({0.2f, 0.2f}, 1, 0.5f);
  particles_visualSleep->Stop();
  // An expression that replaced the closed eyes during the doze is left alone.
  if (CurrentExpression() != expressionEnum::closed) return;
  Act(expressionEnum::none);
  Act(expressionEnum::surprised, 0.5f);
}

// Writes to the body's own material even while KillMaterial is worn.
void Bobo::Fading_SetLerp(float value) { custom_bodyMaterial->SetFloat("_FadingTime", value); }

// Body and legs must change together. Die puts KillMaterial on through here, and RestoreBody takes
// it off.
void Bobo::WearMaterial(const AssetPtr<Material>& material) {
  bodyRenderer->material = material;
  legSystem->SetMaterial(material);
}

void Bobo::PlaySound(const AssetPtr<SFX_Object>& sound, float volume) const {
  if (sound) GameManager::SoundSystem->PlayW_SFX(sound, volume);
}

void Bobo::PlayRumble(const TimedRumble& rumble) const {
  if (allowVibrations && rumble.asset)
    PlayerManager::S->GetPlayer(PlayerID).Vibrate_OneShot(rumble.asset, rumble.duration);
}
