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

  engine::Ref<LegSystem> legSystem;
  float height = 2;             ///< How far the body's top is held above the ground.
  float headBounceMax = 0.07f;  ///< The dip of the body at each step.
  engine::LayerMask walkLayer = engine::LayerMask::Of({8, 9, 10, 18, 19, 21});
  engine::LayerMask kickLayer = engine::LayerMask::Of({10, 13});
  float rayWalk = 2.65f;
  engine::AssetPtr<SFX_Object> SFX_Jump;
  engine::AssetPtr<SFX_Object> SFX_FallBump;
  engine::AssetPtr<SFX_Object> SFX_WaterSplash;

  bool isRolling = false;  ///< Legs tucked in, whatever the movement state.
  engine::RayHit bodyRay;  ///< The ground last found below the body.
  float zOnStart = 0;
  bool hasTeleported = false;  ///< The next physics step applies no forces, and clears it.

 protected:
  /// Where the body's centre rests over the first ground within `reach` below `point`, if there is any.
  std::optional<engine::Vec2> StandingPointBelow(engine::Vec2 point, float reach) const;

 private:
  bool IsOwn(const engine::Collider& collider) const;
  void Arrive(engine::Vec2 destination, bool onGround);
};
