#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "services/util/Interpolator.h"

class Bobo;
class BoboCamera_Multiplayer;

namespace Bobolulu::SplitCamera {

enum class SplitCameraState { None, Merged, Split };

/// Splits the screen between the two players when they part, and joins it when they meet again.
/// It sits on the first player's camera, over whose picture it lays the second's.
class SplitCamera : public engine::Component, public engine::CameraEffect {
 public:
  static inline engine::Ref<SplitCamera> S;
  static void Describe(engine::Type<SplitCamera>& type);

  /// These two return false when the screen already was so.
  bool Split();
  bool Merge();
  void UpdatePlayersPosition();
  void OnResolutionChanged() { requestResolutionChange = true; }
  void CheckForResolution();
  void InitializeTexture(bool isFirstTime);

  engine::Ref<BoboCamera_Multiplayer> BoboCamera1, BoboCamera2;
  engine::Ref<engine::Transform> Target1, Target2;
  engine::Vec2 BasicOffset{0};
  float SplitDistance = 30;
  /// How far each camera looks past its player to the other. The screen joins at twice this distance.
  float TargetOffsetFromCentre = 0;
  Interpolator Speed;  ///< From a vehicle's speed to how far its driver's camera looks ahead.
  engine::AssetPtr<engine::Shader> SplitShader;
  float BorderWidth = 0.1f;
  engine::Color BorderColor = engine::Color::black;

  SplitCameraState State = SplitCameraState::None;
  engine::Ref<Bobo> Player1, Player2;
  engine::AssetPtr<engine::Material> SplitMaterial;
  engine::AssetPtr<engine::RenderTexture> Texture2;

 private:
  void OnCreate() override;
  void OnUpdate() override { CheckForResolution(); }
  void OnAfterFrame() override;
  void OnRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination) override;
  /// Only a split screen lays anything over the first player's picture.
  bool ReworksPicture() const override { return State == SplitCameraState::Split; }
  void SetShaderValues();
  engine::Vec2 VehicleOffset(engine::Ref<Bobo> player) const;

  engine::Ref<engine::Camera> Camera2;
  engine::Vec2i currentResolution{0};
  bool requestResolutionChange = false;
};

}  // namespace Bobolulu::SplitCamera
