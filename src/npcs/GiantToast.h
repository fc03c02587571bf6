#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Body;
}

class dialogueModule;
class NewFace;
class VisibilityDetector;

/// A huge hovering head that shakes as it speaks and glides where it is sent. Idle, it switches itself off.
class GiantToast : public engine::Component {
 public:
  static void Describe(engine::Type<GiantToast>& type);

  void StartSpeaking();
  void StopSpeaking();
  void Shake();
  void OpenMouth();
  void CloseMouth();
  /// It glides off in that direction, and is put at the target once it has left the screen.
  void MoveTo(engine::Vec2 targetPos);
  void StopMoving();
  void Teleport(engine::Vec2 position);
  void OnVisibilityChanged(bool isVisible);

  engine::Ref<dialogueModule> dm;
  engine::Ref<VisibilityDetector> vd;
  engine::Ref<engine::Transform> bodyTransform;
  engine::Ref<engine::Body> bodyRb;
  engine::Ref<NewFace> face;
  float hoverSpeed = 5;
  float hoverHeight = 1;
  float maxSpeed = 7;
  float Shake_Duration = 0.5f;
  float Shake_MaxOffset = 0.3f;

  bool isSpeaking = false;
  bool isHovering = false;
  bool isShaking = false;
  bool isMoving = false;
  float Shake_CurrentTime = 0;
  engine::Vec2 CurrentVelocity{0};
  engine::Vec2 targetPosition{0};
  engine::Vec2 targetDirection{0};

 private:
  void OnStart() override;
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void UpdateShake();
};
