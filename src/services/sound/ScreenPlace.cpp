/*
 * Turns a world position into an offset from the view's centre, from which volume and pan follow.
 */
#include "services/sound/ScreenPlace.h"

#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/render/Camera.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

ScreenPlace::ScreenPlace(Ref<BoboCamera> camera, Vec3 position) {
  if (camera && camera->camComp) offset_ = Vec2(camera->camComp->WorldToViewport(position)) - 0.5f;
}

ScreenPlace::ScreenPlace(Vec3 position)
    : ScreenPlace(LevelSpecific::S ? LevelSpecific::S->BoboCam : nullptr, position) {}

// Squared distances bend the fall-off: with radii 0.3 and 0.7, an offset of 0.5 gives 1 - (0.25 -
// 0.09) / 0.4 = 0.6.
float ScreenPlace::Gain(float minRadius, float maxRadius) const {
  return 1 - InverseLerp(minRadius * minRadius, maxRadius * maxRadius, SqrLength(offset_));
}

float ScreenPlace::pan() const { return offset_.x * 2 * GameManager::SoundSystem->panMultiplier; }
