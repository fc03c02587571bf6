/*
 * Spikes answer a player's contact with particles, a surprised face and a sound, then either kill
 * or bounce. Spikes_Timed moves such spikes between a hidden and a struck position, and enables
 * their collider only while they are out. Its trigger counts players, and one timer serves in turn
 * for the warning and the strike.
 */
#include "world/hazards/Spikes.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "geometry/ScreenEffects.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;

void Spikes::Describe(Type<Spikes>& type) {
  type.Required("collido", &Spikes::collido)
      .Required("rb", &Spikes::rb)
      .Field("lateralForce", &Spikes::lateralForce)
      .Field("jumpForce", &Spikes::jumpForce)
      .Field("ShouldKill", &Spikes::ShouldKill)
      .Field("RestartPosition", &Spikes::RestartPosition)
      .Field("SFX_OnHit", &Spikes::SFX_OnHit);
}
ENGINE_COMPONENT(Spikes);

void Spikes::Validate(Problems& problems) const {
  // Spikes that only bounce never read RestartPosition, so it may stay unset for them.
  if (ShouldKill && !RestartPosition) problems.Add("spikes that kill need a RestartPosition");
}

void Spikes::OnContactEnter(const Contact& contact) {
  Bobo* player = TouchingPlayer(contact.other);
  if (!player) return;
  if (!contact.points.empty())
    ScreenEffects::S->LaunchKickParticle(WithZ(contact.points.front()), WithZ(contact.normal));
  player->Act(expressionEnum::surprised, 0.2f, false);
  GameManager::SoundSystem->PlayW_SFX(SFX_OnHit, rb->position());
  // A kill ends here, without the bounce.
  if (ShouldKill) return player->Kill(RestartPosition);
  player->Jump(jumpForce);
  // Pushes away from the spikes' centre: with the player at x 3, the spikes at 5 and a force of 2,
  // the impulse is -2, to the left.
  player->bodyRb->AddImpulse({lateralForce * Sign(player->bodyRb->position().x - rb->position().x), 0});
}

void Spikes_Timed::Describe(Type<Spikes_Timed>& type) {
  type.Required("spikes", &Spikes_Timed::spikes)
      .Field("selfTransform", &Spikes_Timed::selfTransform)
      .Field("delay", &Spikes_Timed::delay)
      .Field("duration", &Spikes_Timed::duration);
}
ENGINE_COMPONENT(Spikes_Timed);

void Spikes_Timed::OnStart() {
  if (!selfTransform) selfTransform = &transform();
  // The placed position is the hiding place, so it must be read before anything moves the body.
  posWhenHide = spikes->rb->position();
  SetOut(false);
  timer = {Time::now(), delay};
}

void Spikes_Timed::OnTriggerEnter(Collider& other) {
  if (!Collider2DExtension::IsBobo(other)) return;
  // Only the first player restarts the timer; others who join don't prolong the warning.
  if (targets++ == 0) timer = {Time::now(), delay};
  SetEnabled(true);
}

void Spikes_Timed::OnTriggerExit(Collider& other) {
  // Held at 0, so an unmatched exit can't upset the count.
  if (Collider2DExtension::IsBobo(other)) targets = std::max(targets - 1, 0);
}

void Spikes_Timed::OnUpdate() {
  if (isOn) {
    timer.IsDone() ? Retract() : Approach(selfTransform->position2(), 25);
  } else if (timer.IsDone()) {
    SetOut(true);
    timer = {Time::now(), duration};
  } else {
    // Each tremble is measured from the hiding place, not from the last position, so the spikes
    // don't drift.
    spikes->rb->SetPosition(posWhenHide + up2 * Random().Range(-0.1f, 0.1f));
  }
}

void Spikes_Timed::Retract() {
  Approach(posWhenHide, 20);
  // The approach covers a share of the remaining gap each frame and would never quite arrive, so
  // within 0.05 in height it snaps home.
  if (std::abs(spikes->rb->position().y - posWhenHide.y) >= 0.05f) return;
  spikes->rb->SetPosition(posWhenHide);
  SetOut(false);
  // Rests only with nobody inside; otherwise the updates go on.
  if (targets == 0) SetEnabled(false);
}

void Spikes_Timed::SetOut(bool out) {
  isOn = out;
  spikes->collido->SetEnabled(out);
}

void Spikes_Timed::Approach(Vec2 target, float rate) {
  // At a rate of 25 and a frame of 0.02 seconds, it covers half of the remaining gap.
  spikes->rb->SetPosition(Lerp(spikes->rb->position(), target, rate * Time::delta()));
}
