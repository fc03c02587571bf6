#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "services/input/RumbleInstance.h"

namespace engine {
class Controller;
}

namespace Bobolulu::Rumble {

/// Mixes one player's vibration requests, the strongest winning on each motor, and drives the controller.
class RumbleManager : public engine::Component {
 public:
  static constexpr float frameCap_30fps = 1.f / 30;

  static void Describe(engine::Type<RumbleManager>& type);

  std::shared_ptr<RumbleInstance> Rumble(engine::AssetPtr<RumbleAsset> asset, float duration);
  void SetJoystick(engine::Controller* newJoystick);
  /// Does nothing without a controller.
  void KillAll();

  int playerID = 0;
  std::vector<std::shared_ptr<RumbleInstance>> Rumbles;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnGamePaused(bool isPaused);
  void Apply(engine::Vec2 strength);

  engine::Controller* joystick = nullptr;
  float nextCall = 0;
};

}  // namespace Bobolulu::Rumble
