#pragma once

#include <array>
#include <optional>
#include <vector>

#include "characters/Direction.h"
#include "engine/content/Asset.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class PhysicsMaterial;
enum class BodyType;
}  // namespace engine

class KickModule;
class Leg;
class SFX_Object;
class TwoLeggedNPC;

/// Moves the feet of a two-legged body: it finds their footholds and steps them in turn, poses them in the air, draws
/// them in for a roll and throws one out for a kick. The legs carry nothing; the body hovers by itself.
class LegSystem : public engine::Component {
 public:
  enum class wl_States { NONE, ANIMATING, WAITING };

  /// The sound of a step on one kind of ground.
  struct FootstepsClass {
    static void Describe(engine::Type<FootstepsClass>& type);

    engine::AssetPtr<engine::PhysicsMaterial> physMat;
    engine::AssetPtr<SFX_Object> SFX;
  };

  static void Describe(engine::Type<LegSystem>& type);

  // The walk cycle.

  void wl_StartLoop();
  void wl_StopLoop();
  void Update_WalkLoop();
  /// Passes the turn to the leg `forceIndex` if there is one, else to the next.
  void wl_SelectNextLeg(int forceIndex = -1);
  bool wl_ShouldShutDown() const;
  const engine::RayHit& wl_raycastHit() const { return step_.foothold; }
  /// Asks the step in progress to end.
  void KillWalk();
  void ForceNextStep() { isForcingNextStep = true; }
  /// Every leg last found its foot already in place.
  bool AreLegsStill() const { return DidntNeedToCount >= static_cast<int>(legs.size()); }
  bool hasBothFeetOnGround() const;
  void PlayStepSound(engine::Vec2 position, const engine::PhysicsMaterial* ground, float volume) const;
  engine::AssetPtr<SFX_Object> GetStepSound(const engine::PhysicsMaterial* ground) const;

  // The kick.

  /// Winds up, strikes at the target or straight ahead, and pulls back. Start it as a sequence of this component.
  engine::Sequence _Kick(engine::Ref<KickModule> kickM);
  /// Asks the kick in progress to end.
  void KillKick();

  // All legs at once.

  void TuckIn(bool ShouldTuckIn);
  /// Puts the feet back under their legs in the tree.
  void Regroup();
  /// Makes the feet roots, so that they stay where they are as the body moves.
  void Detach();
  void KillVelocity();
  void SetRigidbodiesSimulation(bool simulated);
  void Freeze();
  void UnFreeze();
  void Ragdoll() { UnFreeze(); }
  void SetBend(bool shouldBend, bool surprised);
  void Update_BendKnees();
  void SetCycleWhenFall(bool shouldCycle);
  void Flip(int side);
  /// Splays the feet.
  void Flip_Opposite();
  void SetFootRotation(float angle);
  /// `SafeMode` spares a leg that kicks or holds on. The first of these two also stops the feet it changes.
  void ForceBodyType(engine::BodyType type, bool SafeMode);
  void SetFootBodyType(engine::BodyType type, bool SafeMode);
  void SetMaterial(const engine::AssetPtr<engine::Material>& material);
  engine::Rect GetBounds() const;
  void Sleep();
  void WakeUp();

  /// The free leg on that side, else the other; null when both are busy.
  Leg* GetFirstAvailableLeg(direction directionPref) const;
  /// 0 when both are busy.
  int GetFirstAvailableLegIndex(direction prefDirection) const;

  engine::Ref<TwoLeggedNPC> npc;
  std::vector<engine::Ref<Leg>> legs;
  engine::Ref<engine::Transform> selfTransform;  ///< The legs tuck in to this point.
  bool ShouldSleep = false;                      ///< Stops the ribbons from being rebuilt.
  float loopTime = 0.4f;                         ///< For a step of each leg.
  float anticipation = 1.3f;                     ///< How far ahead of the hip a foot lands at full speed.
  float legsWidth = 0.4f;
  float legsHeight = 1;
  float legsSpacing = 0.3f;
  engine::AssetPtr<SFX_Object> SFX_DefaultFootstep;
  std::vector<FootstepsClass> CustomFootsteps;
  engine::LayerMask KickAndAvoidanceLayer;
  float KickFullDuration = 0.25f;

  bool ShouldBendKnees = false;
  bool isWalking = false;
  bool isTuckedIn = false;
  bool TuckIn_Done = true;
  bool isSurprised = false;
  bool hasTeleported = false;
  bool ForceKillWalk = false;
  bool ForceKillKick = false;
  bool isForcingNextStep = false;
  int DidntNeedToCount = 0;
  int wl_legIndex = 0;
  wl_States wl_currentState = wl_States::NONE;

  /// Whether a kick is under way. The kicking leg is the only record of it: the body and the legs ask here.
  bool isKicking() const { return kickingLeg_ != nullptr; }
  const Leg* kickingLeg() const { return kickingLeg_; }

 private:
  Leg* kickingLeg_ = nullptr;
  /// One swing of one foot.
  struct Step {
    float duration = 0;
    float time = 0;  ///< Into the swing, or into the wait after a launch that failed.
    bool alreadyInPlace = false;
    bool fullyDone = false;
    int heading = 1;
    float pace = 0;  ///< The body's speed over the ground, as a share of its top speed.
    engine::RayHit foothold;
    engine::Ref<engine::Transform> ground;  ///< Carries the target, and afterwards the foot if it is a body.
    bool groundIsBody = false;
    engine::Vec2 localTarget{0};
    std::array<engine::Vec3, 4> curve{};
    float footRotOnStart = 0;
    float footRotOnEnd = 0;
  };

  void OnStart() override;
  void OnPhysicsStep() override;
  void OnDisabled() override;

  void wl_Update();
  bool wl_WaitForNextStep();
  bool wl_LaunchNextStep(Leg& leg);
  bool wl_Update_Animation(Leg& leg);
  void wl_OnStepEnd(Leg& leg, bool isDone);
  engine::Vec2 FootholdRayOrigin(const Leg& leg) const;
  std::optional<engine::Vec2> FindFoothold(const Leg& leg);
  bool IsInPlace(const Leg& leg, engine::Vec2 foothold) const;
  void BeginSwing(Leg& leg, engine::Vec2 foothold);
  void PlantFoot(Leg& leg);

  void EndKick(Leg& leg);
  void Update_TuckIn();
  void LetGoOfFeet(engine::BodyType type);
  void SetAwake(bool awake);

  Step step_;
};
