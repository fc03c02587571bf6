/*
 * Animates one mesh for two purposes that exclude each other. A try is driven by OnUpdate, which
 * takes it through three timed phases: the object rises over the player, stays there, then turns
 * into a wobbling question mark. A hand-over is a sequence that the caller runs; it cancels a try
 * and, through isGivingObject, keeps OnUpdate off the mesh until it is done. Once neither is going
 * on, the component clears the mesh and disables itself, and TryFor enables it again.
 */
#include "progress/inventory/Inventory_GiveObject.h"

#include "characters/Bobo.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/render/MeshRenderer.h"
#include "geometry/ScreenEffects.h"
#include "progress/inventory/Inventory_Object.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "services/util/Yields.h"

using namespace engine;

void Inventory_GiveObject::Describe(Type<Inventory_GiveObject>& type) {
  type.Required("meshRenderer", &Inventory_GiveObject::meshRenderer)
      .Required("interrogationMesh", &Inventory_GiveObject::interrogationMesh)
      .Field("interrogationMat", &Inventory_GiveObject::interrogationMat)
      .Field("DebugObject", &Inventory_GiveObject::DebugObject)
      .Field("TryDuration_Obj", &Inventory_GiveObject::TryDuration_Obj)
      .Field("TryDuration_Pause", &Inventory_GiveObject::TryDuration_Pause)
      .Field("TryDuration_Interrogation", &Inventory_GiveObject::TryDuration_Interrogation)
      .Field("Try_MaxOffset", &Inventory_GiveObject::Try_MaxOffset)
      .Action("DebugTry", &Inventory_GiveObject::DebugTry);
}
ENGINE_COMPONENT(Inventory_GiveObject);
ENGINE_COMPONENT(Inventory_TryObject);

void Inventory_GiveObject::SetupObject(const Inventory_Object& obj) { obj.ShowIn(*meshRenderer); }

void Inventory_GiveObject::TryFor(const AssetPtr<Inventory_Object>& obj) {
  if (!obj) return;
  SetupObject(*obj);
  // Posed at scale 0 before it is enabled, so the object doesn't appear for a moment where the
  // last showing left it.
  PoseOverPlayer(0, 0);
  isTrying = true;
  BeginPhase(TryAnimEnum::OBJECT);
  SetEnabled(true);
}

// Each phase measures its own time from 0, so the status and the clock have to change together.
void Inventory_GiveObject::BeginPhase(TryAnimEnum phase) {
  TryAnim_Status = phase;
  Try_CurrentTime = 0;
}

void Inventory_GiveObject::OnUpdate() {
  if (isGivingObject) return;
  if (isTrying) return AdvanceTry();
  meshRenderer->mesh = nullptr;
  SetEnabled(false);
}

void Inventory_GiveObject::AdvanceTry() {
  if (TryAnim_Status == TryAnimEnum::OBJECT) {
    // Try_CurrentTime moves on inside StepTween here, whereas the pause adds the frame's time
    // itself.
    const float progress = StepTween(Try_CurrentTime, TryDuration_Obj, Time::delta());
    PoseOverPlayer(Ease::OutQuart(progress), 0);
    if (progress == 1) BeginPhase(TryAnimEnum::PAUSE);
  } else if (TryAnim_Status == TryAnimEnum::PAUSE) {
    PoseOverPlayer(1, 0);
    Try_CurrentTime += Time::delta();
    if (Try_CurrentTime < TryDuration_Pause) return;
    BeginPhase(TryAnimEnum::INTERROGATION);
    meshRenderer->mesh = interrogationMesh;
    meshRenderer->SetMaterials({&interrogationMat, 1});
  } else {
    // The swing reaches 25 to either side and fades as the phase goes on: at half its duration,
    // OutQuart gives 0.9375, which leaves at most 0.0625 * 25, about 1.6.
    const float wobble = std::sin(20 * Try_CurrentTime) * 25;
    const float progress = StepTween(Try_CurrentTime, TryDuration_Interrogation, Time::delta());
    PoseOverPlayer(1, (1 - Ease::OutQuart(progress)) * wobble);
    // The question mark isn't removed here: the next OnUpdate finds no try running and clears the
    // mesh.
    isTrying = progress < 1;
  }
}

// One value drives both height and size. With Try_MaxOffset at 2, a shown of 0.5 puts the object 1
// above the centre of the player's body at half size. It is worked out anew on each call, so the
// object follows a player who moves.
void Inventory_GiveObject::PoseOverPlayer(float shown, float angle) {
  transform().SetPosition(WithZ(LevelSpecific::S->Bobo->bodyBounds().center() + up2 * Try_MaxOffset * shown, -5));
  transform().SetLocalScale(Vec3(shown));
  transform().SetAngle(angle);
}

Sequence Inventory_GiveObject::_GiveObject(AssetPtr<Inventory_Object> obj, Vec2 startPosition, Vec2 endPosition) {
  isGivingObject = true;
  isTrying = false;
  SetupObject(*obj);
  transform().SetAngle(0);
  // The positions are parameters held by the sequence itself, so capturing them by reference stays
  // valid across the waits.
  co_await Over(0.5f, [&](float t) {
    transform().SetPosition2(startPosition + up2 * Ease::OutQuad(t));
    transform().SetLocalScale({Vec2(Ease::OutQuad(t)), 1});
  });
  co_await Yields::WaitForASemiSec;
  // Starts from startPosition + up2, where the first tween ended, so there is no jump between the
  // two.
  co_await Over(1, [&](float t) { transform().SetPosition2(Lerp(startPosition + up2, endPosition, Ease::InBack(t))); });
  ScreenEffects::S->LaunchSmallPuff(transform().position());
  // Scaling to 0 hides the object without touching the mesh, and comes after the puff has read the
  // position.
  transform().SetLocalScale({0, 0, 1});
  co_await NextFrame;
  isGivingObject = false;
}
