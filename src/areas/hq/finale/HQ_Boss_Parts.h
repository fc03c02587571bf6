#pragma once

#include <array>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/physics/RayHit.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {
class Body;
class Collider;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class AutoJuicer;
class RumbleAsset;
class SFX_Object;

/// One plank of the bridge over the lava. A hammer breaks it: it drops into the lava and waits there, hidden, until
/// the bridge is repaired, when it pops back into its place.
class HQ_Boss_BridgeSegment : public engine::Component {
 public:
  enum class BridgeSegmentState { RESTING = 0, SHAKING = 1, FALLING = 2, WAITING = 3, REAPPEARING = 4 };

  static void Describe(engine::Type<HQ_Boss_BridgeSegment>& type);

  void Break();
  void Reappear();
  bool isResting() const { return CurrentState == BridgeSegmentState::RESTING; }

  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Transform> meshTransform;
  engine::Ref<AutoJuicer> autoJuicer;
  float currentTime = 0;
  float reapparitionDuration = 0.35f;
  engine::Vec2 posOnStart{0};
  BridgeSegmentState CurrentState = BridgeSegmentState::RESTING;

 private:
  void OnCreate() override;
  void OnUpdate() override;
};

/// The mayor's giant robot. It hovers over the bridge, rises to aim its laser at the player and sweeps the beam after
/// him, and smashes planks of the bridge with its two hammers. The finale's script starts each attack and waits for it.
class HQ_Boss_GiantRobot : public engine::Component {
 public:
  static constexpr engine::Vec3 VForward{0, 0, 1};
  static constexpr float beamLength = 30;
  static constexpr int segmentTries = 15;

  static void Describe(engine::Type<HQ_Boss_GiantRobot>& type);

  void LaunchLaser() { StartSequence(_LaunchLaser()); }
  void Launch_Destruction() { StartSequence(_LaunchBridgeDestruction()); }
  engine::Sequence _LaunchLaser();
  engine::Sequence _LaunchBridgeDestruction();
  void DestroyBridge(int index);
  void RepairBridge();
  /// A plank the hammers may take, or -1 after that many tries: an end plank always, an inner one only between two
  /// resting ones, so the player keeps a way across.
  int PickSegment(int tries) const;
  /// Looks along `VForward` with its up axis from `origin` toward `target`.
  static engine::Quat GetAngle(const engine::Transform& origin, const engine::Transform& target);
  static engine::Quat GetAngle(engine::Vec2 origin, const engine::Transform& target);

  // Body
  engine::Ref<engine::Body> rb;
  engine::Vec2 desiredPosition{0};
  float hoverAdd = 1, hoverSpeed = 5, hoverMultiplier = 1;
  engine::Ref<engine::Transform> pos_centerRobot, pos_minRobot, pos_maxRobot;

  // Laser
  engine::Ref<engine::Transform> transform_laserArm;
  engine::Vec3 position_localLaserHidden{0, 0, 1}, position_localLaserShow{0, -8, 1};
  engine::Ref<engine::Transform> transform_laser;
  engine::Ref<engine::LineRenderer> lineRenderer_laser;
  /// A wider, fainter ribbon under the beam, so it reads as light against the hot cave; optional.
  engine::Ref<engine::LineRenderer> lineRenderer_laserGlow;
  engine::Ref<engine::ParticleSystem> particles_laserEnd;
  engine::Ref<engine::Transform> transform_laserEnd, transform_laserOrigin;
  engine::LayerMask layerMask_laser = engine::LayerMask::All();
  engine::Ref<AutoJuicer> autoJuicer_laser;
  float laserDuration = 3, laserSpeed = 1.25f;
  std::array<engine::RayHit, 1> laserHit{};

  // Hammers
  std::vector<engine::Ref<HQ_Boss_BridgeSegment>> bridgeSegments;
  engine::Ref<engine::Transform> IK_HammerLeft, IK_HammerRight;
  engine::Vec3 pos_IKHiddenLeft{0}, pos_IKHiddenRight{0};
  engine::Ref<engine::ParticleSystem> particles_hammerL, particles_hammerR;

  // Feedback
  engine::AssetPtr<SFX_Object> SFX_Hammer, SFX_LaserLoop, SFX_LaserShoot, SFX_LaserLoad, SFX_BridgeRepaired;
  engine::AssetPtr<RumbleAsset> rumble_onHammer;

  /// Whether the beam is on, for whoever watches.
  bool isFiring = false;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
  void OnPhysicsStep() override;

  engine::Sequence _Rise(engine::Vec2 centre);
  engine::Sequence _TurnHeadToPlayer(engine::Quat from, float duration);
  engine::Sequence _Charge();
  engine::Sequence _Grow();
  engine::Sequence _Beam();
  engine::Sequence _Retreat(engine::Vec2 centre);
  void FireBeam();
  void ShowBeam(bool shown);
  void SetBeamEnd(engine::Vec3 end);
  void EndBeam();
  /// One frame of the beam; true when it has just killed.
  bool SweepBeam(engine::Vec2& aim);
  engine::Vec2 centre() const;

  int strikesLeft_ = 0;  ///< Beams still to come in this attack, after the one under way.
  engine::Vec2 aimAtCharge_{0};
};

/// A platform that hovers where it is told, bobbing gently: the worm's helicopter.
class HQ_Boss_HoveringPlatform : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_Boss_HoveringPlatform>& type);

  engine::Ref<engine::Body> rb;
  engine::Vec2 startPos{0}, desiredPosition{0}, currentPosition{0};
  float sinSpeed = 2, sinOffset = 0.25f, sinMultiplier = 1;
  float time = 0;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
};

/// The mayor's neon sign: groups of frames that flicker in turn, one group at a time.
class HQ_Boss_Neon : public engine::Component {
 public:
  struct Frames {
    static void Describe(engine::Type<Frames>& type);
    std::vector<engine::AssetPtr<engine::Sprite>> sprites;
    int currentIndex = 0;
  };

  static void Describe(engine::Type<HQ_Boss_Neon>& type);

  void Launch(int index);
  void Stop();

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  int currentIndex = 0;
  float interval = 0.5f;
  float nextFrame = 0;
  std::vector<Frames> frameGroups;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnUpdate() override;
  void Show(Frames& group);
};
