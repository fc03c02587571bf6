/*
 * Turns a body by 90 degrees each time one of its buttons goes on, in a sequence spread over
 * physics steps. The main button and the additional ones are treated as one list, locked while the
 * turn runs and unlocked at its end.
 */
#include "world/mechanisms/SpinningRoom.h"

#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Renderer.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "world/switches/CapButtons.h"

using namespace engine;

void SpinningRoom::Describe(Type<SpinningRoom>& type) {
  type.Base<ActivableByButton>()
      .Field("SpinDirection", &SpinningRoom::SpinDirection)
      .Field("ShouldResetButton", &SpinningRoom::ShouldResetButton)
      .Required("rb", &SpinningRoom::rb)
      .Field("duration", &SpinningRoom::duration)
      .Action("EnableButtons", &SpinningRoom::EnableButtons)
      .Action("RecalculateCenter", &SpinningRoom::RecalculateCenter);
}
ENGINE_COMPONENT(SpinningRoom);

void SpinningRoom::OnStart() {
  RequireButton();
  for (const Ref<BaseButton>& each : AllButtons()) each->Event_ON.Add(this, &SpinningRoom::Spin);
}

std::vector<Ref<BaseButton>> SpinningRoom::AllButtons() const {
  std::vector<Ref<BaseButton>> all{button};
  all.insert(all.end(), additionalButtons.begin(), additionalButtons.end());
  return all;
}

void SpinningRoom::EnableButtons(bool state) {
  for (const Ref<BaseButton>& each : AllButtons()) each->canBeActivated = state;
}

Sequence SpinningRoom::_Spin() {
  // Locked before the angle is read: a turn begun in the middle of another would start from a
  // slanted angle.
  EnableButtons(false);
  ++RotationIndex;
  // Rounded, since 450 reads back as 449.99997.
  const float start = Round(rb->angle());
  // From 270 with a direction of 1 the target is 360, not 0, so the Lerp below keeps turning the
  // same way.
  const float target = start + 90.f * SpinDirection;
  co_await OverSteps(duration, [&](float t) { rb->MoveAngle(Lerp(start, target, Ease::InOutQuad(t))); });
  rb->SetAngle(target);
  if (ShouldResetButton) {
    for (const Ref<BaseButton>& each : AllButtons()) {
      // Buttons of another kind come out of the cast as null and are passed over.
      if (const Ref<SingleUseButton> singleUse = each.As<SingleUseButton>()) singleUse->Reset();
    }
  }
  EnableButtons(true);
}

void SpinningRoom::RecalculateCenter() {
  Rect drawn = Rect::Nothing();
  for (const Renderer* renderer : object().GetAllInChildren<Renderer>()) drawn.Include(renderer->bounds());
  if (drawn.empty()) return;
  // The room stays and its children move: with the room at x 10 and the drawn centre at x 12, the
  // shift is -2.
  const Vec3 shift = WithZ(transform().position2() - drawn.center());
  for (Transform* child : transform().children()) child->Translate(shift);
}
