/*
 * Two kinds of flower that react to a hat action. In both, the action module's event asks the hat
 * pool to launch the action, and the callback handed over does the opening. The platform flower
 * then runs a small state machine in OnUpdate, from unfolding through a pause to folding and rest,
 * and is enabled only while it has something to animate. The other flower just swaps its mesh and
 * material. Each disables its action module on opening, so that it takes no second action while
 * open.
 */
#include "world/platforms/WateredFlowers.h"

#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "progress/inventory/InventoryManager.h"
#include "progress/inventory/hats/HatPool.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

void SetLocalHeight(Transform& transform, float y) {
  const Vec3 position = transform.localPosition();
  transform.SetLocalPosition({position.x, y, position.z});
}

}  // namespace

void FlowerPlatform_WithWater::FlowerPart::Describe(Type<FlowerPart>& type) {
  type.Required("transform", &FlowerPart::transform)
      .Field("Angle_Normal", &FlowerPart::Angle_Normal)
      .Field("Angle_Action", &FlowerPart::Angle_Action)
      .Field("LerpAngle", &FlowerPart::LerpAngle);
}

void FlowerPlatform_WithWater::Describe(Type<FlowerPlatform_WithWater>& type) {
  type.Field("MinHeight", &FlowerPlatform_WithWater::MinHeight)
      .Field("MaxHeight", &FlowerPlatform_WithWater::MaxHeight)
      .Field("MiddlePosition", &FlowerPlatform_WithWater::MiddlePosition)
      .Field("Duration_Unfolding", &FlowerPlatform_WithWater::Duration_Unfolding)
      .Field("ShouldFoldBack", &FlowerPlatform_WithWater::ShouldFoldBack)
      .Field("Duration_Folding", &FlowerPlatform_WithWater::Duration_Folding)
      .Field("Duration_Pausing", &FlowerPlatform_WithWater::Duration_Pausing)
      .Field("Parts", &FlowerPlatform_WithWater::Parts)
      .Required("rb", &FlowerPlatform_WithWater::rb)
      .Required("collido", &FlowerPlatform_WithWater::collido)
      .Required("TopWrapper", &FlowerPlatform_WithWater::TopWrapper)
      .Required("MiddleWrapper", &FlowerPlatform_WithWater::MiddleWrapper)
      .Required("lineRendo", &FlowerPlatform_WithWater::lineRendo)
      .Required("am", &FlowerPlatform_WithWater::am)
      .Field("SFX_Grow", &FlowerPlatform_WithWater::SFX_Grow)
      .Field("SFX_Shrink", &FlowerPlatform_WithWater::SFX_Shrink)
      .Field("particles_leaves", &FlowerPlatform_WithWater::particles_leaves)
      .Action("DebugUnfold", &FlowerPlatform_WithWater::DebugUnfold);
}
ENGINE_COMPONENT(FlowerPlatform_WithWater);

void FlowerPlatform_WithWater::EditorUpdated() {
  // Places the body at the height that Pose gives the top when fully open. Pose itself never moves
  // rb, so the collider is switched on and off instead of travelling with the flower.
  rb->transform().SetPosition2(transform().position2() + up2 * MaxHeight);
  collido->SetEnabled(false);
  Pose(0);
}

void FlowerPlatform_WithWater::OnStart() { am->OnHatAction.Add(this, &FlowerPlatform_WithWater::OnHatAction); }

void FlowerPlatform_WithWater::OnHatAction(NPC* npc, int) {
  InventoryManager::S->hatPool->LaunchHatAction(npc, TopWrapper,
                                                [self = Ref(this)](NPC* by, int param) { self->Unfold(by, param); });
}

// Neither argument is used, which is why DebugUnfold can pass null. The action module stays
// disabled from here until OnUpdate reaches RESTING.
void FlowerPlatform_WithWater::Unfold(NPC*, int) {
  am->Disable();
  Enter(FlowerPlatform_State::UNFOLDING);
  SetEnabled(true);
  GameManager::SoundSystem->PlayW_SFX(SFX_Grow, rb->position());
  if (particles_leaves) particles_leaves->Play();
}

void FlowerPlatform_WithWater::Enter(FlowerPlatform_State state) {
  CurrentState = state;
  // Elapse measures each state with this one counter, so a change of state has to go through here
  // to start from 0.
  CurrentTime = 0;
}

float FlowerPlatform_WithWater::Elapse(float duration) {
  // The comparison caps the share at 1 and also avoids dividing by a zero duration, which gives 1
  // at once. With a duration of 0.5 and frames of 0.25, successive calls return 0, 0.5 and 1.
  const float share = CurrentTime >= duration ? 1 : CurrentTime / duration;
  CurrentTime += Time::delta();
  return share;
}

