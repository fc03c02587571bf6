/*
 * Takes a body from one door to its linked door while the screen is covered. Enter either shows
 * the locked dialogue or starts _Open, which walks the body up, puts it inside the hole, closes
 * the screen, teleports it, sets up the camera and house, and opens the screen again. The fading
 * door replaces _Open with its own order of the same helpers and can also start a scene change.
 * The action module is disabled in _WalkUp and enabled again at the end of a trip between doors.
 */
#include "world/doors/Door.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/interaction/ActionDetector.h"
#include "characters/interaction/ActionModule.h"
#include "core/CommonRessources.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionFX.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/util/Ease.h"
#include "services/util/Layers.h"
#include "world/House.h"

using namespace engine;

namespace {

// A player with a camera of their own gets that one; other bodies, and players without one, use
// the level's.
BoboCamera& CameraOf(const NPC& npc) {
  const auto* player = dynamic_cast<const Bobo*>(&npc);
  return player && player->PersonnalCamera ? *player->PersonnalCamera : *LevelSpecific::S->BoboCam;
}

// Without bounds the camera jumps to where the body is now, so call this after the teleport.
void CutTo(const NPC& npc, Ref<CamBounds> bounds) {
  if (bounds) {
    CameraOf(npc).InstantBounds(bounds.get());
  } else {
    CameraOf(npc).InstantMove(npc.bodyRb->position());
  }
}

}  // namespace

void Door::Describe(Type<Door>& type) {
  type.Required("actionModule", &Door::actionModule)
      .Field("dialogueModule", &Door::dialogueModule)
      .Required("doorTransform", &Door::doorTransform)
      .Required("doorRenderer", &Door::doorRenderer)
      .Required("doorHoleTransform", &Door::doorHoleTransform)
      .Required("doorHoleRenderer", &Door::doorHoleRenderer)
      .Field("DoorType", &Door::DoorType)
      .Field("LinkedDoor", &Door::LinkedDoor)
      .Field("ToHouse", &Door::ToHouse)
      .Field("NextScene", &Door::NextScene)
      .Field("TransitionEnter", &Door::TransitionEnter)
      .Field("TransitionExit", &Door::TransitionExit)
      .Field("ShouldUseWorldLimits", &Door::ShouldUseWorldLimits)
      .Field("InstantCamBounds", &Door::InstantCamBounds)
      .Field("OnEnter", &Door::OnEnter)
      .Field("isLocked", &Door::isLocked)
      .Field("ShouldTalkWhenLocked", &Door::ShouldTalkWhenLocked)
      .Field("ObjectNeeded", &Door::ObjectNeeded)
      .Field("Locked_UseDefaultDial", &Door::Locked_UseDefaultDial)
      .Field("CustomLockedDialogue", &Door::CustomLockedDialogue)
      .Action("Unlock", &Door::Unlock);
}
ENGINE_COMPONENT(Door);

// The custom dialogue is checked just when it would be used, so a door on the default text may
// leave it empty.
void Door::Validate(Problems& problems) const {
  if (!Locked_UseDefaultDial) CustomLockedDialogue.Validate(object(), problems);
}

void Door::OnStart() { actionModule->Event_Activation.Add(this, &Door::Enter); }

void Door::Enter(NPC* npc, int) {
  if (isLocked) {
    LaunchLockedDialogue(npc);
  } else {
    StartSequence(_Open(npc));
  }
}

void Door::LaunchLockedDialogue(NPC* npc) {
  if (!ShouldTalkWhenLocked) return;
  const dialogueSegment& segment = Locked_UseDefaultDial ? GameManager::Common->DoorLockedDial : CustomLockedDialogue;
  DialogueManager::S->LaunchDialogue(segment, &*dialogueModule, npc, DialMove::NoneAndNoDirection);
}

// Both arguments replace what was there: locking again without a key clears the earlier one, and
// without a dialogue returns to the default text.
void Door::Lock(std::optional<dialogueSegment> dialSegment, AssetPtr<Inventory_Object> Key) {
  ObjectNeeded = std::move(Key);
  isLocked = true;
  SetLockedDial(std::move(dialSegment));
}

void Door::SetLockedDial(std::optional<dialogueSegment> dialSegment) {
  Locked_UseDefaultDial = !dialSegment;
  if (dialSegment) CustomLockedDialogue = std::move(*dialSegment);
}

Sequence Door::_Open(Ref<NPC> npc) {
  // Checked before anything is changed, so a door without a link leaves the body and the action
  // module as they were.
  if (!HasLinkedDoor()) co_return;
  // Both layers are read before either is written, so the restore is right even if body and
  // collider are on the same object. They return after the teleport, so the whole walk happens on
  // the temporary layer.
  const int bodyLayer = npc->bodyRb->object().layer();
  const int colliderLayer = npc->bodyCollider->object().layer();
  npc->bodyRb->object().SetLayer(Layers::Integer::OnlyIgnoreRaycast);
  npc->bodyCollider->object().SetLayer(Layers::Integer::OnlyIgnoreRaycast);
  npc->goingThroughDoor = true;
  co_await _WalkUp(npc);

  co_await _SwingLeaf(1, 0);
  // The body goes into the hole before the leaf swings back, so the leaf closes in front of it.
  // The old depth is kept for the arrival.
  const float depth = StepInside(*npc, 0.2f);
  CloseScreen();
  npc->goingThroughDoor = false;
  co_await _SwingLeaf(0, 1);
  // The teleport must wait for the closed screen, or the jump would be seen.
  co_await TransitionModule::WaitUntilOver();

  if (npc->actionDetector) npc->actionDetector->Reset();
  CarryToLinkedDoor(*npc);
  npc->bodyRb->object().SetLayer(bodyLayer);
  npc->bodyCollider->object().SetLayer(colliderLayer);
  co_await WaitSeconds(0.5f);
  if (DoorType == DoorTypeEnum::TO_DOOR) ArriveByDoor(*npc);
  if (DoorType == DoorTypeEnum::TO_HOUSE) EnterOrLeaveHouse(*npc);
  // Still behind the closed screen, undoes the depth that StepInside set.
  npc->SetDepth(depth);
  co_await WaitSeconds(0.75f);

  co_await _ReopenScreen();
  npc->PlayerInput();
  if (npc->actionDetector) npc->actionDetector->Refresh(true);
  actionModule->Enable();
}

