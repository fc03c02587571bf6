#pragma once

#include <array>

#include "core/persistence/SavingParameters.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "services/platform/AchievementIds.h"

namespace engine {
class AudioSource;
class Box;
class Camera;
}  // namespace engine

class Bobo;
class Insect_Scene;
class Insect_Trigger;
class NPC;

/// Knows which of the five insects are found, and plays the close-up when the player finds one. It is enabled only
/// while that shows.
class InsectManager : public engine::Component {
 public:
  using Insect = Bobolulu::Achievements::Insect;

  struct InsectClass {
    Insect ID;
    const char* ID_Persistence;
    bool hasBeenFound = false;
  };

  static inline engine::Ref<InsectManager> S;
  static void Describe(engine::Type<InsectManager>& type);
  static float CalculateOrthographicSize(const engine::Rect& boundingBox);

  bool HasAlreadyBeenCollected(Insect insectID) const;
  bool HasCollectedEveryInsect() const { return TotalDiscovered == std::ssize(insectsRegistry); }
  /// Records a first find, and saves.
  void OnInsectSeen(Insect insectID);
  /// `orientation` is the side of the insect that the player stands on, -1 or 1.
  engine::Sequence _Play(engine::Ref<Insect_Trigger> trigger, int orientation);

  std::array<InsectClass, 5> insectsRegistry{{{Insect::INSECT_HQ, "INSECT_HQ"},
                                              {Insect::INSECT_FOREST, "INSECT_FOREST"},
                                              {Insect::INSECT_MINE, "INSECT_MINE"},
                                              {Insect::INSECT_MOUNTAIN, "INSECT_MOUNTAIN"},
                                              {Insect::INSECT_SWAMP, "INSECT_SWAMP"}}};
  int TotalDiscovered = 0;
  /// The data store holds the credit, so what was bought and caught with it must be saved along.
  SavingParameters saveParameters{true, true, true, true, false, false, false, false};
  engine::Ref<engine::Box> canvas;
  float fullSize = 560;  ///< Of the panel, in the canvas's units.
  engine::Ref<engine::Camera> camComponent;
  engine::Ref<engine::Transform> rectTran, Arrow;
  engine::Ref<engine::AudioSource> audios;
  engine::Vec2 leftDirection{0.7f, 0.7f};
  engine::Vec2 rightDirection{-0.7f, 0.7f};
  bool active = false;

 private:
  void OnCreate() override { S = this; }
  void OnStart() override;
  void OnAfterFrame() override { PlacePanel(engine::Time::delta() * 20); }
  void CountDiscovered();
  void Film(const Insect_Scene& scene);
  engine::Sequence _Approach(engine::Ref<Bobo> body, engine::Ref<engine::Transform> spot);
  engine::Sequence _Perform(engine::Ref<Insect_Trigger> trigger);
  /// Points the arrow at the insect, and takes the panel that share of the way to its place beside it.
  void PlacePanel(float share);
  void SetPanelScale(float scale) { rectTran->SetLocalScale({scale, scale, 1}); }

  engine::Vec2 worldPosition_{0};
  int orientation_ = 1;
};
