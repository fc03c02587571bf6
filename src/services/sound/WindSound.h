#pragma once

#include "engine/scene/Component.h"

class SimpleAudioSource;

/// A trigger area in which the player hears the wind.
class WindSound : public engine::Component {
 public:
  static void Describe(engine::Type<WindSound>& type);

  engine::Ref<SimpleAudioSource> sas;

 private:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
};
