#pragma once

#include "characters/NPC.h"
#include "engine/content/Asset.h"
#include "engine/scene/Layer.h"
#include "world/mechanisms/ActivableByButton.h"

namespace engine {
class Body;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class Bobo;
class MayorRobot;
class SFX_Object;
class WorldBounds;

/// Whatever a laser beam may touch carries one of these, to be told when the beam reaches it.
class HQ_LaserFeedback : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_LaserFeedback>& type);

  virtual void OnHit() {}
};

/// The player's: the first touch kills, and the flag stays up for the room to see until someone clears it.
class HQ_LaserFeedback_Bobo : public HQ_LaserFeedback {
 public:
  static void Describe(engine::Type<HQ_LaserFeedback_Bobo>& type);

  void OnHit() override;
  void Reset() { isHit = false; }

  engine::Ref<Bobo> bobo;
  bool isHit = false;
};

/// A guard's: the beam blows it apart, once.
class HQ_LaserFeedback_Robot : public HQ_LaserFeedback {
 public:
  static void Describe(engine::Type<HQ_LaserFeedback_Robot>& type);

  void OnHit() override;

  engine::Ref<MayorRobot> robot;
};

/// A laser barrier: a beam from its emitter along the emitter's up, to the first thing in the way. A switch turns it
/// on and off, and each way round it may send the guards tied to it back to their posts or out wandering.
class HQ_Laser : public ActivableByButton {
 public:
  /// What a guard does once the laser has switched.
  struct RobotState {
    static void Describe(engine::Type<RobotState>& type);
    /// Only StickToPos and Wander mean anything; an exploded robot is left alone.
    void Set() const;

    engine::Ref<MayorRobot> robot;
    NPC::behaviourEnum behavior = NPC::behaviourEnum::StickToPos;
    engine::Ref<WorldBounds> wanderBounds;
  };

  static void Describe(engine::Type<HQ_Laser>& type);

  /// `instant` is a silent jump, as when a room puts itself back: no sound, no flash, the guards untouched.
  void Open(bool instant);
  void Close(bool instant);
  void UpdateLaser();
  void UpdateAnimation();
  void CheckRigidbody(engine::Body* body);

  bool isOpen = false;  ///< Also the state at start.
  engine::AssetPtr<SFX_Object> SFX_OnOpen;
  std::vector<RobotState> robotStates_ON, robotStates_OFF;
  engine::Ref<engine::Transform> pos_lineStart;    ///< The emitter; the beam leaves along its up.
  engine::Ref<engine::LineRenderer> lineRenderer;  ///< Drawn in the emitter's space, point 0 to point 1.
  engine::Ref<engine::Transform> wrapper_lineEnd;  ///< Sits where the beam lands.
  engine::Ref<engine::ParticleSystem> particles_laserHit;
  engine::LayerMask layerMask = engine::LayerMask::All();
  float maxDistance = 20;
  engine::Ref<engine::Body> rbTarget;  ///< What the beam lands on now; none after a miss.
  engine::AssetPtr<engine::Material> mat_Active, mat_Inactive;
  engine::Ref<engine::MeshRenderer> renderer_sign;
  float lineWidth = 0.175f;
  float lineWidth_OnOpen = 0.5f;
  bool openAnimation = false;
  float anim_currentTime = 0;
  float anim_duration = 0.1f;

 private:
  void OnStart() override;
  void OnUpdate() override;
};
