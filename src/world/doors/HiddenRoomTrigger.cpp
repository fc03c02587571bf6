/*
 * Fades a cover out when players enter a room and back in when they leave. The trigger events and
 * the public actions meet in Disappear and Appear, which count who is inside, set the wanted state
 * and start a fade. OnUpdate moves the alpha towards that state and then disables the component,
 * so it costs no updates between fades.
 */
#include "world/doors/HiddenRoomTrigger.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;

void HiddenRoomTrigger::Describe(Type<HiddenRoomTrigger>& type) {
  type.Required("meshRenderer", &HiddenRoomTrigger::meshRenderer)
      .Field("onlyOnce", &HiddenRoomTrigger::onlyOnce)
      .Field("playSFX", &HiddenRoomTrigger::playSFX)
      .Field("SFX_RoomReveal", &HiddenRoomTrigger::SFX_RoomReveal)
      .Field("speed", &HiddenRoomTrigger::speed)
      .Field("forceStartState", &HiddenRoomTrigger::forceStartState)
      .Field("startTransparent", &HiddenRoomTrigger::startTransparent)
      .Field("isTransparent", &HiddenRoomTrigger::isTransparent)
      .Action("Disappear", &HiddenRoomTrigger::Disappear)
      .Action("Appear", &HiddenRoomTrigger::Appear)
      .Action("Disappear_INSTANT", &HiddenRoomTrigger::Disappear_INSTANT);
}
ENGINE_COMPONENT(HiddenRoomTrigger);

void HiddenRoomTrigger::OnStart() {
  SetAlpha(isTransparent ? 0 : 1);
  // Runs second, so that a forced start state overrides the alpha set above.
  ForceState();
}

void HiddenRoomTrigger::ForceState() {
  if (!forceStartState) return;
  isTransparent = startTransparent;
  SetAlpha(isTransparent ? 0 : 1);
  meshRenderer->SetEnabled(!isTransparent);
}

void HiddenRoomTrigger::OnTriggerEnter(Collider& other) {
  if (!Collider2DExtension::IsBobo(other) || isSpent()) return;
  // Set after the test above, so the first entry passes. With onlyOnce, the exit that follows then
  // counts as spent and the cover stays away.
  doneItOnce = onlyOnce;
  Disappear();
}

void HiddenRoomTrigger::OnTriggerExit(Collider& other) {
  if (Collider2DExtension::IsBobo(other) && !isSpent()) Appear();
}

void HiddenRoomTrigger::Disappear() {
  // With two players inside, one leaving takes the count from 2 to 1 and the cover stays clear; it
  // returns at 0.
  if (HowMany++ == 0) isTransparent = true;
  BeginFade();
  // Coming back within 20 seconds of the last sound is silent.
  if (playSFX && Time::now() > sfxCooldown) {
    GameManager::SoundSystem->PlayW_SFX(SFX_RoomReveal);
    sfxCooldown = Time::now() + 20;
  }
  alreadyDiscovered = true;
}

void HiddenRoomTrigger::Appear() {
  // Stops at zero, because a negative count would keep the next Disappear from clearing the cover.
  HowMany = std::max(HowMany - 1, 0);
  if (HowMany == 0) isTransparent = false;
  BeginFade();
}

void HiddenRoomTrigger::Disappear_INSTANT() {
  SetEnabled(false);
  alreadyDiscovered = true;
  SetAlpha(0);
}

void HiddenRoomTrigger::BeginFade() {
  SetEnabled(true);
  // A finished fade-out switched the renderer off, so it must be on again before the cover can be
  // seen returning.
  meshRenderer->SetEnabled(true);
}

void HiddenRoomTrigger::OnUpdate() {
  const float target = isTransparent ? 0 : 1;
  // Speed 10 makes a full fade take 0.1 s. MoveTowards ends exactly on the target, so the plain
  // comparison below works.
  SetAlpha(MoveTowards(currentAlpha, target, speed * Time::delta()));
  if (currentAlpha != target) return;
  SetEnabled(false);
  if (isTransparent) meshRenderer->SetEnabled(false);
}

void HiddenRoomTrigger::SetAlpha(float alpha) {
  currentAlpha = alpha;
  meshRenderer->OwnMaterial()->color.a = alpha;
}
