#pragma once

#include <vector>

#include "engine/content/Prefab.h"
#include "engine/scene/Component.h"

/// For trying out crowds: a left click drops a prefab under the pointer, and a middle click clears them all away.
class MassSpawner : public engine::Component {
 public:
  static void Describe(engine::Type<MassSpawner>& type);

  engine::Prefab prefab;

 private:
  void OnUpdate() override;
  void Spawn(engine::Vec2 viewportPoint);
  void Clear();

  std::vector<engine::Ref<engine::Object>> spawned_;
};
