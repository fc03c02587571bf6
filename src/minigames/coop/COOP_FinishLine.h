#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Box;
class Image;
class MeshRenderer;
}  // namespace engine

class Bobo;
class NPC;
class SFX_Object;
class Vehicle;

/// The race for two: starts its music, shows who leads on a bar, and celebrates whoever enters its trigger first.
class COOP_FinishLine : public engine::Component {
 public:
  static void Describe(engine::Type<COOP_FinishLine>& type);

  /// The passenger of the vehicle that the collider belongs to; null if there is none.
  NPC* IsACar(const engine::Collider& collider) const;

  engine::Ref<engine::Collider> collido;
  engine::Ref<engine::MeshRenderer> Flag_Renderer;
  engine::Ref<engine::Transform> Flag_Transform;
  engine::AssetPtr<SFX_Object> Victory;
  float duration = 1;  ///< Of the flag's swing.
  std::vector<engine::Ref<Vehicle>> VehiclesInScene;
  engine::Ref<Bobo> FirstPlayer, SecondPlayer;
  engine::Ref<engine::Box> FullLine;
  engine::Ref<engine::Box> UI_FirstBobo, UI_SecondBobo;  ///< Anchored to the bar's left end.
  float MinPos = 0, MaxPos = 0;                          ///< The world x of the start and of the finish.
  engine::Ref<engine::Transform> FinalHead_Rect;
  engine::Ref<engine::Image> FinalHead_Img;
  bool hasFinished = false;

 private:
  void OnStart() override;
  void OnTriggerEnter(engine::Collider& other) override;

  engine::Sequence _StartMusic();
  engine::Sequence _CourseBar();
  engine::Sequence _OpenBar();
  engine::Sequence _TrackTheLead();
  engine::Sequence _CloseBar();
  engine::Sequence _Victory(engine::Color winner);
  void MoveMarkers();
};
