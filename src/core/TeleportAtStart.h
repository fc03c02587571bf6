#pragma once

#include <string>
#include <vector>

#include "characters/Direction.h"
#include "core/TransitionType.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "progress/story/Story.h"

class House;
class SceneSO;
class TransitionFX;

/// Where the player arrives from some scenes.
struct TeleportPoint {
  struct Point {
    static void Describe(engine::Type<Point>& type);

    Story::Index MainStoryIndex = Story::wake;  ///< The first story step at which it is used.
    engine::Ref<engine::Transform> teleportationPoint;
    bool forceGround = true;
    direction startDirection = direction::right;  ///< `none` keeps the side.
    TransitionType transitionType = TransitionType::CIRCLE;
    engine::Ref<House> inHouse;
    engine::Signal<> callback;
  };

  static void Describe(engine::Type<TeleportPoint>& type);
  bool isSameScene(const std::string& lastSceneName) const;

  std::vector<engine::AssetPtr<SceneSO>> Scenes;
  std::vector<Point> Points;  ///< By story step, lowest first.
};

/// A scene's arrival points.
class TeleportAtStart : public engine::Component {
 public:
  static void Describe(engine::Type<TeleportAtStart>& type);

  /// Places the first player and returns the effect that opens the scene; null if no point applies.
  engine::Ref<TransitionFX> Teleport(const std::string& LastSceneName, bool teleportedByFrog);

  std::vector<TeleportPoint> tpPoints;
  std::vector<TeleportPoint> frog_tpPoints;  ///< Used after a ride on the frog.
};
