#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

class Inventory_Object;

/// Shows an object in the world: held up over the player's head, or flying from him to whoever gets it.
class Inventory_GiveObject : public engine::Component {
 public:
  enum class TryAnimEnum { OBJECT, PAUSE, INTERROGATION };

  static void Describe(engine::Type<Inventory_GiveObject>& type);

  /// Holds it up until it turns into a question mark. Null does nothing.
  void TryFor(const engine::AssetPtr<Inventory_Object>& obj);
  void DebugTry() { TryFor(DebugObject); }
  /// Only shows it: the caller takes the object out of the inventory.
  engine::Sequence _GiveObject(engine::AssetPtr<Inventory_Object> obj, engine::Vec2 startPosition,
                               engine::Vec2 endPosition);
  void SetupObject(const Inventory_Object& obj);

  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::AssetPtr<engine::Mesh> interrogationMesh;
  engine::AssetPtr<engine::Material> interrogationMat;
  engine::AssetPtr<Inventory_Object> DebugObject;
  float TryDuration_Obj = 1;
  float TryDuration_Pause = 0.5f;
  float TryDuration_Interrogation = 1;
  float Try_MaxOffset = 2;

  bool isTrying = false;
  bool isGivingObject = false;  ///< A hand-over ends any try.
  TryAnimEnum TryAnim_Status = TryAnimEnum::OBJECT;

 private:
  void OnUpdate() override;
  void AdvanceTry();
  void BeginPhase(TryAnimEnum phase);
  void PoseOverPlayer(float shown, float angle);

  float Try_CurrentTime = 0;
};

/// Marks the object on which things are tried.
class Inventory_TryObject : public engine::Component {};
