#pragma once

#include "engine/scene/Component.h"

class CamBounds;
class NPC;

/// A building that can be entered. The save keeps the id of the one that the player is in.
class House : public engine::Component {
 public:
  static void Describe(engine::Type<House>& type);

  void OnEnter(NPC* npc);
  void OnExit(NPC* npc);

  int UniqueID = -1;  ///< Above 0, and no other house's in the scene.
  engine::Ref<CamBounds> camBounds;
  engine::Signal<> OnEnterEvents, OnExitEvents;
  bool WithMusicCutoff = false;  ///< The music is muffled inside.

 private:
  void Validate(engine::Problems& problems) const override;
  void OnCreate() override;
};
