#pragma once

#include <optional>

#include "characters/NPC.h"
#include "engine/physics/RayHit.h"

class LegSystem;
class SFX_Object;

/// A body that hovers over the ground on a pair of legs: the players and the villagers.
class TwoLeggedNPC : public NPC {
 public:
  static void Describe(engine::Type<TwoLeggedNPC>& type);

  using NPC::Teleport;
  /// Looks for free space at and just above `position`; if there is none, logs it and stays. Zeroes the depth.
  void Teleport(engine::Vec2 position, bool forceGround = true, bool setTargetPos = true) override;
  void SetDepth(float zDepth) override;
  void ResetDepth() { SetDepth(zOnStart); }
  virtual float GetTrueHeight() const { return height; }
  virtual void DrawDebug() const;
  engine::Rect BoundsWithLegs() const;

  void Enable();
  /// These two gather the feet first, which otherwise live outside the body's tree.
  void Disable();
  void Destroy();

  /// The first hit that is no part of this body. A miss leaves `hit` as it was.
  bool CastPastSelf(engine::Vec2 origin, engine::Vec2 heading, float length, engine::LayerMask layers,
                    engine::RayHit& hit) const;
  /// The same from the body's centre.
  bool CastFromBody(engine::Vec2 heading, float length, engine::LayerMask layers, engine::RayHit& hit) const;
  /// The first solid thing from the body's centre that is no part of this body: a trigger bars nobody's way.
  engine::Collider* SolidFromBody(engine::Vec2 heading, float length, engine::LayerMask layers) const;
  /// Something other than this body covers the point.
  bool IsObstructed(engine::Vec2 point, engine::LayerMask layers) const;
  /// Without the characters that a walking body passes through: it may land on one, but doesn't trip over it.
  engine::LayerMask Underfoot(engine::LayerMask layers) const;
  /// The tilt of ground with that normal, anticlockwise.
  static float SlopeOf(engine::Vec2 normal);
  /// Casts straight down into `bodyRay`.
  bool ProbeGround(float length, engine::LayerMask layers);
  /// Takes the body in `bodyRay` as `toFollow` if it is tagged to carry. Only static ground lets go of the last one.
  void FollowGround();

  void Dance(bool ShouldDance, int tempBPM = 144) override;
  /// Bobs the body; for the walk update to call while it dances.
  void DanceUpdate();
  bool cooldown_switchJump_isDone() const { return engine::Time::now() > cooldown_swimJump; }

  // Looks. The defaults are the values at the start.

  void Set_BodyColor(engine::Color color);
  engine::Color Get_DefaultBodyColor() const { return default_bodyColor; }
  void Reset_BodyColor() { Set_BodyColor(default_bodyColor); }
  void Set_BodyMass(float mass);
  float Get_DefaultBodyMass() const { return default_bodyMass; }
  void Reset_RigidbodyMass();
  void Set_BodyHeight(float newHeight) { height = newHeight; }
  float Get_DefaultBodyHeight() const { return default_height; }
  void Reset_BodyHeight() { height = default_height; }
  bool isKicking() const override;

  // Tuning.
  engine::Ref<LegSystem> legSystem;
  float height = 2;             ///< How far the body's top is held above the ground.
  float headBounceMax = 0.07f;  ///< The dip of the body at each step.
  engine::LayerMask walkLayer = engine::LayerMask::Of({8, 9, 10, 18, 19, 21});
  engine::LayerMask kickLayer = engine::LayerMask::Of({10, 13});
  float rayWalk = 2.65f;
  float horizontalDrag = 1000;
  float hoverDamping = 1000;
  float hoverForce = 10000;
  float stabiPower = 5;  ///< Turns degrees off upright into a turning speed.
  float AirSpeedMultiplier = 1.3f;
  float swimAnimationSpeed = 7;
  engine::AssetPtr<SFX_Object> SFX_Jump;
  engine::AssetPtr<SFX_Object> SFX_FallBump;
  engine::AssetPtr<SFX_Object> SFX_WaterSplash;

  // State.
  float speedMultiplier = 1;  ///< Back to 1 each frame; air, water and rolling change it.
  float topWalkSpeed = 0;     ///< Any faster, and walking gives way to falling.
  float angVelocity = 0;      ///< The spin that the physics step steers to.
  float slopeAngle = 0;
  float cooldown_swimJump = 0;
  bool ShouldStopDancing = false;
  engine::AssetPtr<engine::Material> custom_bodyMaterial;  ///< This body's own copy.
  bool isRolling = false;                                  ///< Legs tucked in, whatever the movement state.
  engine::RayHit bodyRay;                                  ///< The ground last found below the body.
  float zOnStart = 0;
  bool hasTeleported = false;  ///< The next physics step applies no forces, and clears it.

 protected:
  /// Where the body's centre rests over the first ground within `reach` below `point`, if there is any.
  std::optional<engine::Vec2> StandingPointBelow(engine::Vec2 point, float reach) const;
  /// Ground within `reach` below the body's centre that doesn't bounce it.
  bool FindLanding(float reach);
  void SetDefaultProperties();
  engine::Sequence _Dab();
  void PlaySoundHere(const engine::AssetPtr<SFX_Object>& sound) const;
  void Wiggle(engine::Vec2 amplitude, float speed, float duration) const;

  // The forces of a physics step, in TwoLeggedNPCForces.cpp.

  /// Keeps up with the ground that carries the body, or else brakes and drives.
  void PushHorizontally(float acceleration, float speedFactor = 1);
  void BrakeFall(float drag);
  /// How far the body's top is below `targetHeight` over the ground in `bodyRay`.
  float GapToHeight(float targetHeight) const;
  void Hover(float targetHeight);
  /// Spares a body that starts on the ground the sag of its first step.
  void SettleOnFirstGround();
  void BeginSwimming(movementEnum prevState);
  void UpdateLegsSwim(float timeStep);
  void SteerRotationTo(float degrees);

  float default_height = 1;
  float default_bodyMass = 1;
  engine::Color default_bodyColor;

 private:
  bool IsOwn(const engine::Collider& collider) const;
  void Arrive(engine::Vec2 destination, bool onGround);
  void PushHoverSpring(float stretch);

  float swimAnimationTime = 0;
  float swimAnimationSpeedLerp = 0;
  float swimAnimation_jumpLerp = 0;  ///< Quicker strokes just after jumping in.
};
