/*
 * These are separate village props that share no state; each waits for a trigger, a signal or a
 * call from outside. Short reactions happen at once, while longer ones run as sequences over
 * several frames. The telescope and the television switch their action module off during use, so
 * they cannot be started again halfway, and switch it on again when they give control back to the
 * player.
 */
#include "areas/mountain/MountainVillage_Props.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/MainStory_Manager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Yields.h"
#include "world/breakables/DestroyableWall.h"
#include "world/platforms/SpecialPlatform.h"

using namespace engine;

void MountainVillage_BeastPlush::Describe(Type<MountainVillage_BeastPlush>& type) {
  using Self = MountainVillage_BeastPlush;
  type.Required("ToSwing", &Self::ToSwing)
      .Field("maxAngle", &Self::maxAngle)
      .Field("duration", &Self::duration)
      .Field("SwingSpeed", &Self::SwingSpeed)
      .Action("Swing", &Self::Swing);
}
ENGINE_COMPONENT(MountainVillage_BeastPlush);

void MountainVillage_BeastPlush::OnTriggerEnter(Collider& other) {
  // A plush to the right of the player swings with 1; one to the left, or at exactly the same x,
  // swings with -1.
  if (const Bobo* player = TouchingPlayer(other)) Swing(ToSwing->position().x > player->bodyRb->position().x ? 1 : -1);
}

void MountainVillage_BeastPlush::Swing(int direction) {
  // One swing must end before the next starts, otherwise two sequences would write the same angle.
  if (swing_.running()) return;
  swing_ = StartSequence(Over(duration, [this, direction](float t) {
    // The factor (1 - t) fades the swing to rest at angle 0. With the defaults, the sine's
    // argument grows to 25 radians, about four full swings; at t = 0.1 the angle is 0.9 * sin(2.5)
    // * 30, about 16. A direction of -1 mirrors the motion, because sine is odd.
    ToSwing->SetLocalAngle((1 - t) * std::sin(SwingSpeed * t * duration * direction) * maxAngle);
  }));
}

void MountainVillage_GiantPlant_Platform::Describe(Type<MountainVillage_GiantPlant_Platform>& type) {
  using Self = MountainVillage_GiantPlant_Platform;
  type.Required("sp", &Self::sp).Required("rb", &Self::rb).Field("targetAngle", &Self::targetAngle);
}
ENGINE_COMPONENT(MountainVillage_GiantPlant_Platform);

void MountainVillage_GiantPlant_Platform::OnStart() {
  sp->ActivationEvent.Add(this, &MountainVillage_GiantPlant_Platform::Step_On);
  sp->DeactivationEvent.Add(this, &MountainVillage_GiantPlant_Platform::Step_Off);
  // The enabled flag means that a tilt is in progress. The leaf starts at rest, and TiltTo turns
  // the stepping on when it is needed.
  SetEnabled(false);
}

void MountainVillage_GiantPlant_Platform::TiltTo(float angle) {
  // Only the target changes, so a player who steps off halfway sends the leaf back from its
  // present angle without a jump.
  currentTarget = angle;
  SetEnabled(true);
}

void MountainVillage_GiantPlant_Platform::OnPhysicsStep() {
  // Covers a fraction of the remaining angle each step, so the leaf slows as it arrives. With a
  // step of 0.02 that is a tenth: from 0 towards -20 it goes to -2, then to -3.8.
  currentRotation = LerpAngle(currentRotation, currentTarget, Time::step() * 5);
  // Easing by fractions only creeps closer to the target, so the last 0.05 is snapped and the
  // stepping ends.
  if (std::abs(currentRotation - currentTarget) <= 0.05f) {
    currentRotation = currentTarget;
    SetEnabled(false);
  }
  // Also runs in the step that disables the component, so the body receives the exact final angle.
  rb->SetAngle(currentRotation);
}

void MountainVillage_MetroEntrance::Describe(Type<MountainVillage_MetroEntrance>& type) {
  using Self = MountainVillage_MetroEntrance;
  type.Required("destroyableWall", &Self::destroyableWall)
      .Required("meshRenderer", &Self::meshRenderer)
      .Required("collido", &Self::collido)
      .Required("trigger", &Self::trigger);
}
ENGINE_COMPONENT(MountainVillage_MetroEntrance);

void MountainVillage_MetroEntrance::OnStart() {
  constexpr int metroIsOpen = 30;
  const bool wallIsBroken = DataManager::GetPuzzle(destroyableWall->PuzzleID);
  // No physics step has run yet, so ask for the distance rather than for a contact.
  const bool playerIsHere = trigger->DistanceTo(*LevelSpecific::S->Bobo->bodyCollider).distance <= 0;
  // Before segment 30 the entrance is covered whatever else holds. From 30 on, a broken wall or a
  // player already inside the trigger is enough to leave it as the scene has it.
  if (MainStory_Manager::S->CurrentSegment() < metroIsOpen || !(wallIsBroken || playerIsHere)) SetCovered(true);
}

