#pragma once

#include "core/PlayMode.h"
#include "engine/scene/Component.h"

class PlayerManager;

/// Launches the console's own controller screen. There is none in this build, so it only logs.
class SWITCH_AppletManager : public engine::Component {
 public:
  static void Describe(engine::Type<SWITCH_AppletManager>& type);
  bool LaunchApplet(PlayMode newPlayMode);

  engine::Ref<PlayerManager> playerManager;
  float LastAppletCall = 0;  ///< In unscaled time.
  float CooldownDuration = 1;

 private:
  void OnStart() override { SetEnabled(false); }
  void OnUpdate() override;
};
