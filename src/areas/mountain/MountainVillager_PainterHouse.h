#pragma once

#include "engine/scene/Component.h"

class SimpleAudioSource;

/// Swaps the world's music for the painter's own while the player is in his house.
class MountainVillager_PainterHouse : public engine::Component {
 public:
  static void Describe(engine::Type<MountainVillager_PainterHouse>& type);

  void StartMusic();
  void StopMusic();

  engine::Ref<SimpleAudioSource> audioSource;
  float outsideMusic_fadeOut = 1.5f;
  float insideMusic_fadeIn = 3;
  float insideMusic_fadeOut = 1.5f;
  float outsideMusic_fadeIn = 3;
};
