/*
 * Slides a body between its place at start and that place plus an offset, as a button goes on and
 * off. The button's events only record the wanted end and enable the component; the physics step
 * then does the moving and disables it on arrival.
 */
#include "world/mechanisms/OpenableObstacle.h"

#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "world/Glide.h"
#include "world/switches/GroundButton.h"

using namespace engine;

void OpenableObstacle::Describe(Type<OpenableObstacle>& type) {
  type.Required("GrBut", &OpenableObstacle::GrBut)
      .Field("collido", &OpenableObstacle::collido)
      .Required("rb", &OpenableObstacle::rb)
      .Field("offsetWhenOpen", &OpenableObstacle::offsetWhenOpen)
      .Field("speed", &OpenableObstacle::speed)
      .Field("isOpen", &OpenableObstacle::isOpen);
}
ENGINE_COMPONENT(OpenableObstacle);

void OpenableObstacle::OnStart() {
  closedPos = rb->position();
  openedPos = closedPos + offsetWhenOpen;
  GrBut->Event_ON.Add(this, &OpenableObstacle::Open);
  GrBut->Event_OFF.Add(this, &OpenableObstacle::Close);
}

void OpenableObstacle::Send(bool open) {
  if (isOpen == open) return;
  isOpen = open;
  SetEnabled(true);
}

void OpenableObstacle::OnPhysicsStep() {
  // The target is picked afresh each step, so a change of isOpen halfway turns the block round
  // from where it is.
  if (Glide(*rb, isOpen ? openedPos : closedPos, speed)) SetEnabled(false);
}