void FlowerPlatform_WithWater::OnUpdate() {
  switch (CurrentState) {
    // This is also the initial state, so the first update after creation enables the action module
    // and then puts the component to sleep.
    case FlowerPlatform_State::RESTING:
      am->Enable();
      return SetEnabled(false);
    case FlowerPlatform_State::UNFOLDING:
      return UpdateUnfolding();
    case FlowerPlatform_State::PAUSING:
      return UpdatePausing();
    case FlowerPlatform_State::FOLDING:
      return UpdateFolding();
  }
}

void FlowerPlatform_WithWater::UpdateUnfolding() {
  const float progress = Elapse(Duration_Unfolding);
  Pose(Ease::OutQuad(progress));
  if (progress < 1) return;
  // The surface becomes solid only after the fully open pose has been set.
  collido->SetEnabled(true);
  Enter(FlowerPlatform_State::PAUSING);
}

void FlowerPlatform_WithWater::UpdatePausing() {
  // A flower that stays open stops updating here, still in PAUSING, with its collider on and its
  // action module off.
  if (!ShouldFoldBack) return SetEnabled(false);
  if (Elapse(Duration_Pausing) < 1) return;
  Enter(FlowerPlatform_State::FOLDING);
  GameManager::SoundSystem->PlayW_SFX(SFX_Shrink, rb->position());
  // Switched off before the first folding pose, so nobody is left standing at full height while
  // the top sinks.
  collido->SetEnabled(false);
}

void FlowerPlatform_WithWater::UpdateFolding() {
  const float progress = Elapse(Duration_Folding);
  // InBack dips below 0 at first, so the openness rises a little above 1 and the flower stretches
  // before it folds.
  Pose(1 - Ease::InBack(progress));
  if (progress >= 1) Enter(FlowerPlatform_State::RESTING);
}

void FlowerPlatform_WithWater::Pose(float openness) {
  // Unclamped, so that an openness above 1 shows. With heights 1 and 3, an openness of 1.1 gives
  // 3.2, and a MiddlePosition of 0.5 puts the middle at 1.6.
  const float height = LerpUnclamped(MinHeight, MaxHeight, openness);
  SetLocalHeight(*TopWrapper, height);
  SetLocalHeight(*MiddleWrapper, height * Clamp01(MiddlePosition));
  // Has to follow the move of TopWrapper, whose new height becomes the end of the line.
  SetupLine();
  for (const FlowerPart& part : Parts) {
    // Only z is animated: from 0 to 90, an openness of 0.5 gives 45, while x and y stay as
    // LerpAngle has them.
    part.transform->SetLocalEuler(
        WithZ(XY(part.LerpAngle), LerpUnclamped(part.Angle_Normal, part.Angle_Action, openness)));
  }
}

void FlowerPlatform_WithWater::SetupLine() { lineRendo->points = {Vec3(0), up * TopWrapper->localPosition().y}; }

void Flower_ToWater::Describe(Type<Flower_ToWater>& type) {
  type.Required("am", &Flower_ToWater::am)
      .Required("autoJuicer", &Flower_ToWater::autoJuicer)
      .Required("hatTarget", &Flower_ToWater::hatTarget)
      .Required("meshRenderer", &Flower_ToWater::meshRenderer)
      .Required("mesh_open", &Flower_ToWater::mesh_open)
      .Required("mesh_closed", &Flower_ToWater::mesh_closed)
      .Field("material_open", &Flower_ToWater::material_open)
      .Field("material_closed", &Flower_ToWater::material_closed)
      .Field("SFX_OnOpen", &Flower_ToWater::SFX_OnOpen)
      .Action("InstantOpen", &Flower_ToWater::InstantOpen)
      .Action("InstantClose", &Flower_ToWater::InstantClose);
}
ENGINE_COMPONENT(Flower_ToWater);

void Flower_ToWater::OnStart() { am->OnHatAction.Add(this, &Flower_ToWater::OnHatAction); }

void Flower_ToWater::OnHatAction(NPC* npc, int) {
  InventoryManager::S->hatPool->LaunchHatAction(npc, hatTarget,
                                                [self = Ref(this)](NPC* by, int param) { self->Open(by, param); });
}

void Flower_ToWater::Open(NPC*, int) {
  Show(true);
  autoJuicer->Launch_Wiggle(0.1f, 0.1f, 1, 0.5f, AutoJuicer::EasingTypes::LINEAR);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnOpen, transform().position2(), 0.65f);
}

// Keeps the look, isOpen and the action module in step. InstantOpen and InstantClose come straight
// here, without the wiggle and the sound, and closing makes the flower ready for a hat action
// again.
void Flower_ToWater::Show(bool open) {
  isOpen = open;
  meshRenderer->mesh = open ? mesh_open : mesh_closed;
  meshRenderer->material = open ? material_open : material_closed;
  open ? am->Disable() : am->Enable();
}
