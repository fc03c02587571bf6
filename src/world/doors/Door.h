#pragma once

#include "core/TransitionType.h"
#include "engine/base/Signal.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class ActionModule;
class CamBounds;
class dialogueModule;
class House;
class Inventory_Object;
class NPC;
class SceneSO;

/// A door that swings open and takes a body to another door, behind a screen transition.
class Door : public engine::Component {
 public:
  enum class DoorTypeEnum { TO_HOUSE, TO_SCENE, TO_DOOR };

  static void Describe(engine::Type<Door>& type);

  void Enter(NPC* npc, int param);
  void LaunchLockedDialogue(NPC* npc);
  /// Without a dialogue it says what every locked door says. The key is only noted, for the story to read.
  void Lock(std::optional<dialogueSegment> dialSegment = {}, engine::AssetPtr<Inventory_Object> Key = nullptr);
  void SetLockedDial(std::optional<dialogueSegment> dialSegment);
  void Unlock() { isLocked = false; }
  bool IsAnotherDoor() const { return DoorType != DoorTypeEnum::TO_SCENE; }
  bool NeedObject() const { return ObjectNeeded != nullptr; }

  engine::Ref<ActionModule> actionModule;
  engine::Ref<::dialogueModule> dialogueModule;
  engine::Ref<engine::Transform> doorTransform;  ///< The leaf, with its origin at the hinge.
  engine::Ref<engine::MeshRenderer> doorRenderer;
  engine::Ref<engine::Transform> doorHoleTransform;
  engine::Ref<engine::MeshRenderer> doorHoleRenderer;
  DoorTypeEnum DoorType = DoorTypeEnum::TO_HOUSE;
  engine::Ref<Door> LinkedDoor;
  engine::Ref<House> ToHouse;  ///< Without one, a TO_HOUSE door leads out.
  engine::AssetPtr<SceneSO> NextScene;
  TransitionType TransitionEnter = TransitionType::CIRCLE, TransitionExit = TransitionType::CIRCLE;

  // On arrival through a TO_DOOR door.
  bool ShouldUseWorldLimits = false;
  engine::Ref<CamBounds> InstantCamBounds;
  engine::Signal<> OnEnter;

  bool isLocked = false;
  bool ShouldTalkWhenLocked = true;
  engine::AssetPtr<Inventory_Object> ObjectNeeded;
  bool Locked_UseDefaultDial = true;
  dialogueSegment CustomLockedDialogue;

 protected:
  void OnStart() override;
  virtual engine::Sequence _Open(engine::Ref<NPC> npc);

  /// Logs an error if there is none.
  bool HasLinkedDoor() const;
  engine::Sequence _WalkUp(engine::Ref<NPC> npc);
  /// Puts the body just in front of the hole, and returns the depth that it had.
  float StepInside(NPC& npc, float clearance) const;
  void CloseScreen() const;
  engine::Sequence _ReopenScreen();
  void CarryToLinkedDoor(NPC& npc) const;
  void EnterOrLeaveHouse(NPC& npc) const;

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence _SwingLeaf(float from, float to);
  void ArriveByDoor(NPC& npc);
};

/// An open doorway whose darkness closes over the body. It alone can lead to another scene.
class Door_FadingDoor : public Door {
 public:
  static void Describe(engine::Type<Door_FadingDoor>& type);

 private:
  void OnStart() override;
  engine::Sequence _Open(engine::Ref<NPC> npc) override;
  engine::Sequence _GoThrough(engine::Ref<NPC> npc);
  engine::Sequence _Darken();

  engine::AssetPtr<engine::Material> doorMaterial;
};
