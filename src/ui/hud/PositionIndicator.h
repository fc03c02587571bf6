#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class Image;
class Sprite;
}  // namespace engine

class NPC;

/// A marker near the screen's edge that points at something out of view.
class PositionIndicator_Capsule : public engine::Component {
 public:
  static void Describe(engine::Type<PositionIndicator_Capsule>& type);

  void Launch(engine::Ref<engine::Transform> transformToTrack, engine::AssetPtr<engine::Sprite> image);
  /// Shows the character's colour, with eyes.
  void Launch(const NPC& npcToTrack);
  void Stop() { active = false; }
  void SetColor(engine::Color color);
  void Shrink() { ScaleTowards(0); }
  void Grow() { ScaleTowards(1); }
  void MoveToPosition(bool instant);

  engine::Ref<engine::Box> selfRectTran, canvas;
  engine::Ref<engine::Transform> arrow;
  engine::Ref<engine::Image> head;
  std::vector<engine::Ref<engine::Object>> eyes;

  engine::Ref<engine::Transform> tracktarget;
  bool active = false;
  bool onScreen = false;  ///< From a launch until it has shrunk away.

 private:
  void Begin(engine::Ref<engine::Transform> target, bool withEyes);
  void ScaleTowards(float scale);
  engine::Sequence _Follow();
};

/// The scene's markers.
class PositionIndicator_Manager : public engine::Component {
 public:
  static inline engine::Ref<PositionIndicator_Manager> S;
  static void Describe(engine::Type<PositionIndicator_Manager>& type);

  /// Null when all are in use.
  PositionIndicator_Capsule* Launch(const NPC& npc);
  void ForceStop();

  std::vector<engine::Ref<PositionIndicator_Capsule>> capsules;
  engine::Ref<NPC> debugNPC;

 private:
  void OnCreate() override { S = this; }
  void OnStart() override;
};
