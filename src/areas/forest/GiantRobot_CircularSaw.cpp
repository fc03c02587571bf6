/*
 * Keeps its own copy of the blade's angles, adds `speed` to z in each update and writes them back,
 * while the visibility detector switches the updates on and off.
 */
#include "areas/forest/GiantRobot_CircularSaw.h"

#include "engine/content/Type.h"
#include "services/util/VisibilityDetector.h"

using namespace engine;

void GiantRobot_CircularSaw::Describe(Type<GiantRobot_CircularSaw>& type) {
  type.Required("SawTransform", &GiantRobot_CircularSaw::SawTransform)
      .Required("vd", &GiantRobot_CircularSaw::vd)
      .Field("speed", &GiantRobot_CircularSaw::speed);
}
ENGINE_COMPONENT(GiantRobot_CircularSaw);

void GiantRobot_CircularSaw::OnCreate() {
  // Starting from the blade's own angles keeps its x and y tilt.
  CurrentRotation = SawTransform->localEuler();
  vd->Event_OnVisibilityChange.Add(this, &GiantRobot_CircularSaw::OnVisibilityChanged);
}

void GiantRobot_CircularSaw::OnStart() { SetEnabled(vd->isVisible); }

void GiantRobot_CircularSaw::OnUpdate() {
  CurrentRotation.z += speed;
  // Keeps the angle from growing without end: 350 + 20 = 370 becomes 10.
  if (speed > 0 && CurrentRotation.z > 360) CurrentRotation.z -= 360;
  if (speed < 0 && CurrentRotation.z < -360) CurrentRotation.z += 360;
  SawTransform->SetLocalEuler(CurrentRotation);
}
