/*
 * Compares the distance between two targets after each frame and keeps the screen merged or split
 * accordingly. While merged, each camera also follows the other's target; while split, each
 * follows its own and is offset towards the other. The second camera stays disabled and is
 * rendered by hand into `Texture2`, which `SplitMaterial` then combines with the first camera's
 * picture. The texture must therefore be known to both the camera and the material.
 */
#include "characters/camera/SplitCamera.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera_Multiplayer.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "world/vehicles/Vehicle.h"

using namespace engine;

namespace Bobolulu::SplitCamera {

void SplitCamera::Describe(Type<SplitCamera>& type) {
  type.Order(Order::Default)
      .Required("BoboCamera1", &SplitCamera::BoboCamera1)
      .Required("BoboCamera2", &SplitCamera::BoboCamera2)
      .Required("Target1", &SplitCamera::Target1)
      .Required("Target2", &SplitCamera::Target2)
      .Field("BasicOffset", &SplitCamera::BasicOffset)
      .Field("SplitDistance", &SplitCamera::SplitDistance)
      .Required("TargetOffsetFromCentre", &SplitCamera::TargetOffsetFromCentre)
      .Field("Speed", &SplitCamera::Speed)
      .Required("SplitShader", &SplitCamera::SplitShader)
      .Field("BorderWidth", &SplitCamera::BorderWidth)
      .Field("BorderColor", &SplitCamera::BorderColor);
}
ENGINE_COMPONENT(SplitCamera);

void SplitCamera::OnCreate() {
  S = this;
  currentResolution = Window::Get().size();
  Camera2 = BoboCamera2->camComp;
  InitializeTexture(true);
  Camera2->SetEnabled(false);

  // With an offset of 8 and an aspect of 2 the size is 8, so the view is 32 wide and a player 8
  // from its centre stands a quarter of the way in.
  const float size = 2 * TargetOffsetFromCentre / Window::Get().aspect();
  for (const Ref<BoboCamera_Multiplayer> camera : {BoboCamera1, BoboCamera2}) {
    camera->InstantResize(size);
    camera->SetDefaultSize(size);
    camera->offset = WithZ(BasicOffset);
  }
  SplitMaterial = std::make_shared<Material>();
  SplitMaterial->shader = SplitShader;
  SetShaderValues();
  Player1 = Target1->object().Get<Bobo>();
  Player2 = Target2->object().Get<Bobo>();
}

// The first call comes before `SplitMaterial` exists, so it leaves the material alone and
// `SetShaderValues` hands over the texture later. Later calls must give the new texture to both.
void SplitCamera::InitializeTexture(bool isFirstTime) {
  Texture2 = std::make_shared<RenderTexture>(Window::Get().size(), 2);
  Texture2->filter = Texture::Filter::Point;
  Camera2->target = Texture2;
  if (!isFirstTime) SplitMaterial->SetTexture("_Camera2Tex", Texture2);
}

void SplitCamera::SetShaderValues() {
  SplitMaterial->SetTexture("_Camera2Tex", Texture2);
  SplitMaterial->SetFloat("_BorderWidth", BorderWidth);
  SplitMaterial->SetColor("_BorderColor", BorderColor);
  SplitMaterial->SetFloat("_MergeDistance", 2 * SplitDistance);
}

// The exchange stores the new size and returns the old one for the comparison. A change only
// raises a request, which `OnAfterFrame` carries out.
void SplitCamera::CheckForResolution() {
  if (std::exchange(currentResolution, Window::Get().size()) != Window::Get().size()) OnResolutionChanged();
}

bool SplitCamera::Split() {
  // Runs before the early return, so changes to the border or to `SplitDistance` reach the shader
  // while the screen is already split.
  SetShaderValues();
  if (std::exchange(State, SplitCameraState::Split) == SplitCameraState::Split) return false;
  BoboCamera1->TargetToFollow_2nd = BoboCamera2->TargetToFollow_2nd = nullptr;
  return true;
}

bool SplitCamera::Merge() {
  if (std::exchange(State, SplitCameraState::Merged) == SplitCameraState::Merged) return false;
  BoboCamera1->TargetToFollow_2nd = Target2;
  BoboCamera2->TargetToFollow_2nd = Target1;
  // Clears the look-ahead and vehicle offsets that `UpdatePlayersPosition` left behind.
  BoboCamera1->offset = BoboCamera2->offset = WithZ(BasicOffset);
  return true;
}

// Decided here rather than while drawing, so that a run plays the same with and without a display.
void SplitCamera::OnAfterFrame() {
  if (std::exchange(requestResolutionChange, false)) InitializeTexture(false);
  // Splitting and joining use different limits so the screen doesn't flicker between them. With a
  // `SplitDistance` of 30 and an offset of 10, it splits beyond 30 and joins at 20 or less; at 25
  // it stays as it is. This needs twice the offset to be below `SplitDistance`.
  const float limit = State == SplitCameraState::Split ? 2 * TargetOffsetFromCentre : SplitDistance;
  // The first pass merges at any distance, so both cameras get their second target before a split
  // can take it away.
  if (State == SplitCameraState::None || glm::distance(Target1->position2(), Target2->position2()) <= limit) {
    Merge();
  } else {
    Split();
    UpdatePlayersPosition();
  }
}

void SplitCamera::OnRenderImage(RenderTexture& source, RenderTexture& destination) {
  // Must come before the blit, which reads the picture this leaves in `Texture2`.
  Camera2->Render();
  Graphics::Blit(source, destination, SplitMaterial.get());
}

void SplitCamera::UpdatePlayersPosition() {
  SplitMaterial->SetVector("_Position1", Vec4(Target1->position(), 0));
  SplitMaterial->SetVector("_Position2", Vec4(Target2->position(), 0));
  const Vec2 toOther = Rotated(right2, Heading(Target2->position2() - Target1->position2()));
  // The vertical part is halved: with an offset of 8, a player to the right gives (8, 0) and one
  // straight above gives (0, 4). The second camera gets the opposite.
  const Vec2 lookAhead = toOther * TargetOffsetFromCentre * Vec2(1, 0.5f);
  BoboCamera1->offset = WithZ(BasicOffset + lookAhead + VehicleOffset(Player1));
  BoboCamera2->offset = WithZ(BasicOffset - lookAhead + VehicleOffset(Player2));
}

// Zero when the target has no `Bobo` or the player is in no vehicle. Only horizontal speed counts.
Vec2 SplitCamera::VehicleOffset(Ref<Bobo> player) const {
  const Vehicle* vehicle = player ? player->CurrentVehicle.get() : nullptr;
  return {vehicle ? Speed.GetValue(vehicle->rb->velocity().x) : 0, 0};
}

}  // namespace Bobolulu::SplitCamera
