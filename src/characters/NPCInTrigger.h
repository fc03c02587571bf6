#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NPC;

/// A trigger area that lists the players inside it.
class NPCInTrigger : public engine::Component {
 public:
  std::vector<engine::Ref<NPC>> NPCs;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
