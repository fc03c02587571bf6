#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "minigames/pipes/PipePuzzleHelper.h"

namespace engine {
class Body;
}
class PipePuzzle_Manager;
class SFX_Object;
class SingleUseButton;

/// A square of pipe on the puzzle's wall. A kick on its button turns it a quarter turn.
class PipePuzzle_Piece : public engine::Component {
 public:
  /// The way through the piece for the flow that enters by one side, in the piece's own frame.
  struct PipePath {
    static void Describe(engine::Type<PipePath>& type);
    PipePuzzle_Direction GetDesiredWorldNeighbor(PipePuzzle_Direction orientation) const;

    bool isAllowed = false;
    std::vector<engine::Ref<engine::Transform>> points;  ///< Entry first.
    PipePuzzle_Direction LocalEndPoint = PipePuzzle_Direction::UP;
  };

  static void Describe(engine::Type<PipePuzzle_Piece>& type);

  void OnButtonPushed(bool instant);
  void RotateWithAnimation();
  /// Turns it at once, for laying a puzzle out.
  void RotateEditor();
  /// By the side the flow comes in from, in the world.
  const PipePath& GetPathFrom(PipePuzzle_Direction neighborPosition) const;
  PipePuzzle_Piece* GetPotentialNeighbor(PipePuzzle_Direction desiredPosition) const;
  PipePuzzle_Piece* GetNeighborFromLocalPoint(PipePuzzle_Direction localPoint) const;

  PipePuzzle_Direction CurrentOrientation = PipePuzzle_Direction::UP;
  PipePath Path_FromUp, Path_FromDown, Path_FromLeft, Path_FromRight;
  engine::Ref<PipePuzzle_Manager> manager;
  engine::Ref<engine::Body> rb;
  bool Clockwise = true;
  engine::Ref<SingleUseButton> Button;
  engine::Ref<PipePuzzle_Piece> Neighbor_LEFT, Neighbor_RIGHT, Neighbor_UP, Neighbor_DOWN;
  bool isActive = true;
  bool ShowDebug = false;
  engine::AssetPtr<SFX_Object> SFX_OnTurn;
  bool isDoneAnimating = true;
  float AnimationDuration = 1;
  float AnimationCurrentTime = 0;
  float PreviousAngle = 0, DesiredAngle = 0;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void FinishTurn();
  void SetPlayerHeld(bool held) const;
};
