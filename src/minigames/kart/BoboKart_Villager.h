#pragma once

#include "engine/scene/Component.h"

class NewFace;
namespace engine {
class Animator;
}

/// A villager by the road who babbles, and dances or stands still by turns; or, with `justWalk`, only walks.
class BoboKart_Villager : public engine::Component {
 public:
  static void Describe(engine::Type<BoboKart_Villager>& type);

  static constexpr const char* ID_STILL = "STILL";
  static constexpr const char* ID_DANCE = "DANCE";
  static constexpr const char* ID_WALK = "WALK";

  engine::Ref<NewFace> face;
  engine::Ref<engine::Animator> animator;
  bool justWalk = false;
  bool isDancing = false;
  float nextTick_face = 5;
  float nextTick_body = 5;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void Talk();
  void Move();
};
