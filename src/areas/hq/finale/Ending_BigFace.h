#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class LocalPerlinMove;
class NewMouth;
class dialogueModule;
enum class expressionEnum;

/// The face that is the whole ending room: its eyes follow a target, its eyelids are the room mesh's first blend
/// shape, and the room's colour tells the mood of what it says.
class Ending_BigFace : public engine::Component {
 public:
  static constexpr float closedLids = 100;  ///< The room mesh's blend weight with the eyelids shut.

  static void Describe(engine::Type<Ending_BigFace>& type);

  void Open();
  void Close();
  /// The speaker's expression, shown by the room: a mad line also shakes the view.
  void OnRoomAct(expressionEnum expression);
  void SwitchColor(engine::Color color, float duration);
  void LookAt(engine::Ref<engine::Transform> target) { lookTarget = target; }
  void StopLookAt() { lookTarget = nullptr; }
  void OnRoomSpeechStart();
  void OnRoomSpeedEnd();

  engine::AssetPtr<engine::Material> mat;
  engine::Color col;
  bool isUpdatingEyelids = false;
  engine::Ref<engine::Transform> eyesWrapper;
  engine::Ref<engine::MeshRenderer> smr_room;
  float limit_X = 0.5f, limit_Y = 0.3f;
  float eyesSpeed = 5;
  engine::Ref<engine::Transform> transform_eyesParent;
  engine::Ref<engine::Transform> lookTarget;
  engine::Vec3 defaultEyesPos{0}, currentEyesPos{0};
  engine::Color oldColor, newColor;
  engine::Ref<LocalPerlinMove> perlin;
  float eyeLids_lerp = 0;  ///< 0 closed, 1 open.
  float eyeLids_speed = 3;
  bool isOpen = false;
  engine::Ref<dialogueModule> dm;
  engine::Ref<NewMouth> mouth;
  engine::Color color_neutral, color_mad, color_excited, color_sad;
  float colorLerp_duration = 2, colorLerp_currentTime = 0;
  bool isUpdatingColor = false;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void FollowTarget(float dt);
  void MoveEyelids(float dt);
  void FadeColor(float dt);
  void ShowEyelids();
};
