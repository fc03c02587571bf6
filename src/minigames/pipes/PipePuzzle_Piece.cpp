/*
 * Keeps the rotation of a pipe piece and answers which way a flow takes through it. A button push
 * changes the orientation at once; the body then catches up over several physics steps, and the
 * component stays enabled just for that time. Paths are stored in the piece's own frame and
 * neighbours in the world's, so the entry side is converted to local on the way in and the exit
 * side back to world on the way out.
 */
#include "minigames/pipes/PipePuzzle_Piece.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "minigames/pipes/PipePuzzle_Manager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "world/switches/CapButtons.h"

using namespace engine;
using namespace PipePuzzleHelper;

void PipePuzzle_Piece::PipePath::Describe(Type<PipePath>& type) {
  type.Field("isAllowed", &PipePath::isAllowed)
      .Field("points", &PipePath::points)
      .Field("LocalEndPoint", &PipePath::LocalEndPoint);
}

PipePuzzle_Direction PipePuzzle_Piece::PipePath::GetDesiredWorldNeighbor(PipePuzzle_Direction orientation) const {
  // A path that ends at local UP, in a piece turned to RIGHT, leaves by the world's RIGHT: 0 +
  // (-90) = -90.
  return GetLocalToWorldPoint(LocalEndPoint, orientation);
}

void PipePuzzle_Piece::Describe(Type<PipePuzzle_Piece>& type) {
  using Self = PipePuzzle_Piece;
  type.Field("CurrentOrientation", &Self::CurrentOrientation)
      .Field("Path_FromUp", &Self::Path_FromUp)
      .Field("Path_FromDown", &Self::Path_FromDown)
      .Field("Path_FromLeft", &Self::Path_FromLeft)
      .Field("Path_FromRight", &Self::Path_FromRight)
      .Field("manager", &Self::manager)
      .Required("rb", &Self::rb)
      .Field("Clockwise", &Self::Clockwise)
      .Field("Button", &Self::Button)
      .Field("Neighbor_LEFT", &Self::Neighbor_LEFT)
      .Field("Neighbor_RIGHT", &Self::Neighbor_RIGHT)
      .Field("Neighbor_UP", &Self::Neighbor_UP)
      .Field("Neighbor_DOWN", &Self::Neighbor_DOWN)
      .Field("isActive", &Self::isActive)
      .Field("ShowDebug", &Self::ShowDebug)
      .Field("SFX_OnTurn", &Self::SFX_OnTurn)
      .Field("AnimationDuration", &Self::AnimationDuration)
      .Action("RotateEditor", &Self::RotateEditor);
}
ENGINE_COMPONENT(PipePuzzle_Piece);

// The body shows the orientation that content gives, so that a layout reads as it is written.
void PipePuzzle_Piece::OnCreate() { rb->transform().SetLocalAngle(AngleOf(CurrentOrientation)); }

void PipePuzzle_Piece::OnStart() {
  // Being enabled stands for turning: a piece at rest takes no physics steps until
  // RotateWithAnimation enables it.
  SetEnabled(false);
  if (Button) Button->Event_ON.Add(this, &PipePuzzle_Piece::OnButtonPushed);
}

void PipePuzzle_Piece::OnButtonPushed(bool) {
  if (isActive) RotateWithAnimation();
}

void PipePuzzle_Piece::RotateWithAnimation() {
  // This comes before the orientation changes, so a running flow is already told to stop when its
  // way is altered.
  if (manager) manager->OnPieceMoved();
  if (GameManager::SoundSystem) GameManager::SoundSystem->PlayW_SFX(SFX_OnTurn, Ref(&transform()), 1);
  // The turn starts from the angle the body really has, not from the one its old orientation
  // stands for.
  PreviousAngle = rb->angle();
  // From here on GetPathFrom answers for the new orientation, although the body has yet to turn.
  CurrentOrientation = GetNextOrientation(CurrentOrientation, Clockwise);
  DesiredAngle = AngleOf(CurrentOrientation);
  AnimationCurrentTime = 0;
  isDoneAnimating = false;
  SetEnabled(true);
  SetPlayerHeld(true);
}

void PipePuzzle_Piece::RotateEditor() {
  CurrentOrientation = GetNextOrientation(CurrentOrientation, Clockwise);
  // Sets the transform directly, without the manager, the sound or the physics steps.
  rb->transform().SetLocalAngle(AngleOf(CurrentOrientation));
}

void PipePuzzle_Piece::OnPhysicsStep() {
  float t = AnimationCurrentTime / AnimationDuration;
  if (t >= 1) {
    // The step carries on after this call, so the body still makes its last move, onto
    // DesiredAngle.
    FinishTurn();
    t = 1;
  } else {
    AnimationCurrentTime += Time::step();
  }
  // The signed difference keeps a quarter turn short across the seam: from RIGHT at -90 to DOWN at
  // 180 it is -90, not 270.
  const float turn = DeltaAngle(PreviousAngle, DesiredAngle);
  rb->MoveAngle(PreviousAngle + Clamp01(Ease::InOutCubic(t)) * turn);
}

void PipePuzzle_Piece::FinishTurn() {
  isDoneAnimating = true;
  SetEnabled(false);
  if (Button) Button->Reset();
  SetPlayerHeld(false);
}

void PipePuzzle_Piece::SetPlayerHeld(bool held) const {
  // In play modes other than SINGLE the player isn't held during a turn.
  if (GameManager::CurrentPlayMode != PlayMode::SINGLE || !LevelSpecific::S || !LevelSpecific::S->Bobo) return;
  if (held) {
    LevelSpecific::S->Bobo->BehaviorStart_StickTo(direction::none);
  } else {
    LevelSpecific::S->Bobo->PlayerInput();
  }
}

const PipePuzzle_Piece::PipePath& PipePuzzle_Piece::GetPathFrom(PipePuzzle_Direction neighborPosition) const {
  // With the piece turned to RIGHT and the flow coming from the world's LEFT, 90 - (-90) = 180, so
  // Path_FromDown is the one.
  switch (GetWorldToLocalPoint(neighborPosition, CurrentOrientation)) {
    case PipePuzzle_Direction::LEFT:
      return Path_FromLeft;
    case PipePuzzle_Direction::DOWN:
      return Path_FromDown;
    case PipePuzzle_Direction::RIGHT:
      return Path_FromRight;
    default:
      return Path_FromUp;
  }
}

PipePuzzle_Piece* PipePuzzle_Piece::GetPotentialNeighbor(PipePuzzle_Direction desiredPosition) const {
  // Neighbours belong to world sides and don't change when the piece turns. A null result ends the
  // flow's walk.
  switch (desiredPosition) {
    case PipePuzzle_Direction::LEFT:
      return Neighbor_LEFT.get();
    case PipePuzzle_Direction::DOWN:
      return Neighbor_DOWN.get();
    case PipePuzzle_Direction::RIGHT:
      return Neighbor_RIGHT.get();
    default:
      return Neighbor_UP.get();
  }
}

PipePuzzle_Piece* PipePuzzle_Piece::GetNeighborFromLocalPoint(PipePuzzle_Direction localPoint) const {
  return GetPotentialNeighbor(GetLocalToWorldPoint(localPoint, CurrentOrientation));
}
