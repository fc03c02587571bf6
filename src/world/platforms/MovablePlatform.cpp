/*
 * Sends a platform up when a player hits its underside, holds it there for two seconds and returns
 * it to its starting place.
 */
#include "world/platforms/MovablePlatform.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "services/util/Ease.h"
#include "services/util/Extensions.h"
#include "services/util/Tween.h"

using namespace engine;

void MovablePlatform::Describe(Type<MovablePlatform>& type) {
  type.Required("rb", &MovablePlatform::rb)
      .Required("collido", &MovablePlatform::collido)
      .Field("offset", &MovablePlatform::offset);
}
ENGINE_COMPONENT(MovablePlatform);

void MovablePlatform::OnStart() { startPosition = rb->position(); }

void MovablePlatform::OnContactEnter(const Contact& contact) {
  if (!Collider2DExtension::IsBobo(contact.other) || contact.points.empty()) return;
  // Only a contact less than 0.05 above the lower edge counts: with the edge at y 3, a point at
  // 3.04 passes and one at 3.2 does not.
  if (contact.points.front().y >= collido->bounds().min.y + 0.05f) return;
  // A new bump restarts the trip from wherever the platform is, but the top is measured from
  // startPosition, so bumps do not add up.
  jump_.Stop();
  jump_ = StartSequence(_Jump());
}

Sequence MovablePlatform::_Jump() {
  co_await _MoveTo(startPosition + Vec2(0, offset));
  co_await WaitSeconds(2);
  co_await _MoveTo(startPosition);
}

Sequence MovablePlatform::_MoveTo(Vec2 target) {
  const Vec2 from = rb->position();
  co_await OverSteps(0.5f, [&](float t) { rb->MovePosition(Lerp(from, target, Ease::OutQuart(t))); });
}
