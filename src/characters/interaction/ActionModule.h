#pragma once

#include <vector>

#include "characters/interaction/IUITrackable.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class CircleCollider;
}

class ActionDetector;
class BuyableObject;
class HatSO;
class Inventory_Object;

enum class ActionWhoCanEnum { BoboAndNpc, BoboOnly, NPCOnly };

/// Something to use with the action button, or to talk to. A player whose detector is in its trigger area may target
/// it. Its signals carry the acting character and a number, which is 0 whenever a player launches it.
class ActionModule : public engine::Component, public IUITrackable {
 public:
  using Event = engine::Signal<NPC*, int>;
  using ActionModuleBoolDelegate = engine::Callback<bool(NPC*, int)>;

  static void Describe(engine::Type<ActionModule>& type);

  /// Checks the needs, then activates or deactivates.
  void LaunchAction(NPC* npc, int param) override;
  void Activate(NPC* npc, int param);
  void Deactivate(NPC* npc, int param);
  void Enable() { Switch(true); }
  void Disable() { Switch(false); }
  void StartCooldown() { StartCooldown(CooldownTime); }
  void StartCooldown(float time);
  bool isCoolingDown() const { return !cooldownTimer.IsDone(); }
  bool CanBeInteractedWith(NPC* npc, int param) const;
  /// The hat is worn, or the inventory holds `count` of the object, or nothing is needed.
  bool IsNeedMet(int count) const;

  void OnTargeted(NPC* npc, int param);
  void OnUntargeted(NPC* npc, int param);
  void OnDetection(NPC* npc, int param) { Event_OnDetection.Raise(npc, param); }
  void OnUndetection(NPC* npc, int param) { Event_OnUndetection.Raise(npc, param); }
  /// What happens when the detector's collider leaves the trigger area.
  void Leave(ActionDetector& detector);

  engine::Collider* GetCollider() const override;
  engine::Vec2 GetTrackPoint() const override;
  engine::Vec2 GetOriginPoint() const override;
  ActionTypeEnum GetActionType() const override { return ActionType; }
  TrackPosition GetTrackPosition() const override { return trackPosition; }
  engine::Ref<engine::Transform> GetLookTarget() const;
  engine::Transform& SelfTransform() const { return transform(); }
  bool NeedSomething() const { return Need_OBJ() || Need_HAT(); }
  bool Need_OBJ() const;
  bool Need_HAT() const { return ActionType == ActionTypeEnum::DEFAULT_WITHHAT; }

  // For code that builds an interactable.
  void MakeTrigger();
  void MakeCustomOrigin();
  void MakeUITrackPoint();

  ActionTypeEnum ActionType = ActionTypeEnum::DEFAULT;
  engine::Ref<engine::CircleCollider> TriggerCollider;
  engine::Ref<engine::Collider> TrackingCollider;  ///< Stands in for the trigger in distance, prompt and sight.
  engine::Ref<engine::Transform> CustomOriginPoint;
  engine::Ref<engine::Transform> CustomTrackingPoint;
  engine::Ref<engine::Transform> LookAtTarget;
  TrackPosition trackPosition = TrackPosition::AccordingToNpc;
  ActionWhoCanEnum ActivatedBy = ActionWhoCanEnum::BoboAndNpc;
  bool isOn = false;
  bool isEnabled = true;
  bool HasDoubleState = false;  ///< Launching switches it on and off in turn.
  bool DisableAfterFirstUse = false;
  bool AlwaysAllowInteraction = false;  ///< Even while the scene forbids it.
  bool OnlyWhenWalking = true;
  bool override_maxDistance = false;
  float maxDistance = 3.5f;
  bool ShouldCooldown = false;
  float CooldownTime = 0;
  Timer cooldownTimer;

  engine::Ref<BuyableObject> buyableObject;
  engine::AssetPtr<Inventory_Object> NeededObject;
  int ObjectCount = 1;
  engine::AssetPtr<HatSO> HatNeeded;
  bool WaitForHatAction = false;             ///< Launching raises `OnHatAction` in place of activating.
  bool AllowActivationWithoutObject = true;  ///< Skips the needs altogether.
  bool ShowGreyedOutObject = true;
  bool OnlyShowBubbleIfPossessed = false;

  Event Event_Activation, DeactivationEvent, OnHatAction;
  Event Event_OnTargeted, Event_OnUntargeted, Event_OnDetection, Event_OnUndetection;
  /// Further conditions for being targeted. All are asked; the last one's answer counts.
  std::vector<ActionModuleBoolDelegate> CanBeTargetCheck;

 private:
  void OnStart() override { StartCooldown(); }
  void OnDisabled() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Switch(bool on);
  void LeavePool(ActionDetector& detector);
  void MakeMarker(engine::Ref<engine::Transform>& marker, const char* suffix, const char* alreadyThere);
};
