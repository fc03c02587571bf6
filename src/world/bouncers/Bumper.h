#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/util/Timer.h"

namespace engine {
class Body;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class AutoJuicer;
class Bobo;
class RumbleAsset;
class SFX_Object;

/// A spring that squashes when it fires and then reopens: its mesh's first blend shape is the open pose.
class SpringBumper : public engine::Component {
 public:
  static void Describe(engine::Type<SpringBumper>& type);
  /// Animates the pose; true once it is fully open.
  bool Warp();

  engine::Ref<engine::MeshRenderer> smr;
  engine::Ref<engine::ParticleSystem> particle;
  int currentlyActive = 0;  ///< Flights that it is still steering.

 protected:
  void OnStart() override;
  void Squash(float seconds, const engine::AssetPtr<SFX_Object>& sound);

 private:
  void OnUpdate() override;

  Timer openTimer{.duration = -5};
};

/// Fires a player along its right axis, and holds the flight on that line for `LockDistance`. Without a lock it gives
/// an impulse along its up axis.
class Bumper : public SpringBumper {
 public:
  static void Describe(engine::Type<Bumper>& type);
  void Bumping(Bobo& player);
  int bumperID() const { return static_cast<int>(entityId().serial); }

  float force = 40;
  float LockDistance = 10;
  engine::AssetPtr<SFX_Object> sfx;
  engine::AssetPtr<RumbleAsset> rumbleAsset;
  float rumbleDuration = 0;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Sequence _CorrectTrajectory(engine::Ref<Bobo> player);
};

/// Fires only the bodies it lists, each at a speed of its own.
class CustomBumper : public SpringBumper {
 public:
  struct CustomBumperTarget {
    static void Describe(engine::Type<CustomBumperTarget>& type);

    engine::Ref<engine::Body> rb;
    engine::Ref<engine::Collider> collider;
    float force = 0;
  };

  static void Describe(engine::Type<CustomBumper>& type);
  /// The target's index, or -1.
  int CheckTarget(engine::Collider& collider) const;
  void BumpIt(int targetID);

  std::vector<CustomBumperTarget> targets;
  engine::AssetPtr<SFX_Object> SFX_Bump;

 private:
  void OnTriggerEnter(engine::Collider& other) override { BumpIt(CheckTarget(other)); }
};

/// A bumper that fires along its up axis.
class Bumper_Mushroom : public engine::Component {
 public:
  static void Describe(engine::Type<Bumper_Mushroom>& type);
  void Bumping(Bobo& player);
  int bumperID() const { return static_cast<int>(entityId().serial); }

  float LockDistance = 10;
  float force = 10;
  engine::AssetPtr<SFX_Object> sfx;
  engine::Ref<AutoJuicer> autoJuicer;
  engine::Vec2 wiggleAdd{0.4f, 0.6f};
  float wiggleSpeed = 1;
  float wiggleDuration = 0.5f;
  engine::AssetPtr<RumbleAsset> Rumble_OnBump;
  float Rumble_OnBumpDuration = 0;
  int currentlyActive = 0;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  engine::Sequence _CorrectTrajectory(engine::Ref<Bobo> player);
};
