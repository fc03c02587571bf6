#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// A boss's row of health units. Lost ones pop and vanish, and every change shakes the bar.
class UI_HealthBar : public engine::Component {
 public:
  struct HealthUnit {
    static void Describe(engine::Type<HealthUnit>& type);

    void StartPunch();
    void Reset();
    void UpdatePunch();

    engine::Ref<engine::Transform> selfRect;
    float PunchDuration = 0.25f;
    engine::Vec3 PunchScale{1.5f}, PunchEndScale{0}, NormalScale{1};
    float CurrentTime = 0;
    bool isActive = true;
    bool isPunching = false;
  };

  static void Describe(engine::Type<UI_HealthBar>& type);

  void SetHealth(int total);
  void StartShake();
  void UpdateShake();

  engine::Ref<engine::Transform> selfRect;
  std::vector<HealthUnit> units;
  float ShakeDuration = 0.25f;

 private:
  void OnUpdate() override;

  float ShakeCurrentTime = 0;
  bool isShaking = false;
};
