#pragma once

#include "core/persistence/SavingParameters.h"
#include "events/EventScript.h"

class ActionModule;
class Bobo;
class NPC;
class Villager;

namespace Bobolulu::Drawing {
class DrawingArea;
}

/// A villager by the tree-head canvas who, some while after the player has painted on it, turns up in a shirt
/// printed with that painting, and may pay for it.
class Event_Forest_CustomShirt : public Bobolulu::Event::EventScript {
 public:
  static void Describe(engine::Type<Event_Forest_CustomShirt>& type);

  engine::Ref<Villager> villager;
  engine::Ref<Bobo> bobo;
  engine::Ref<Bobolulu::Drawing::DrawingArea> drawingArea;
  engine::Ref<ActionModule> am;  ///< The canvas's; off once it has been painted.
  engine::Ref<engine::Object> CustomShirt;
  SavingParameters SaveParameters_AfterDrawing, SaveParameters_AfterPaid;
  float commentDistance = 9;  ///< Nearer than this the villager remarks on the fresh painting.
  float secondsToPrint = 100;
  bool hasPaid = false;  ///< Set by the shirt talk; not saved.

 private:
  void Validate(engine::Problems& problems) const override;
  engine::Sequence EventsCoroutine() override;

  engine::Sequence _WaitForADrawing();
  engine::Sequence _PutTheShirtOn();
  engine::Sequence _VillagerCustomDial(NPC* listener);
  bool CanvasIsPainted();
};
