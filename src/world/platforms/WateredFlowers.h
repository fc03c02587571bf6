#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Body;
class LineRenderer;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
}  // namespace engine
class ActionModule;
class AutoJuicer;
class NPC;
class SFX_Object;

/// A folded flower that opens into a platform when a hat waters it.
class FlowerPlatform_WithWater : public engine::Component {
 public:
  enum class FlowerPlatform_State { RESTING, UNFOLDING, PAUSING, FOLDING };

  struct FlowerPart {
    static void Describe(engine::Type<FlowerPart>& type);

    engine::Ref<engine::Transform> transform;
    float Angle_Normal = 0, Angle_Action = 0;
    engine::Vec3 LerpAngle{0};  ///< Its x and y are the part's other two angles.
  };

  static void Describe(engine::Type<FlowerPlatform_WithWater>& type);

  void OnHatAction(NPC* npc, int param);
  void Unfold(NPC* npc, int param);
  void DebugUnfold() { Unfold(nullptr, 0); }
  void SetupLine();
  /// Folds it, with the standing surface off at the full height. It runs at creation.
  void EditorUpdated();

  float MinHeight = 0, MaxHeight = 0;
  float MiddlePosition = 0.5f;  ///< As a share of the top's height.
  float Duration_Unfolding = 0.5f;
  bool ShouldFoldBack = true;
  float Duration_Folding = 0.5f;
  float Duration_Pausing = 5;
  std::vector<FlowerPart> Parts;
  engine::Ref<engine::Body> rb;
  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::Transform> TopWrapper, MiddleWrapper;
  engine::Ref<engine::LineRenderer> lineRendo;
  engine::Ref<ActionModule> am;
  engine::AssetPtr<SFX_Object> SFX_Grow, SFX_Shrink;
  engine::Ref<engine::ParticleSystem> particles_leaves;  ///< Optional.
  FlowerPlatform_State CurrentState = FlowerPlatform_State::RESTING;

 private:
  void OnCreate() override { EditorUpdated(); }
  void OnStart() override;
  void OnUpdate() override;
  void Enter(FlowerPlatform_State state);
  /// The share of `duration` that the state has lasted, before it counts this frame.
  float Elapse(float duration);
  void UpdateUnfolding();
  void UpdatePausing();
  void UpdateFolding();
  /// From 0 folded to 1 open, and beyond.
  void Pose(float openness);

  float CurrentTime = 0;
};

/// A closed flower that opens for good when a hat waters it.
class Flower_ToWater : public engine::Component {
 public:
  static void Describe(engine::Type<Flower_ToWater>& type);

  void OnHatAction(NPC* npc, int param);
  void Open(NPC* npc, int param);
  void InstantOpen() { Show(true); }
  void InstantClose() { Show(false); }

  engine::Ref<ActionModule> am;
  engine::Ref<AutoJuicer> autoJuicer;
  engine::Ref<engine::Transform> hatTarget;
  engine::Ref<engine::MeshRenderer> meshRenderer;
  engine::AssetPtr<engine::Mesh> mesh_open, mesh_closed;
  engine::AssetPtr<engine::Material> material_open, material_closed;
  engine::AssetPtr<SFX_Object> SFX_OnOpen;
  bool isOpen = false;

 private:
  void OnStart() override;
  void Show(bool open);
};
