/*
 * Lets a body fall past a trigger area once per save. The saved flag is read at start: if it is
 * set, the body is put at its resting place and this object goes. Otherwise the component stays
 * disabled until the chosen collider enters, then updates until the body rebounds, when it plays
 * the landing sound and destroys its own object.
 */
#include "areas/mountain/MountainVillage_Transition_Boulder.h"

#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "services/sound/SoundSystem.h"
#include "services/util/MathHelpers.h"

using namespace engine;
using Boulder = MountainVillage_Transition_Boulder;

namespace {

constexpr char fallenKey[] = "SWAMP_Boulder";
/// Rising this fast, it has bounced off the ground.
constexpr float bounceSpeed = 0.075f;

}  // namespace

void Boulder::Describe(Type<Boulder>& type) {
  type.Required("rb", &Boulder::rb)
      .Required("collido", &Boulder::collido)
      .Required("donePosition", &Boulder::donePosition)
      .Field("SFX_OnFall", &Boulder::SFX_OnFall);
}
ENGINE_COMPONENT(Boulder);

void Boulder::OnStart() {
  isDone = DataManager::Get(fallenKey, false);
  SetEnabled(false);
  if (!isDone) return;
  rb->transform().SetPosition2(donePosition->position2());
  object().Destroy();
}

void Boulder::OnTriggerEnter(Collider& other) {
  if (isDone || &other != collido.get()) return;
  isDone = true;
  // Saved on entry rather than on landing, so leaving in the middle of the fall still counts as
  // fallen.
  DataManager::Set(fallenKey, true);
  SetEnabled(true);
}

void Boulder::OnUpdate() {
  // While the body falls its y velocity is negative, say -6, and the wait goes on; a rebound at
  // 0.5 passes.
  if (rb->velocity().y <= bounceSpeed) return;
  // It may land far off screen, where a sound would be dropped.
  const BoboCamera& camera = *LevelSpecific::S->BoboCam;
  const Vec2 heardAt = MathHelpers::ClosestPointOnCircle(camera.camRect().center(), camera.minCircleRadius() / 2,
                                                         rb->transform().position2());
  GameManager::SoundSystem->PlayW_SFX(SFX_OnFall, heardAt);
  object().Destroy();
}