void MountainVillage_MetroEntrance::OnTriggerEnter(Collider& other) {
  // The renderer's enabled state doubles as the record of being covered, so an open entrance
  // ignores the trigger.
  if (!meshRenderer->enabled() || !LevelSpecific::S->IsBobo(&other)) return;
  SetCovered(false);
  trigger->SetEnabled(false);
  // Uncovering happens once per load; with the trigger off and this component gone, nothing here
  // can cover the entrance again. It comes last because no member may be used afterwards.
  DestroyComponent();
}

void MountainVillage_MetroEntrance::SetCovered(bool covered) {
  collido->SetEnabled(covered);
  meshRenderer->SetEnabled(covered);
}

void MountainVillage_Telescope::Describe(Type<MountainVillage_Telescope>& type) {
  using Self = MountainVillage_Telescope;
  type.Required("am", &Self::am)
      .Required("pos_BoboPos", &Self::pos_BoboPos)
      .Required("Event_OnLooking", &Self::Event_OnLooking)
      .Action("Release", &Self::Release);
}
ENGINE_COMPONENT(MountainVillage_Telescope);

void MountainVillage_Telescope::OnStart() { am->Event_Activation.Add(this, &MountainVillage_Telescope::Launch); }

void MountainVillage_Telescope::Launch(NPC* npc, int) {
  if (npc == LevelSpecific::S->Bobo.get()) StartSequence(_Look(npc));
}

// Ends once the signal is raised, with the action still disabled and the eyes still closed.
// Release undoes both, so whatever listens to the signal has to lead there.
Sequence MountainVillage_Telescope::_Look(Ref<NPC> viewer) {
  am->Disable();
  viewer->WalkTo(pos_BoboPos, direction::right);
  co_await WaitUntil([viewer] { return viewer->onTarget; });
  viewer->Act(expressionEnum::closed);
  Event_OnLooking.Raise();
}

void MountainVillage_Telescope::Release() {
  LevelSpecific::S->Bobo->Act(expressionEnum::none);
  LevelSpecific::S->Bobo->PlayerInput();
  am->Enable();
}

void MountainVillage_Television::TelevisionFrame::Describe(Type<TelevisionFrame>& type) {
  type.Required("frameMat", &TelevisionFrame::frameMat).Required("dialSegment", &TelevisionFrame::dialSegment);
}

void MountainVillage_Television::Describe(Type<MountainVillage_Television>& type) {
  using Self = MountainVillage_Television;
  type.Required("am", &Self::am)
      .Required("dm", &Self::dm)
      .Required("camBounds", &Self::camBounds)
      .Required("meshRenderer", &Self::meshRenderer)
      .Required("BlackMat", &Self::BlackMat)
      .Required("frames", &Self::frames)
      .Required("posLeft", &Self::posLeft)
      .Required("posRight", &Self::posRight);
}
ENGINE_COMPONENT(MountainVillage_Television);

void MountainVillage_Television::Validate(Problems& problems) const {
  // The segments sit inside the frames, so each one is checked here on behalf of this object.
  for (const TelevisionFrame& frame : frames) frame.dialSegment.Validate(object(), problems);
}

void MountainVillage_Television::OnStart() { am->Event_Activation.Add(this, &MountainVillage_Television::Play); }

Sequence MountainVillage_Television::_Play(Ref<NPC> viewer) {
  am->Disable();
  viewer->LookIntenselyAt(&am->transform());
  camBounds->ForceRegister();
  // The viewer stops on the side they came from and faces the set: at x = 3 with the centre at 5,
  // they go to posLeft and look right.
  const bool fromLeft = viewer->bodyRb->position().x < am->GetCollider()->bounds().center().x;
  viewer->WalkTo(fromLeft ? posLeft : posRight, fromLeft ? direction::right : direction::left);
  co_await WaitUntil([viewer] { return viewer->onTarget; });

  for (const TelevisionFrame& frame : frames) {
    // The picture changes before the wait, so it is seen for a moment before its line begins.
    meshRenderer->material = frame.frameMat;
    co_await Yields::WaitForASemiSec;
    DialogueManager::S->LaunchDialogue(frame.dialSegment, dm.get(), viewer.get(), DialMove::None);
    // Holds the picture until the line is over; without this wait the loop would launch the next
    // line on top of it.
    co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
  }

  // From here on the steps undo the setup: the forced camera bounds, the fixed gaze and the
  // player's lost control. The action comes back last, when a new showing can start cleanly.
  meshRenderer->material = BlackMat;
  camBounds->ForceUnregister();
  viewer->LookStopIntense();
  viewer->PlayerInput();
  am->Enable();
}

void MountainVillage_PostGame_GiantRepairRobot::Describe(Type<MountainVillage_PostGame_GiantRepairRobot>& type) {
  using Self = MountainVillage_PostGame_GiantRepairRobot;
  type.Required("SFX_Hammer", &Self::SFX_Hammer)
      .Required("transform_hammer", &Self::transform_hammer)
      .Action("LaunchHammer", &Self::LaunchHammer);
}
ENGINE_COMPONENT(MountainVillage_PostGame_GiantRepairRobot);

void MountainVillage_PostGame_GiantRepairRobot::LaunchHammer() {
  // Reads the hammer's position at the moment of the call, so the sound comes from wherever the
  // hammer is then.
  GameManager::SoundSystem->PlayW_SFX(SFX_Hammer, transform_hammer->position2());
}
