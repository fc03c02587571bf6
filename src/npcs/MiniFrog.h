#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/dialogue/dialogueSegment.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

class AutoJuicer;
class Bobo;
class dialogueModule;
class NPC;
class RumbleAsset;
class SceneSO;
class SFX_Object;

/// A frog that asks whether the player wants to go somewhere dangerous, and beams them there if so.
class MiniFrog : public engine::Component {
 public:
  enum class MouthState { CLOSED, OPEN, TALKING };

  static void Describe(engine::Type<MiniFrog>& type);

  void StartTalking();
  void StopTalking();

  engine::AssetPtr<SceneSO> Scene_ToTeleport;
  engine::Ref<dialogueModule> dm;
  engine::Ref<engine::MeshRenderer> smr;  ///< Its blend shape closes the mouth.
  engine::Ref<AutoJuicer> autoJuicer;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Transform> transform_lineRenderer;
  engine::Ref<engine::Transform> transform_lookPoint;
  engine::AssetPtr<SFX_Object> SFX_Teleport;
  engine::AssetPtr<RumbleAsset> rumble_teleportationLoop, rumble_teleportationBoom;
  dialogueSegment dial_ask{"dangerousPlace", dialogueType::Common};
  dialogueSegment customDial;
  bool overrideDefaultDialogue = false;
  float mouthSpeed = 10;

  MouthState CurrentMouthState = MouthState::CLOSED;
  float smr_currentValue = 1;  ///< How closed the mouth is.
  float mouthValueOnStartTalking = 0;

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Sequence _Talk(engine::Ref<NPC> listener);
  engine::Sequence _LowerBeam(engine::Ref<Bobo> player, float depth);
  engine::Sequence _Charge(engine::Ref<Bobo> player);
  engine::Sequence _Flash(engine::Ref<Bobo> player);
};
