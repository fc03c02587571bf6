#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class ActionModule;
class Door;
class Inventory_Object;
class NPC;
class RumbleAsset;
class SFX_Object;

/// The temple's sealed door. Each apple offered at its altar lights an emblem and lifts a pair of latches; the last one
/// opens it. The count is saved.
class MountainVillage_TempleEntrance : public engine::Component {
 public:
  struct AppendiceDual {
    static void Describe(engine::Type<AppendiceDual>& type);
    /// From 0, shut, to 1.
    void SetAngle(float lerp) const;

    engine::Ref<engine::Transform> LeftApp, RightApp;
    float minAngle = 0, maxAngle = 0;
  };

  static void Describe(engine::Type<MountainVillage_TempleEntrance>& type);

  void InstantSetupOpen();
  /// Offers every apple that the player carries and the door still needs.
  void AddApple(NPC* npc, int param);

  engine::AssetPtr<Inventory_Object> Apple;
  int NeededApple = 3;
  int CurrentAppleCount = 0;
  engine::Ref<ActionModule> am;
  engine::Ref<Door> templeDoor;
  engine::Ref<engine::Transform> SlideDoorTransform, DoorDefaultPos, DoorHidePos;
  std::vector<engine::Ref<engine::MeshRenderer>> ApplesRenderer;
  engine::AssetPtr<engine::Material> FullMat, EmptyMat;
  engine::Ref<engine::Transform> FakeAppleTransform, ApplePath_Start, ApplePath_End;
  float ApplePath_Duration = 0;
  std::vector<AppendiceDual> Appendices;
  engine::Ref<engine::Transform> LookTarget_Appendices;
  engine::Ref<engine::ParticleSystem> DoorParticles, RoofParticles;
  engine::AssetPtr<SFX_Object> SFX_Apple1, SFX_Apple2, SFX_Apple3;
  engine::AssetPtr<RumbleAsset> rumble_app, rumble_doorOpen;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void Show(int apples, bool open);
  bool PlayerHasApple() const;
  engine::Sequence _Offer();
  engine::Sequence _FlyApple();
  engine::Sequence _LiftLatches();
  engine::Sequence _OpenDoor();
};
