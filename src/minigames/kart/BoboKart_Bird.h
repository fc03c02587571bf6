#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
class TriggerSphere;
}  // namespace engine
class VisibilityDetector;

/// A bird that hops to and fro along its x while it is seen, pecking and chirping, and flies off when the kart comes
/// into its sphere (the `TriggerSphere` on its object). Out of sight it sleeps, and comes back home once its home is
/// out of sight too.
class BoboKart_Bird : public engine::Component {
 public:
  enum class BoboKart_BirdStates { SLEEPING = 0, WANDER = 1, FLY_AWAY = 2, REAPPEAR = 3 };

  static void Describe(engine::Type<BoboKart_Bird>& type);

  /// Hides it until its home is out of sight.
  void GoToSleep();

  engine::Ref<engine::TriggerSphere> boboCollider;  ///< What scares it.
  engine::Ref<VisibilityDetector> vd;
  engine::Ref<VisibilityDetector> vd_sleepSphere;  ///< Of its home.
  engine::Ref<engine::Transform> head, mouth_up, mouth_down, wing;
  /// Angles about z: x at rest, y raised or open.
  engine::Vec2 head_angle{0}, mouthUp_angle{0}, mouthDown_angle{0}, wing_angle{0};
  engine::Ref<engine::Transform> fullBodyTransform;
  std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
  engine::Vec2 limits{0};  ///< The local x range it hops in.
  float wander_mouthFrame = 0.5f;
  float wander_headFrame = 0.3f;
  float wander_moveFrame = 0.5f;
  float wander_mouthProbability = 0.5f;
  float wander_headProbability = 0.75f;
  float wander_moveProbability = 0.85f;
  float jumpPower = 0.5f;
  float speed_fly = 12;
  float fly_frame = 3;  ///< Seconds between wing beats in flight.
  int dir = 1;
  BoboKart_BirdStates currentState = BoboKart_BirdStates::WANDER;

  bool headDown = false;
  bool mouthOpen = false;
  bool wings_open = false;
  bool isMovingUp = false;
  float tick_mouth = 0, tick_head = 0, tick_move = 0, tick_fly = 0;
  engine::Vec2 direction_fly{0};
  float sleepCheck = 5;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  void OnUpdate() override;
  void OnSphereEntered(engine::Ref<engine::TriggerSphere> other);
  void Wander(float now);
  void Hop();
  void Fly(float now);
  void WakeUp(float now);
  void Show(bool shown);
  void Pose() const;
};
