#pragma once

#include <string>
#include <vector>

#include "engine/base/Signal.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "world/mechanisms/ActivableByButton.h"

namespace engine {
class Animator;
class Body;
class Collider;
class LineRenderer;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class Renderer;
}  // namespace engine

class ActionModule;
class BaseButton;
class Fuse;
class Inventory_Object;
class NPC;
class RumbleAsset;
class SFX_Object;
class Worm;

/// An iron pin that a lever raises out of a mine's gallery and lets down again, hanging from a rope.
class Mine_Blocker : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_Blocker>& type);

  /// The argument is there for the lever's signal; the pin always travels.
  void Open(bool instant);
  void Close(bool instant);
  void SwitchState();
  /// Still travelling.
  bool isMoving() const { return enabled(); }

  engine::Ref<BaseButton> lever;
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Transform> pin_UP, pin_DOWN;
  engine::Ref<engine::LineRenderer> lineRenderer;
  bool isOpen = false;
  float CurrentLerp = 0;  ///< 0 down, 1 up.
  float speed = 1;        ///< Of the lerp, per second.
  engine::AssetPtr<SFX_Object> SFX_OnOpen;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void PlacePin();

  std::vector<engine::Vec3> points;
};

/// A barrel of blasting powder that its switch sets off, at once or through a burning fuse. With `ShouldBeSaved` it
/// stays blown up on later visits.
class Mine_ExplosiveBarrel : public ActivableByButton {
 public:
  static void Describe(engine::Type<Mine_ExplosiveBarrel>& type);

  void SetupExplosion(bool instant);
  void Explode();
  /// The state of a barrel that blew up on an earlier visit: gone, and no longer in the way.
  void InstantExplode();
  void LaunchFuse();
  void SetNewID();

  bool hasExploded = false;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::AssetPtr<engine::Mesh> mesh_exploded;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::ParticleSystem> particles_explosion, particles_smoke;
  bool fullyDisappear = false;
  bool withFuse = false;
  engine::Ref<Fuse> fuse;
  engine::AssetPtr<SFX_Object> SFX_Explosion;
  bool ShouldBeSaved = false;
  int PuzzleID = 0;
  float camCooldownAfterExplosion = 1.5f;
  float camDeleteTargetTime = 0;
  engine::AssetPtr<RumbleAsset> rumble_onExplode;
  engine::Signal<> callback, callback_instant;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnUpdate() override;
};

/// The empty cradle of a detonator: its outline shows while a player who carries one is near, and the detonator
/// appears in it once he puts it there.
class Mine_MissingDetonator : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_MissingDetonator>& type);

  void Show(NPC* npc, int param);
  void Hide(NPC* npc, int param);
  void Resolve(NPC* npc, int param);
  /// Shows it placed, without a sound or taking anything, as when its barrel blew up on an earlier visit.
  void InstantResolve();

  engine::AssetPtr<Inventory_Object> obj_detonator;
  engine::Ref<ActionModule> am;
  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::Object> go_detonator;
  engine::Color color{1};
  bool shouldShow = false;
  bool isResolved = false;
  float lerp = 0;  ///< The outline's alpha.
  engine::AssetPtr<SFX_Object> SFX_OnPlaced;
  float speed = 10;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void ApplyAlpha();
};

/// The rocks that come down behind the party. The animator shows them up in the roof, falling, or lying fallen.
class Mine_RockFall : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_RockFall>& type);

  void Set_Prefall();
  void Set_Fall();
  void Set_AfterFall();

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Collider> collido;  ///< The fallen rock's.
  engine::Ref<engine::Transform> lookTarget;
  engine::AssetPtr<SFX_Object> SFX_RockFall;

  static inline const std::string ID_PREFALL = "PREFALL", ID_FALL = "FALL", ID_AFTERFALL = "AFTERFALL";
};

/// A skull of mud by a worm's hole: knock on it and its maker pops up.
class Mine_Skull : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_Skull>& type);

  void OnActivation(NPC* npc, int param);

  engine::Ref<ActionModule> am;
  engine::Ref<Worm> worm;

  static constexpr auto dial_skull = "skull1", dial_skull2 = "skull2";

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
};

/// A ring of platforms that a chain drags round its nodes, carrying whoever stands on them.
class Mine_MechanicalPlatforms : public engine::Component {
 public:
  struct Platform {
    static void Describe(engine::Type<Platform>& type);

    engine::Ref<engine::Body> rb;
    int indexTarget = 0;  ///< The node it heads for.
  };

  static void Describe(engine::Type<Mine_MechanicalPlatforms>& type);

  /// One step of one platform: its new target node and the velocity that gets it there.
  static engine::Vec2 Step(engine::Vec2 position, const std::vector<engine::Vec2>& loop, int& indexTarget, float speed,
                           float step);

  std::vector<engine::Ref<engine::Transform>> nodes;  ///< A closed loop.
  std::vector<Platform> platforms;
  int Count = 3;     ///< How many of them move; never more than the list holds.
  float speed = 10;  ///< Its sign is the way round.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnPhysicsStep() override;
};

class Mine_WagonPath;

/// A bend of a wagons' route.
class Mine_WagonPath_Node : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_WagonPath_Node>& type);

  engine::Ref<Mine_WagonPath> Path;
};

/// The route that the wagons take out of sight, drawn among the debug lines for whoever lays out a level; the ride
/// itself needs none of it.
class Mine_WagonPath : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_WagonPath>& type);

  std::vector<engine::Ref<Mine_WagonPath_Node>> Nodes;

 private:
  void OnAfterFrame() override;
};

/// Eyes in a dark hole that open when a player comes by, blink a few times and close for good once he has gone.
class Mine_WormsEyes : public engine::Component {
 public:
  static void Describe(engine::Type<Mine_WormsEyes>& type);

  void Launch();
  void Close();

  engine::Ref<engine::Renderer> rendo;
  bool isBlinking = false;
  int blinkCount = 4;
  float nextBlink = 0, nextOpenEyes = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void ScheduleBlink();
};
