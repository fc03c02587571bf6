#pragma once

#include <memory>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Slider;
}
namespace Bobolulu::Rumble {
class RumbleInstance;
}

class BaseButton;
class RumbleAsset;

/// A row of switches that try the first player's rumble. The loop grows weaker away from the helix.
class RumbleTest : public engine::Component {
 public:
  static void Describe(engine::Type<RumbleTest>& type);

  void FireRumble_Short();
  void FireRumble_Long();
  void StartLoop();
  void StopLoop();
  void StopAll();
  float LoopStrengthAt(float distance) const;

  engine::Ref<BaseButton> button_short, button_long, button_startLoop, button_stopLoop, button_stopAll;
  engine::AssetPtr<RumbleAsset> rumble_short, rumble_long, rumble_loop;
  engine::Ref<engine::Transform> helix;
  float duration_short = 0.1f;
  float duration_long = 1;
  float loop_minDistance = 5;
  float loop_maxDistance = 25;

 private:
  void OnStart() override;
  void OnUpdate() override;

  std::shared_ptr<Bobolulu::Rumble::RumbleInstance> loop_;
};

/// A menu that drives the first player's two motors directly.
class RumbleTestScene : public engine::Component {
 public:
  static void Describe(engine::Type<RumbleTestScene>& type);

  void VibrateDefault() { Vibrate(1, 1, 0.5f); }
  /// The motors of the controllers we support have a strength but no frequency.
  void VibrateFromSliders();
  void Stop();

  engine::Ref<engine::Slider> lowAmplitude, highAmplitude;
  engine::Ref<engine::Slider> duration;  ///< In hundredths of a second.
  engine::Ref<engine::Object> firstControl;

 private:
  void OnUpdate() override;
  void Vibrate(float low, float high, float seconds);
};
