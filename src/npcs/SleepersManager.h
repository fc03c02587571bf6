#pragma once

#include <vector>

#include "engine/scene/Component.h"

class NPC;

/// Wakes the characters that fell asleep far from the camera, when it comes near again.
class SleepersManager : public engine::Component {
 public:
  static void Describe(engine::Type<SleepersManager>& type);
  /// The scene's: the kit places one, and a scene without it gets one on first use.
  static SleepersManager& S();

  void RegisterSleeper(NPC* character);
  void CheckSleepers(bool forceCheck);
  bool ShouldBeWokenUp(const NPC& character) const;
  void WakeSleepers(size_t index);

  std::vector<engine::Ref<NPC>> Sleepers;
  float TimeStarted = 0;  ///< Of the last check.
  float LoopDuration = 0.1f;

 private:
  void OnCreate() override { _S = this; }
  void OnUpdate() override;

  static inline engine::Ref<SleepersManager> _S;
};
