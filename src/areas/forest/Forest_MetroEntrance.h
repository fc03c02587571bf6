#pragma once

#include "engine/scene/Component.h"

class Door;

/// The way down to the base, boarded up and watched by a robot until the resistance has given the player its card.
class Forest_MetroEntrance : public engine::Component {
 public:
  static void Describe(engine::Type<Forest_MetroEntrance>& type);

  engine::Ref<Door> entrance;
  engine::Ref<engine::Object> boards;  ///< With the robot who guards them.

 private:
  void OnStart() override;
  void Follow(int storyIndex);
};
