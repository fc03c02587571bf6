/*
 * Makes an object something a player can use or talk to. Its trigger registers it with the
 * detector of a player who enters, the detector may choose it as target, and LaunchAction then
 * checks what it needs and raises the matching event. Leaving the trigger or being disabled takes
 * it out of the pool again. The Make methods at the end set up the collider and marker transforms
 * it refers to.
 */
#include "characters/interaction/ActionModule.h"

#include "characters/Bobo.h"
#include "characters/interaction/ActionDetector.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "progress/inventory/BuyableObject.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/util/Layers.h"

using namespace engine;

namespace {

// Gives null when there is no level or the collider belongs to no detector, which is how the
// trigger callbacks ignore other contacts.
ActionDetector* DetectorOf(Collider& collider) {
  Ref<ActionDetector> detector;
  return LevelSpecific::S && LevelSpecific::S->IsActionDetector(&collider, detector) ? detector.get() : nullptr;
}

}  // namespace

void ActionModule::Describe(Type<ActionModule>& type) {
  type.Order(Tier::Modules)
      .Field("ActionType", &ActionModule::ActionType)
      .Field("TriggerCollider", &ActionModule::TriggerCollider)
      .Field("TrackingCollider", &ActionModule::TrackingCollider)
      .Field("CustomOriginPoint", &ActionModule::CustomOriginPoint)
      .Field("CustomTrackingPoint", &ActionModule::CustomTrackingPoint)
      .Field("LookAtTarget", &ActionModule::LookAtTarget)
      .Field("trackPosition", &ActionModule::trackPosition)
      .Field("buyableObject", &ActionModule::buyableObject)
      .Field("ActivatedBy", &ActionModule::ActivatedBy)
      .Field("isOn", &ActionModule::isOn)
      .Field("isEnabled", &ActionModule::isEnabled)
      .Field("HasDoubleState", &ActionModule::HasDoubleState)
      .Field("DisableAfterFirstUse", &ActionModule::DisableAfterFirstUse)
      .Field("AlwaysAllowInteraction", &ActionModule::AlwaysAllowInteraction)
      .Field("OnlyWhenWalking", &ActionModule::OnlyWhenWalking)
      .Field("override_maxDistance", &ActionModule::override_maxDistance)
      .Field("maxDistance", &ActionModule::maxDistance)
      .Field("ShouldCooldown", &ActionModule::ShouldCooldown)
      .Field("CooldownTime", &ActionModule::CooldownTime)
      .Field("NeededObject", &ActionModule::NeededObject)
      .Field("ObjectCount", &ActionModule::ObjectCount)
      .Field("HatNeeded", &ActionModule::HatNeeded)
      .Field("WaitForHatAction", &ActionModule::WaitForHatAction)
      .Field("AllowActivationWithoutObject", &ActionModule::AllowActivationWithoutObject)
      .Field("ShowGreyedOutObject", &ActionModule::ShowGreyedOutObject)
      .Field("OnlyShowBubbleIfPossessed", &ActionModule::OnlyShowBubbleIfPossessed)
      .Field("Event_Activation", &ActionModule::Event_Activation)
      .Field("DeactivationEvent", &ActionModule::DeactivationEvent)
      .Field("OnHatAction", &ActionModule::OnHatAction)
      .Field("Event_OnTargeted", &ActionModule::Event_OnTargeted)
      .Field("Event_OnUntargeted", &ActionModule::Event_OnUntargeted)
      .Field("Event_OnDetection", &ActionModule::Event_OnDetection)
      .Field("Event_OnUndetection", &ActionModule::Event_OnUndetection)
      .Action("Enable", &ActionModule::Enable)
      .Action("Disable", &ActionModule::Disable);
}
ENGINE_COMPONENT(ActionModule);

void ActionModule::LaunchAction(NPC* npc, int param) {
  // An unmet need ends the launch silently: no event is raised and no cooldown starts.
  if (!IsNeedMet(ObjectCount)) return;
  // A module with two states alternates: the first launch activates it, the next deactivates it.
  // This comes before the hat case, so OnHatAction is not raised for such a module.
  if (HasDoubleState) return isOn ? Deactivate(npc, param) : Activate(npc, param);
  // Here the hat's listeners take over. Activate is skipped, so isOn, the cooldown and
  // DisableAfterFirstUse are not touched.
  if (Need_HAT() && WaitForHatAction && !OnHatAction.empty()) return OnHatAction.Raise(npc, param);
  Activate(npc, param);
}

bool ActionModule::Need_OBJ() const {
  return ActionType == ActionTypeEnum::DEFAULT_WITHOBJECT || ActionType == ActionTypeEnum::DIALOGUE_WITHOBJECT;
}

bool ActionModule::IsNeedMet(int count) const {
  if (!NeedSomething() || AllowActivationWithoutObject) return true;
  // The count matters for objects only; a hat is either the current one or not.
  return Need_HAT() ? InventoryManager::S->CheckCurrentHat(HatNeeded)
                    : InventoryManager::S->Object_CheckForTypePossession(NeededObject, count);
}

void ActionModule::Activate(NPC* npc, int param) {
  // Set before the event, so that listeners already see the new state.
  isOn = true;
  Event_Activation.Raise(npc, param);
  if (ShouldCooldown) StartCooldown();
  // Comes after the event and the cooldown, so the first use is complete before the module goes
  // out of service. Deactivate has no such step, as only an activation counts as a use.
  if (DisableAfterFirstUse) Disable();
}

void ActionModule::Deactivate(NPC* npc, int param) {
  isOn = false;
  DeactivationEvent.Raise(npc, param);
  if (ShouldCooldown) StartCooldown();
}

