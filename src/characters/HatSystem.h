#pragma once

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class NPC;

/// Where a character wears its hat and its mask.
class HatSystem : public engine::Component {
 public:
  static void Describe(engine::Type<HatSystem>& type);

  engine::Ref<NPC> npc;
  engine::Ref<engine::Transform> hatTransform;
  engine::Ref<engine::MeshRenderer> hatRenderer;
  engine::Ref<engine::Transform> maskTransform;
  engine::Ref<engine::MeshRenderer> maskRenderer;
};
