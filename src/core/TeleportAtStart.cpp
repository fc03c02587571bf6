/*
 * Chooses where the player stands when a scene is entered from another, and which effect then
 * opens the scene. `Teleport` goes through the records in list order, keeps to those that name the
 * last scene, and has `ChoosePoint` match their points against the story index of the current
 * slot. `PlacePlayerAt` moves the body and the camera, and the `TransitionModule` turns the
 * point's type into an effect. `LevelSpecific::S` and `TransitionModule::S` must be set by then.
 */
#include "core/TeleportAtStart.h"

#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/Slot.h"
#include "engine/content/Type.h"
#include "progress/story/StoryCodec.h"
#include "world/House.h"

using namespace engine;

namespace {

/// The last point that the story has reached. Before the story begins, that is the very last.
TeleportPoint::Point* ChoosePoint(TeleportPoint& record) {
  const int story = GameManager::CurrentSlot().MainStoryIndex;
  // From the back, the first match is the highest step already reached: with points at 2, 5 and 9
  // and a story at 6, 9 is passed over and 5 is returned.
  for (auto point = record.Points.rbegin(); point != record.Points.rend(); ++point) {
    Log::Info("Checking for main story...");
    if (story < 0 || story >= point->MainStoryIndex) return &*point;
  }
  // No points, or all of them still ahead of the story.
  return nullptr;
}

void PlacePlayerAt(TeleportPoint::Point& point) {
  LevelSpecific& level = *LevelSpecific::S;
  Bobo& body = *level.Bobo;
  const Vec2 position = point.teleportationPoint->position2();
  body.Teleport(position + up2 * 0.1f, point.forceGround, false);
  // Axis, velocity direction and legs take the same side, so that they agree from the first frame.
  if (const int side = ToSign(point.startDirection); side != 0) {
    body.lastAxisHorizontal = body.velocityDirection = side;
    body.legSystem->Flip(side);
  }
  level.BoboCam->InstantMove(position, true);
  if (point.inHouse) level.ArriveInHouse(*point.inHouse);
  // Raised last, so that listeners find the player, the camera and the house already set.
  point.callback.Raise();
}

}  // namespace

void TeleportPoint::Point::Describe(Type<Point>& type) {
  type.Field("MainStoryIndex", &Point::MainStoryIndex)
      .Required("teleportationPoint", &Point::teleportationPoint)
      .Field("forceGround", &Point::forceGround)
      .Field("startDirection", &Point::startDirection)
      .Field("transitionType", &Point::transitionType)
      .Field("inHouse", &Point::inHouse)
      .Field("callback", &Point::callback)
      .Shorthand("teleportationPoint");
}

void TeleportPoint::Describe(Type<TeleportPoint>& type) {
  type.Required("Scenes", &TeleportPoint::Scenes).Required("Points", &TeleportPoint::Points);
}

bool TeleportPoint::isSameScene(const std::string& lastSceneName) const {
  // An empty scene entry matches nothing.
  return std::ranges::any_of(Scenes, [&](const auto& scene) { return scene && scene->SceneName == lastSceneName; });
}

void TeleportAtStart::Describe(Type<TeleportAtStart>& type) {
  type.Field("tpPoints", &TeleportAtStart::tpPoints).Field("frog_tpPoints", &TeleportAtStart::frog_tpPoints);
}
ENGINE_COMPONENT(TeleportAtStart);

Ref<TransitionFX> TeleportAtStart::Teleport(const std::string& LastSceneName, bool teleportedByFrog) {
  if (LastSceneName.empty()) {
    Log::Info("LastScene is null, we cancel teleport.");
    return nullptr;
  }
  Log::Info("Trying to teleport from {}", LastSceneName);
  for (TeleportPoint& record : teleportedByFrog ? frog_tpPoints : tpPoints) {
    if (!record.isSameScene(LastSceneName)) continue;
    Log::Info("We've got a TP point!");
    // A record without a usable point does not end the search: a later one may name the same
    // scene.
    if (TeleportPoint::Point* point = ChoosePoint(record)) {
      PlacePlayerAt(*point);
      return TransitionModule::S->GetTransition(point->transitionType);
    }
  }
  return nullptr;
}
