/*
 * Eases the rig and the view size towards a goal on each physics step. Enabled camera bounds take
 * precedence over the players; otherwise a second target makes the camera frame the pair, and
 * without one it follows its own player. The goal is blended from the current position and size,
 * clamped to the world, applied and then published to the shaders.
 */
#include "characters/camera/BoboCamera_Multiplayer.h"

#include "characters/camera/CamBounds.h"
#include "characters/camera/CameraHelper.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
constexpr float pairMargin = 10;
constexpr float largestMergedSize = 100;
constexpr float largestSplitSize = 20;
}  // namespace

void BoboCamera_Multiplayer::Describe(Type<BoboCamera_Multiplayer>& type) {
  type.Base<BoboCamera>()
      .Required("TargetToFollow", &BoboCamera_Multiplayer::TargetToFollow)
      .Field("lerpSpeed_position", &BoboCamera_Multiplayer::lerpSpeed_position)
      .Field("lerpSpeed_size", &BoboCamera_Multiplayer::lerpSpeed_size);
}
ENGINE_COMPONENT(BoboCamera_Multiplayer);

Vec3 BoboCamera_Multiplayer::GetStartPosition() {
  UpdateRect();
  return shouldFollow ? WithZ(TargetToFollow->position2() + XY(offset), camRig->position().z) : camRig->position();
}

void BoboCamera_Multiplayer::OnStart() {
  sizeOnStart = camComp->orthographicSize;
  lastPosition = (shouldFollow ? TargetToFollow : camRig)->position();
  UpdateRect();
}

float BoboCamera_Multiplayer::SizeTowards(float wanted) const {
  // With a step of 0.02 and a speed of 5, each step closes a tenth of the gap.
  return Lerp(camComp->orthographicSize, wanted, Time::step() * lerpSpeed_size);
}

void BoboCamera_Multiplayer::OnPhysicsStep() {
  // The clamp below needs the current view size, and the rect must stay right in manual mode too,
  // when scripts move the rig.
  UpdateRect();
  if (isManual()) return PublishPosition();
  const float followShare = Time::step() * lerpSpeed_position;
  Vec2 position = camRig->position2();
  float size = camComp->orthographicSize;

  if (camBounds && camBounds->enabled()) {
    // Bounds are approached at a third of the follow speed, which is slower than the half used for
    // players.
    position = Lerp(position, camBounds->position(), followShare / 3);
    size = SizeTowards(CameraHelper::CalculateOrthographicSize(camBounds->size.x, camBounds->size.y));
  } else {
    Vec2 focus = position;
    if (shouldFollow && TargetToFollow_2nd) {
      const Vec2 first = TargetToFollow->position2();
      const Vec2 second = TargetToFollow_2nd->position2();
      // The margin is added per axis, so players 30 apart across and 4 apart in height ask for a
      // view of 40 by 14.
      const Vec2 span = glm::abs(second - first) + pairMargin;
      focus = (first + second) * 0.5f + XY(offset);
      size =
          SizeTowards(Clamp(CameraHelper::CalculateOrthographicSize(span.x, span.y), sizeOnStart, largestMergedSize));
    } else if (shouldFollow) {
      focus = TargetToFollow->position2();
      // The clamp comes after the easing, so a merged view of size 60 drops to 20 at once when the
      // screen splits, and eases from there.
      size = Clamp(SizeTowards(sizeOnStart), 1, largestSplitSize);
    }
    position = Lerp(position, focus + XY(offset), followShare * 0.5f);
  }

  ClampToWorldBounds(position);
  MoveRig(position);
  InstantResize(size);
  PublishPosition();
}
