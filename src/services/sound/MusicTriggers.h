#pragma once

#include "engine/scene/Component.h"
#include "services/sound/BackgroundMusicSO.h"
#include "world/mechanisms/ActivableByButton.h"

class KickModule;
class NPC;

/// Changes the world music's layers when its switch turns on.
class ButtonLaunchTrack : public ActivableByButton {
 public:
  static void Describe(engine::Type<ButtonLaunchTrack>& type);
  void Apply(bool instant);

  BackgroundMusicSO::MusicTrack_PlaySettings shouldBePlaying;
  bool oneTimeOnly = true;
  float fadeDuration = 5;

 private:
  void OnStart() override;
};

/// Changes the world music's layers when something is kicked.
class KickLaunchTrack : public engine::Component {
 public:
  static void Describe(engine::Type<KickLaunchTrack>& type);
  void Apply(NPC* kicker, engine::Vec2 position, engine::Vec2 direction);

  engine::Ref<KickModule> kickM;
  BackgroundMusicSO::MusicTrack_PlaySettings shouldBePlaying;
  bool oneTimeOnly = true;
  float fadeDuration = 5;

 private:
  void OnStart() override;
};

/// Changes the world music's layers each time a player enters its trigger area.
class Trigger_KillMusic : public engine::Component {
 public:
  static void Describe(engine::Type<Trigger_KillMusic>& type);

  BackgroundMusicSO::MusicTrack_PlaySettings shouldBePlaying;
  float fadeDuration = 3;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
};
