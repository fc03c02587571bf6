#pragma once

#include <vector>

#include "engine/base/Curve.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class Material;
class MeshRenderer;
class ParticleSystem;
class Sprite;
class SpriteRenderer;
}  // namespace engine

class RumbleAsset;
class SFX_Object;
class SoundSystem_SFXPlayer;
class VisibilityDetector;

/// The laboratory's glass capsule. Its two doors swing open about y over `duration` while a frosted mask over the
/// glass fades; it disables itself once it stands fully open or shut, which is how a story waits on it.
class HQ_HybridCage : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_HybridCage>& type);

  /// Both run from wherever the doors stand, so a capsule closed half open swings back from there.
  void Open();
  void Close();

  engine::Ref<engine::Transform> doorL, doorR;
  float currentTime = 0;
  float duration = 1;
  bool isOpen = false;  ///< The state the scene starts in.
  engine::Ref<engine::ParticleSystem> particles_smoke, particles_bottom;
  engine::AssetPtr<engine::Material> mat;  ///< The mask's own copy, made at start.
  engine::Color col{1};
  engine::Ref<engine::MeshRenderer> mask_meshRenderer;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Swing(bool open);
  void StopParticles();
};

/// Kernels hopping in the glass of a popcorn machine, each sliding to and fro along its own phase. Only while seen.
class HQ_PopcornMachine : public engine::Component {
 public:
  struct Popcorn {
    static void Describe(engine::Type<Popcorn>& type);

    /// A fresh hop of that height, from its start.
    void SetJumpHeight(float height);

    engine::Ref<engine::Transform> transform;
    engine::Vec3 currentPos{0};  ///< Its local position at start; only z is kept.
    float horizontalSpeed = 5;
    float randomOffset = 5;
    float jump_curTime = 0;
    float jump_height = 1;
    float jump_dur = 0.2f;
  };

  static void Describe(engine::Type<HQ_PopcornMachine>& type);

  void UpdatePopcorn(int index, float timeStep);
  void OnVisibilityChange(bool visible) { SetEnabled(visible); }

  float limit_X_min = -1, limit_X_max = 1;  ///< Local x.
  engine::Ref<engine::Transform> popcornWrapper;
  float minJump = 2, maxJump = 4;
  engine::Curve jumpCurve = engine::Curve::Constant(0);  ///< Height over one hop, 0 to 1.
  float horizontalSpeed = 5;                             ///< Each kernel has its own; this one isn't read.
  std::vector<Popcorn> popcorns;
  engine::Ref<VisibilityDetector> vd;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// A screen that flips through its pictures every `delay` while in view.
class HQ_ScreenAnimation : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_ScreenAnimation>& type);

  /// Coming into view holds the current picture for one more `delay`.
  void OnVisibilityChanged(bool visible);

  engine::Ref<engine::SpriteRenderer> spriteRenderer;
  engine::Ref<VisibilityDetector> vd;
  float nextTick = 0;
  float delay = 0.5f;
  std::vector<engine::AssetPtr<engine::Sprite>> sprites;
  int currentIndex = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
};

/// The mayor's model of the town on its table. The first player to land on it knocks every piece flying.
/// Whatever touches a collider on its own body counts, triggers included.
class HQ_TownMockup : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_TownMockup>& type);

  /// Sets the pieces loose, once.
  void OnTableHit();

  std::vector<engine::Ref<engine::Body>> rbs;  ///< Held still until then.
  bool isDone = false;
  engine::Vec2 force{0};
  float torque = 0;
  engine::AssetPtr<RumbleAsset> rumble_OnDestroy;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnContactEnter(const engine::Contact& contact) override;
  /// A trigger over the table top counts as a touch, since a player's body hovers above the little houses.
  void OnTriggerEnter(engine::Collider& other) override { Hit(other); }
  void Hit(engine::Collider& other);
};

/// The warehouse's building robot; its hammering clip calls `PlayHammerSFX` on each blow.
class HQ_Warehouse_BuildingRobot : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_Warehouse_BuildingRobot>& type);

  void PlayHammerSFX();

  engine::Ref<engine::Transform> hammerTarget;
  engine::AssetPtr<SFX_Object> SFX_Hammer;
  float hammer_multiplier = 0.5f;
};

/// The walking machine that saws trunks into logs and shoots them out; its clip calls the four hooks.
class HQ_Warehouse_LogMachine : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_Warehouse_LogMachine>& type);

  void Launch_StepL();
  void Launch_StepR();
  void Launch_Machine();
  void Launch_Shoot();

  engine::AssetPtr<SFX_Object> SFX_Step, SFX_Machine, SFX_ShootLog;
  engine::Ref<engine::Transform> transform_stepL, transform_stepR, transform_machine, transform_shootPos;
};

/// The popcorn plant's lift that carries sacks up to the hopper; its clip calls up, down and stop.
class HQ_Warehouse_PopcornMachine : public engine::Component {
 public:
  static void Describe(engine::Type<HQ_Warehouse_PopcornMachine>& type);

  void Launch_Up();
  void Launch_Down();
  /// Cuts the running lift sound, if any, with a clunk.
  void Launch_Stop();

  engine::AssetPtr<SFX_Object> SFX_StairliftUp, SFX_StairliftDown, SFX_StairliftStop;
  engine::Ref<SoundSystem_SFXPlayer> SFX_Player;  ///< The lift sound that is running.
  engine::Ref<engine::Transform> transform_stairliftTarget;

 private:
  void Run(const engine::AssetPtr<SFX_Object>& sound);
};
