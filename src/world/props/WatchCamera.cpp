/*
 * Swings two arms and a camera between a rest pose and an active pose that faces the player. The
 * trigger callbacks and the turn-round test only set ShouldShowUp; OnUpdate moves CurrentLerp
 * towards it and derives the whole pose from that one value. The component disables itself once it
 * is fully back, and the next accepted trigger exit wakes it.
 */
#include "world/props/WatchCamera.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"

using namespace engine;

namespace {

constexpr float noticeDistance = 8;

}  // namespace

void WatchCamera::Describe(Type<WatchCamera>& type) {
  type.Required("Arm1", &WatchCamera::Arm1)
      .Required("Arm2", &WatchCamera::Arm2)
      .Required("Cam", &WatchCamera::Cam)
      .Field("Rest_Arm1", &WatchCamera::Rest_Arm1)
      .Field("Rest_Arm2", &WatchCamera::Rest_Arm2)
      .Field("Active_Arm1", &WatchCamera::Active_Arm1)
      .Field("Active_Arm2", &WatchCamera::Active_Arm2)
      .Field("SFX_CamAppears", &WatchCamera::SFX_CamAppears)
      .Field("ShowTimer", &WatchCamera::ShowTimer);
}
ENGINE_COMPONENT(WatchCamera);

void WatchCamera::OnTriggerExit(Collider& other) {
  const Bobo* player = TouchingPlayer(other);
  if (!player || !ShowTimer.IsDone()) return;
  // Remembers the side on which the player left. OnUpdate takes a velocityDirection that differs
  // from it as turning round.
  lastDirection = player->bodyTransform->position().x > transform().position().x ? 1 : -1;
  ShouldShowUp = true;
  SetEnabled(true);
  Whirr();
}

void WatchCamera::OnTriggerEnter(Collider& other) {
  if (!TouchingPlayer(other)) return;
  // A disabled camera is already hidden, so there is no retreat to be heard.
  if (enabled()) Whirr();
  ShouldShowUp = false;
}

void WatchCamera::Whirr() const {
  if (SFX_CamAppears) GameManager::SoundSystem->PlayW_SFX(SFX_CamAppears, transform().position2(), 1);
}

void WatchCamera::OnUpdate() {
  const Bobo& player = *LevelSpecific::S->Bobo;
  const bool near = glm::distance(player.bodyTransform->position2(), transform().position2()) <= noticeDistance;
  if (ShouldShowUp && near && player.velocityDirection != lastDirection) {
    ShouldShowUp = false;
    ShowTimer.Start(true);
  }
  // The value changes by 1 per second, so a full move takes a second. A retreat that begins at 0.4
  // carries on from there and takes 0.4 seconds.
  CurrentLerp = MoveTowards(CurrentLerp, ShouldShowUp ? 1 : 0, Time::delta());
  // The pose is still written after this, so the update that reaches 0 leaves the arms exactly at
  // rest.
  SetEnabled(ShouldShowUp || CurrentLerp > 0);
  UpdatePositions(Ease::InOutCubic(CurrentLerp));
}

void WatchCamera::UpdatePositions(float lerp) {
  Arm1->SetLocalEuler(Lerp(Rest_Arm1, Active_Arm1, lerp));
  Arm2->SetLocalEuler(Lerp(Rest_Arm2, Active_Arm2, lerp));
  const Vec3 toPlayer = Normalized(LevelSpecific::S->Bobo->bodyTransform->position() - Cam->position());
  // A zero vector gives no direction to look in, so that case falls back to no rotation.
  Cam->SetRotation(Lerp(noRotation, toPlayer == Vec3(0) ? noRotation : LookRotation(toPlayer), lerp));
}
