/*
 * Swings two doors by blending their local scales between closed and open values. An activation
 * picks the opposite state, Send restarts the clock and enables updates, and OnUpdate runs until
 * the swing ends.
 */
#include "world/doors/Wardrobe.h"

#include "characters/interaction/ActionModule.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"

using namespace engine;

void Wardrobe::Describe(Type<Wardrobe>& type) {
  type.Field("CurrentState", &Wardrobe::CurrentState)
      .Required("LeftDoor", &Wardrobe::LeftDoor)
      .Required("RightDoor", &Wardrobe::RightDoor)
      .Required("am", &Wardrobe::am)
      .Field("DoorsDuration", &Wardrobe::DoorsDuration)
      .Field("LeftOpen", &Wardrobe::LeftOpen)
      .Field("RightOpen", &Wardrobe::RightOpen)
      .Field("LeftClosed", &Wardrobe::LeftClosed)
      .Field("RightClosed", &Wardrobe::RightClosed)
      .Action("Open", &Wardrobe::Open)
      .Action("Close", &Wardrobe::Close);
}
ENGINE_COMPONENT(Wardrobe);

void Wardrobe::OnStart() { am->Event_Activation.Add(this, &Wardrobe::OnActivation); }

void Wardrobe::OnActivation(NPC*, int) {
  // Off during the swing, so a press can't reverse it halfway; OnUpdate turns it on again.
  am->Disable();
  CurrentState == WardrobeState::CLOSED ? Open() : Close();
}

void Wardrobe::Send(WardrobeState state) {
  CurrentState = state;
  CurrentTime = 0;
  SetEnabled(true);
}

void Wardrobe::OnUpdate() {
  const float progress = StepTween(CurrentTime, DoorsDuration, Time::delta());
  // There is no early return here: the last frame must still write the final scales below.
  if (progress >= 1) {
    SetEnabled(false);
    am->Enable();
  }
  // Openness runs from 0 to 1 when opening and from 1 to 0 when closing, so both share the same
  // blend.
  const float openness = CurrentState == WardrobeState::OPEN ? Ease::OutQuart(progress) : 1 - Ease::OutBounce(progress);
  LeftDoor->SetLocalScale(Lerp(LeftClosed, LeftOpen, openness));
  RightDoor->SetLocalScale(Lerp(RightClosed, RightOpen, openness));
}