bool Door::HasLinkedDoor() const {
  if (!LinkedDoor) Log::Error("The door {} has no LinkedDoor", object().path());
  return static_cast<bool>(LinkedDoor);
}

Sequence Door::_WalkUp(Ref<NPC> npc) {
  actionModule->Disable();
  npc->WalkTo(doorRenderer->bounds().center());
  // The lambda holds its own copy of the reference, as it is called again on later frames.
  co_await WaitUntil([npc] { return npc->onTarget; });
}

Sequence Door::_SwingLeaf(float from, float to) {
  // Scaling x alone, with the origin at the hinge, makes the leaf look as if it turns: 1 to 0
  // opens it, 0 to 1 shuts it. The ease is fast at first: halfway through the time, an opening
  // leaf is down to about 0.06.
  co_await Over(0.5f, [&](float t) { doorTransform->SetLocalScale({Lerp(from, to, Ease::OutQuart(t)), 1, 1}); });
}

float Door::StepInside(NPC& npc, float clearance) const {
  const float depth = npc.bodyTransform->position().z;
  // With the hole at depth 1 and a clearance of 0.2, the body stands at 0.8.
  npc.SetDepth(doorHoleTransform->position().z - clearance);
  return depth;
}

void Door::CloseScreen() const { TransitionModule::S->Close(1, TransitionModule::S->GetTransition(TransitionEnter)); }

Sequence Door::_ReopenScreen() {
  TransitionModule::S->Open(1, TransitionModule::S->GetTransition(TransitionExit));
  co_await TransitionModule::WaitUntilOver();
}

void Door::CarryToLinkedDoor(NPC& npc) const {
  const Vec2 arrival = LinkedDoor->doorHoleRenderer->bounds().center();
  // WalkTo aimed the body at this door, so the target moves along with it; otherwise it would
  // still point back here.
  npc.targetPos = arrival;
  CameraOf(npc).ClearCamBounds();
  npc.Teleport(arrival, true, true);
}

void Door::ArriveByDoor(NPC& npc) {
  CameraOf(npc).useWorldBounds = ShouldUseWorldLimits;
  CutTo(npc, InstantCamBounds);
  OnEnter.Raise();
}

// With ToHouse set, the body enters that house. Without it, a body that is in a house leaves it,
// and one that is in none changes nothing.
void Door::EnterOrLeaveHouse(NPC& npc) const {
  BoboCamera& camera = CameraOf(npc);
  if (ToHouse) {
    camera.useWorldBounds = false;
    CutTo(npc, ToHouse->camBounds);
    npc.CurrentHouse = ToHouse;
    ToHouse->OnEnter(&npc);
  } else if (npc.CurrentHouse) {
    camera.useWorldBounds = true;
    // Must run before CurrentHouse is cleared, since the call goes through it.
    npc.CurrentHouse->OnExit(&npc);
    npc.CurrentHouse = nullptr;
    CutTo(npc, nullptr);
    camera.ResetToStartSize();
  }
}

void Door_FadingDoor::Describe(Type<Door_FadingDoor>& type) { type.Base<Door>(); }
ENGINE_COMPONENT(Door_FadingDoor);

void Door_FadingDoor::OnStart() {
  // The base start connects Enter to the action module; without it the door wouldn't react.
  Door::OnStart();
  doorMaterial = doorRenderer->OwnMaterial();
}

Sequence Door_FadingDoor::_Open(Ref<NPC> npc) {
  // A door to a scene needs no link, so the check is for the other types.
  if (IsAnotherDoor() && !HasLinkedDoor()) co_return;
  co_await _WalkUp(npc);
  co_await WaitSeconds(0.5f);
  const Ref<Bobo> firstPlayer = LevelSpecific::S->Bobo;
  // Other bodies skip this wait, as it looks at the first player's legs.
  if (npc.get() == firstPlayer.get())
    co_await WaitUntil([firstPlayer] { return firstPlayer->legSystem->AreLegsStill(); });

  if (IsAnotherDoor()) {
    co_await _GoThrough(npc);
  } else {
    // The transition starts first, so the body steps in and the doorway darkens while it runs.
    // Nothing is put back afterwards, unlike on a trip between doors.
    TransitionModule::S->SceneTransition_Smooth(NextScene, true, TransitionEnter);
    StepInside(*npc, 0.15f);
    co_await _Darken();
  }
}

Sequence Door_FadingDoor::_GoThrough(Ref<NPC> npc) {
  CloseScreen();
  const float depth = StepInside(*npc, 0.15f);
  co_await _Darken();
  co_await TransitionModule::WaitUntilOver();

  CarryToLinkedDoor(*npc);
  co_await WaitSeconds(0.5f);
  EnterOrLeaveHouse(*npc);
  npc->SetDepth(depth);
  // Clears the darkness while the screen is still closed, so the doorway is open again when it is
  // next seen.
  doorMaterial->color.a = 0;
  co_await WaitSeconds(1);

  co_await _ReopenScreen();
  npc->PlayerInput();
  actionModule->Enable();
}

Sequence Door_FadingDoor::_Darken() {
  co_await Over(0.5f, [this](float t) { doorMaterial->color.a = t; });
}