// Keeps three things in step: the flag that the detector reads, the component itself and the
// trigger that players walk into.
void ActionModule::Switch(bool on) {
  isEnabled = on;
  SetEnabled(on);
  if (TriggerCollider) TriggerCollider->SetEnabled(on);
}

void ActionModule::StartCooldown(float time) {
  // Set on each start, so cooldowns of different lengths can share one timer.
  cooldownTimer.duration = time;
  cooldownTimer.Start(true);
}

bool ActionModule::CanBeInteractedWith(NPC* npc, int param) const {
  // A module without checks accepts everyone. Otherwise each check is called and the answer of the
  // last one stands.
  bool answer = true;
  for (const ActionModuleBoolDelegate& check : CanBeTargetCheck) answer = check(npc, param);
  return answer;
}

void ActionModule::OnTargeted(NPC* npc, int param) {
  // Target events stay quiet while dialogue is playing, though the detector's choice may still
  // change.
  if (!GameManager::dialogueIsPlaying) Event_OnTargeted.Raise(npc, param);
}

void ActionModule::OnUntargeted(NPC* npc, int param) {
  if (!GameManager::dialogueIsPlaying) Event_OnUntargeted.Raise(npc, param);
}

void ActionModule::OnTriggerEnter(Collider& other) {
  ActionDetector* detector = DetectorOf(other);
  if (!detector) return;
  // Only plain DIALOGUE goes to the dialogue pool; DIALOGUE_WITHOBJECT is handled as an action.
  // LeavePool must make the same distinction, or the module would be looked for in the wrong pool.
  ActionType == ActionTypeEnum::DIALOGUE ? detector->RegisterDialogueTarget(this)
                                         : detector->RegisterActionTarget(this);
  OnDetection(detector->npc.get(), 0);
}

void ActionModule::OnTriggerExit(Collider& other) {
  if (ActionDetector* detector = DetectorOf(other)) Leave(*detector);
}

// Also called by the detector when it clears a pool, so listeners hear of the undetection in that
// case too.
void ActionModule::Leave(ActionDetector& detector) {
  LeavePool(detector);
  OnUndetection(detector.npc.get(), 0);
}

void ActionModule::LeavePool(ActionDetector& detector) {
  ActionType == ActionTypeEnum::DIALOGUE ? detector.DeleteDialogueTarget(this) : detector.DeleteActionTarget(this);
}

void ActionModule::OnDisabled() {
  // The level may already be gone when the module is disabled, and then there are no players to
  // notify.
  if (!LevelSpecific::S) return;
  const bool alone = LevelSpecific::S->SceneType == PlayMode::SINGLE;
  // Does not wait for a trigger exit but visits the players directly. In single play only the
  // first is visited. Both kinds of look are stopped whatever the ActionType, and
  // Event_OnUndetection is not raised on this path.
  for (const Ref<Bobo> player : {LevelSpecific::S->Bobo, alone ? nullptr : LevelSpecific::S->Lulu}) {
    if (!player || !player->actionDetector) continue;
    player->LookStopIntense(GetLookTarget());
    player->LookStopPassive(GetLookTarget());
    LeavePool(*player->actionDetector);
  }
}

Collider* ActionModule::GetCollider() const {
  // The tracking collider wins, so the area a player must enter can differ from the shape that is
  // aimed at.
  return TrackingCollider ? TrackingCollider.get() : TriggerCollider.get();
}

Vec2 ActionModule::GetTrackPoint() const {
  if (CustomTrackingPoint) return CustomTrackingPoint->position2();
  if (!TrackingCollider) return transform().position2();
  const Rect bounds = TrackingCollider->bounds();
  // The middle of the top edge: bounds from (2, 1) to (4, 3) give (3, 3).
  return {bounds.center().x, bounds.max.y};
}

Vec2 ActionModule::GetOriginPoint() const {
  // The point that the detector measures distance and facing to. For the same bounds it would be
  // the centre, (3, 2).
  return GetCollider() ? GetCollider()->bounds().center() : transform().position2();
}

// An explicit target comes first, then the transform of the collider in use, then the module's
// own.
Ref<Transform> ActionModule::GetLookTarget() const {
  if (LookAtTarget) return LookAtTarget;
  return GetCollider() ? &GetCollider()->transform() : &transform();
}

void ActionModule::MakeTrigger() {
  // An existing circle is reused rather than doubled; either way it ends up as a trigger on the
  // action layer.
  TriggerCollider = object().Get<CircleCollider>();
  if (TriggerCollider) {
    Log::Info("A CircleCollider2D already exists!");
  } else {
    TriggerCollider = &object().Add<CircleCollider>();
  }
  TriggerCollider->SetTrigger(true);
  object().SetLayer(Layers::Integer::Action);
}

void ActionModule::MakeCustomOrigin() {
  MakeMarker(CustomOriginPoint, "_OriginPoint", "A Custom Origin Point transform already exists!");
}

void ActionModule::MakeUITrackPoint() {
  MakeMarker(CustomTrackingPoint, "_TrackPoint", "A TrackPosition transform already exists!");
}

// The marker is a reference to the caller's field, so a new transform is stored there directly.
// One that exists is kept where it is and only renamed: on an object called Door, the origin
// marker becomes Door_OriginPoint.
void ActionModule::MakeMarker(Ref<Transform>& marker, const char* suffix, const char* alreadyThere) {
  const std::string name = object().name() + suffix;
  if (!marker) {
    marker = &Object::Create(name, &transform()).transform();
    return;
  }
  Log::Info("{}", alreadyThere);
  marker->object().SetName(name);
}
