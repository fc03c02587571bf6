/*
 * Swings a door open when it is kicked from the right side and rattles it when kicked from the
 * other. Open picks the case, resets that case's timer and enables the component; OnUpdate then
 * advances the swing or the shake and disables the component when nothing is left to do. A door
 * that closes back stays enabled after opening, waits for the first player to move away, swings
 * shut and resets itself.
 */
#include "world/doors/KickableDoor.h"

#include "characters/Bobo.h"
#include "characters/interaction/KickModule.h"
#include "core/LevelSpecific.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"

using namespace engine;

namespace {

constexpr float closedYaw = -90;

}  // namespace

void KickableDoor::Describe(Type<KickableDoor>& type) {
  type.Field("FromDirection", &KickableDoor::FromDirection)
      .Required("km", &KickableDoor::km)
      .Required("collido", &KickableDoor::collido)
      .Required("doorTransform", &KickableDoor::doorTransform)
      .Field("duration", &KickableDoor::duration)
      .Field("curve", &KickableDoor::curve)
      .Field("ShakeDuration", &KickableDoor::ShakeDuration)
      .Field("RandomShakeRange", &KickableDoor::RandomShakeRange)
      .Field("ShouldCloseBack", &KickableDoor::ShouldCloseBack)
      .Field("radius", &KickableDoor::radius)
      .Action("Reset", &KickableDoor::Reset)
      .Action("InstantOpen", &KickableDoor::InstantOpen);
}
ENGINE_COMPONENT(KickableDoor);

void KickableDoor::OnStart() {
  // Kept because the shake writes the whole local position and must not change the depth.
  zIndex = doorTransform->localPosition().z;
  km->Event_Kicked.Add(this, &KickableDoor::Open);
}

void KickableDoor::Open(NPC* npc, Vec2, Vec2) {
  const float kickerOffset = npc->bodyRb->position().x - doorTransform->position().x;
  // If the direction's sign is 1, a kicker at x 3 and a door at x 5 give -2, so the door shakes.
  // An offset of zero opens it.
  if (kickerOffset * ToSign(FromDirection) < 0) {
    ShouldShake = true;
    CurrentShakeDuration = 0;
  } else {
    // Done as the swing starts, so the way is free at once and the kick module stays off until
    // Reset.
    SetBlocking(false);
    isOpen = true;
    CurrentDuration = 0;
  }
  SetEnabled(true);
}

void KickableDoor::Reset() {
  SetBlocking(true);
  isOpen = isFullyOpen = isClosingBack = false;
}

void KickableDoor::InstantOpen() {
  doorTransform->SetLocalEuler({0, openYaw(), 0});
  SetBlocking(false);
  SetEnabled(false);
}

void KickableDoor::SetBlocking(bool blocking) {
  km->SetEnabled(blocking);
  collido->SetEnabled(blocking);
}

void KickableDoor::OnUpdate() {
  // Opening comes before shaking, so a good kick during a rattle takes over, and SwingOpen then
  // ends the shake.
  if (isOpen) {
    (isFullyOpen && ShouldCloseBack) ? CloseBack() : SwingOpen();
  } else if (ShouldShake) {
    Shake();
  } else {
    SetEnabled(false);
  }
}

void KickableDoor::SwingOpen() {
  if (ShouldShake) EndShake();
  if (!Swing(closedYaw, openYaw())) return;
  isFullyOpen = true;
  SetEnabled(ShouldCloseBack);
}

void KickableDoor::CloseBack() {
  if (!isClosingBack) {
    // Cleared on each frame of the wait, so the closing swing starts from its beginning. Once the
    // player is beyond the radius the closing is settled, and coming near again doesn't stop it.
    CurrentDuration = 0;
    isClosingBack = glm::distance(LevelSpecific::S->Bobo->bodyRb->position(), doorTransform->position2()) > radius;
  } else if (Swing(openYaw(), closedYaw)) {
    Reset();
  }
}

bool KickableDoor::Swing(float fromYaw, float toYaw) {
  // Tested before the time advances, so the last call sets the exact end angle instead of the
  // curve's value. A duration of zero is over at once and skips the division.
  const bool over = Approximately(CurrentDuration, duration);
  CurrentDuration = MoveTowards(CurrentDuration, duration, Time::delta());
  doorTransform->SetLocalEuler({0, over ? toYaw : Lerp(fromYaw, toYaw, curve.Evaluate(CurrentDuration / duration)), 0});
  return over;
}

void KickableDoor::Shake() {
  if (Approximately(CurrentShakeDuration, ShakeDuration)) return EndShake();
  // Fades from 1 to 0: halfway through, a range of 0.2 moves the door by at most 0.1 either way.
  const float strength = 1 - CurrentShakeDuration / ShakeDuration;
  doorTransform->SetLocalPosition({Random().Range(-RandomShakeRange, RandomShakeRange) * strength, 0, zIndex});
  CurrentShakeDuration = MoveTowards(CurrentShakeDuration, ShakeDuration, Time::delta());
}

void KickableDoor::EndShake() {
  ShouldShake = false;
  // The shake leaves the door at a random offset, so it is put back in the middle.
  doorTransform->SetLocalPosition({0, 0, zIndex});
}
