#pragma once

#include <memory>
#include <vector>

#include "characters/TwoLeggedNPC.h"
#include "services/util/Timer.h"

/// The people of the world: a ball that hovers on two legs, steered by a behaviour in place of a controller.
class Villager : public TwoLeggedNPC {
 public:
  static void Describe(engine::Type<Villager>& type);

  void StartUp() override;
  void ResetInputs() override;

  // Body: Villager.cpp.

  void MoveStart_Walk(movementEnum prevState) override;
  void MoveStart_Jump(movementEnum prevState) override;
  void MoveStart_Fall(movementEnum prevState) override;
  void MoveStart_Swim(movementEnum prevState) override;
  void MoveUpdate_Walk();
  void MoveUpdate_Jump();
  void MoveUpdate_Fall();
  void MoveUpdate_Swim();
  /// The forces of one physics step.
  void Movement();
  void Ragdoll() override;
  void Kick(KickModule* kickM = nullptr) override;
  KickModule* FindKickableObject();
  void CheckForSleep();
  void Sleep_GoToSleep() override;
  void Sleep_WakeUp() override;

  // Behaviours: VillagerBehaviours.cpp. Those that go somewhere report their arrival in `onTarget`.

  using NPC::WalkTo;
  void BehaviorStart_StickTo(direction forceDirection = direction::none) override;
  void WalkTo(engine::Vec2 position, direction forceDirection = direction::none) override;
  void BehaviorStart_Wander() override;
  void BehaviorStart_Pursue(NPC* target, float time, Routine ActionBeforePursuit) override;
  void BehaviorStart_Follow(NPC* target) override;
  void MultiWalkTo(const std::vector<engine::Ref<engine::Transform>>& nodes);
  /// Runs back and forth around the point.
  void PanicWalk(engine::Vec2 around);
  void StickToPosUpdate();
  void WanderUpdate();
  void PursuitUpdate();
  void FollowUpdate();
  void MultiPathUpdate();
  void PanicWalkUpdate();
  /// Kicks or jumps now and then; for `CustomBehavior`.
  void RandomUpdate();
  bool AI_CheckForJump(const engine::Collider* noNeedToAvoid = nullptr) const;
  bool CheckForKick();
  engine::Collider* GetRandomKickRayResult() const;
  bool IsAWhatToKick(const engine::Collider& collider) const;

  // Reactions: VillagerReactions.cpp.

  void OnKicked(NPC* kicker, engine::Vec2 kickPosition, engine::Vec2 kickDirection) override;
  engine::Sequence _GetAngry(engine::Ref<NPC> npc);
  void OnSpeechStart() override;
  void OnSpeechEnd() override;
  void Dab() override;
  void OnDetected(NPC* npc, int param);
  void OnUndetection(NPC* npc, int param);

  // Tuning.
  float acceleration = 100;
  bool canAnnoyedByKick = true;
  bool canAnger = true;
  engine::AssetPtr<SFX_Object> SFX_Kick1, SFX_Kick2, SFX_Kick3;
  std::vector<engine::Ref<KickModule>> WhatToKick;  ///< What it kicks when it wanders into them.

  // Movement.

  // Behaviour.
  float nextWanderRefresh = 0;
  float stickToPos_NextRefresh = 2;  ///< Until then a stall is no reason to hop.
  std::vector<engine::Ref<engine::Transform>> multiPoints;
  float PursuitTimer = 0;
  bool wasAbleToTalkBeforePursue = false;
  StatePack stateBeforePursue;
  engine::Ref<engine::Body> RandomKickPreviousRb;
  Timer RandomKickTimer{-500, 0.5f};

  // Reactions.
  int kickSFXCount = 0;
  StatePack statePackBeforeAngry;

  // Sleep.
  movementEnum movementBeforeSleep = movementEnum::None;
  StatePack statePackBeforeSleep;
  bool wasKineBeforeSleep = false;

 protected:
  void OnUpdate() override;
  void OnPhysicsStep() override { Movement(); }
  void OnDestroy() override;

 private:
  void UpdateWalkHeight();
  void SlowOnSteepSlope();
  void LeaveGround(movementEnum state, void (Villager::*update)());
  void SpinThroughAir();
  void HurryIfSteering();
  bool isInWater() const;
  KickModule* KickModuleOf(engine::Body& body) const;

  void StartBehaviour(behaviourEnum state, void (Villager::*update)(), Routine restart);
  /// Also makes the behaviour the one that a sleeping villager wakes up to.
  void StartLastingBehaviour(behaviourEnum state, void (Villager::*update)(), Routine restart);
  void HopOverObstacles(bool whenStalled = true);
  void KickWhatIsAtFoot();
  bool WaitsForPlayerToTalk();
  void EndPursuit();

  void GetAnnoyed(NPC& kicker);
  engine::Sequence _Chase(engine::Ref<NPC> npc);
};
