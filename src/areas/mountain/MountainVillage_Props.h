#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class Body;
class Material;
class MeshRenderer;
}  // namespace engine

class ActionModule;
class CamBounds;
class DestroyableWall;
class dialogueModule;
class NPC;
class SFX_Object;
class SpecialPlatform;

/// A hanging toy that swings when a player brushes past it.
class MountainVillage_BeastPlush : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_BeastPlush>& type);

  /// Ignored while it swings.
  void Swing(int direction);

  engine::Ref<engine::Transform> ToSwing;
  float maxAngle = 30;
  float duration = 5;
  float SwingSpeed = 5;

 private:
  void OnTriggerEnter(engine::Collider& other) override;

  engine::RunningSequence swing_;
};

/// A leaf that tilts under a player.
class MountainVillage_GiantPlant_Platform : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_GiantPlant_Platform>& type);

  void Step_On() { TiltTo(targetAngle); }
  void Step_Off() { TiltTo(0); }

  engine::Ref<SpecialPlatform> sp;
  engine::Ref<engine::Body> rb;
  float targetAngle = -20;

 private:
  void OnStart() override;
  void OnPhysicsStep() override;
  void TiltTo(float angle);

  float currentRotation = 0;
  float currentTarget = 0;
};

/// Hides the way down to the metro until the story opens it, or a player comes up through it.
class MountainVillage_MetroEntrance : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_MetroEntrance>& type);

  engine::Ref<DestroyableWall> destroyableWall;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::Ref<engine::Collider> collido, trigger;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void SetCovered(bool covered);
};

/// Has the first player step up to the eyepiece. What `Event_OnLooking` shows them ends by calling `Release`.
class MountainVillage_Telescope : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_Telescope>& type);

  void Launch(NPC* npc, int param);
  void Release();

  engine::Ref<ActionModule> am;
  engine::Ref<engine::Transform> pos_BoboPos;
  engine::Signal<> Event_OnLooking;

 private:
  void OnStart() override;
  engine::Sequence _Look(engine::Ref<NPC> viewer);
};

/// Shows its pictures one after the other, each with a line.
class MountainVillage_Television : public engine::Component {
 public:
  struct TelevisionFrame {
    static void Describe(engine::Type<TelevisionFrame>& type);

    engine::AssetPtr<engine::Material> frameMat;
    dialogueSegment dialSegment;
  };

  static void Describe(engine::Type<MountainVillage_Television>& type);

  void Play(NPC* viewer, int /*param*/) { StartSequence(_Play(viewer)); }

  engine::Ref<ActionModule> am;
  engine::Ref<dialogueModule> dm;
  engine::Ref<CamBounds> camBounds;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::AssetPtr<engine::Material> BlackMat;
  std::vector<TelevisionFrame> frames;
  engine::Ref<engine::Transform> posLeft, posRight;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  engine::Sequence _Play(engine::Ref<NPC> viewer);
};

/// Gives the robot that mends the village its hammer's sound.
class MountainVillage_PostGame_GiantRepairRobot : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_PostGame_GiantRepairRobot>& type);

  void LaunchHammer();

  engine::AssetPtr<SFX_Object> SFX_Hammer;
  engine::Ref<engine::Transform> transform_hammer;
};
