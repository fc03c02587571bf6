#pragma once

#include <vector>

#include "engine/scene/Component.h"

class Bobo;
class Hook;
class Leg;

/// Selects, while its player is in the air, the nearest hook that can be grabbed.
class HookDetector : public engine::Component {
 public:
  static void Describe(engine::Type<HookDetector>& type);

  void Open();
  /// Forgets every hook, until the player next enters its area.
  void Close();
  /// An index into `hooks`, or -1.
  int CheckForClosestHook() const;
  /// False without a hook to grab or a leg to grab it with.
  bool GetBestHook(Hook*& hook, Leg*& leg) const;

  engine::Ref<Bobo> bobo;
  std::vector<engine::Ref<Hook>> hooks;
  engine::Ref<Hook> currentHook;

 private:
  void OnUpdate() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void Select(engine::Ref<Hook> hook);
};
