/*
 * Gives mechanisms their shared switch fields, a check that a switch is set, and a debug line
 * redrawn after each frame. The line shows the main switch only, not the additional ones.
 */
#include "world/mechanisms/ActivableByButton.h"

#include "engine/content/Type.h"
#include "engine/render/DebugDraw.h"
#include "services/debug/DebugX.h"

using namespace engine;

void ActivableByButton::Describe(Type<ActivableByButton>& type) {
  type.Field("button", &ActivableByButton::button)
      .Field("additionalButtons", &ActivableByButton::additionalButtons)
      .Field("Debug", &ActivableByButton::Debug)
      .Field("LineType", &ActivableByButton::LineType)
      .Field("DebugColor", &ActivableByButton::DebugColor);
}

void ActivableByButton::RequireButton() const {
  // Follow silently does nothing without a switch, so a mechanism that can't do without one calls
  // this first.
  if (!button) Fail("No button defined for <b>{}</b>", object().name());
}

void ActivableByButton::GizmosUpdate() const {
  if (!Debug || !button) return;
  const Vec3 from = button->transform().position();
  const Vec3 to = transform().position();
  switch (LineType) {
    case VeskHelpers::LineTypeEnum::None:
      break;
    case VeskHelpers::LineTypeEnum::Simple:
      // Keeps the depth of both ends, while the dashed line and the arrow are flattened to the XY
      // plane.
      DebugDraw::Line(from, to, DebugColor);
      break;
    case VeskHelpers::LineTypeEnum::Dashed:
      GizmosX::DrawDashedLine(XY(from), XY(to), 0.3f, DebugColor);
      break;
    case VeskHelpers::LineTypeEnum::Arrow:
      GizmosX::DrawPointingArrow(XY(from), XY(to), 0.5f, DebugColor);
      break;
  }
}
