#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

class ActionModule;
class Inventory_Object;
class SFX_Object;

/// The scarecrow that takes the face that the player painted, and of which the giant robot leaves half.
class MountainVillage_Scarecrow : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillage_Scarecrow>& type);

  void PutFaceRuntime();
  void SwitchToHalf();
  void EnableRuntime();
  void DisableAction();

  engine::Ref<ActionModule> am;
  engine::Ref<engine::Object> NormalFace, PlayerFace, NormalScarecrow, HalfScarecrow;
  engine::AssetPtr<Inventory_Object> ScarecrowFace;
  engine::AssetPtr<SFX_Object> SFX_OnPutFace;

  bool hasPlayerFace = false;

 private:
  void OnStart() override;
};
