#pragma once

#include <vector>

#include "engine/base/Signal.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "minigames/pipes/PipePuzzleHelper.h"
#include "services/sound/SoundSystem_SFXPlayer.h"

namespace engine {
class LineRenderer;
class Material;
class ParticleSystem;
}  // namespace engine
class PipePuzzle_Piece;
class SFX_Object;
class SingleUseButton;

/// One wall of pipes: its test button sends the flow from the launcher through the pieces. Leaving the last piece on
/// the required side solves it for good; anywhere else the flow stops where the pipes break off.
class PipePuzzle_Manager : public engine::Component {
 public:
  /// A flow that hasn't found the end by then is going round in circles.
  static constexpr int maxWalkedPieces = 30;

  static void Describe(engine::Type<PipePuzzle_Manager>& type);

  void OnButtonPushed(bool instant);
  /// A piece has begun to turn: the running flow stops and the test button re-arms.
  void OnPieceMoved();
  void ResetLine();
  /// Walks the flow from the launcher; true when it leaves the last piece on the required side. `partCount` is the
  /// number of pieces it went through, left as it was when the first piece refuses it.
  bool CalculatePath(int& partCount);
  void DisablePuzzle();
  void EnablePuzzle();

  bool isSolved = false;
  engine::Ref<PipePuzzle_Piece> FirstPiece;
  PipePuzzle_Direction LauncherPosition = PipePuzzle_Direction::LEFT;
  engine::Ref<PipePuzzle_Piece> LastPiece;
  PipePuzzle_Direction EndDirection = PipePuzzle_Direction::RIGHT;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::AssetPtr<engine::Material> lineMaterial;
  engine::Ref<SingleUseButton> Button;
  std::vector<engine::Ref<SingleUseButton>> puzzleButtons;
  engine::Ref<engine::ParticleSystem> Particles_NoWay, Particles_Success;
  float DurationForOnePart = 0.5f;
  engine::Signal<> OnSolved;
  std::vector<engine::Vec3> LinePositions;
  engine::AssetPtr<SFX_Object> SFX_Loop, SFX_OnSolve;
  bool ForceQuitPath = false;
  bool isDrawingPath = false;
  bool ShowDebug = false;  ///< Debug lines along the flow's way, for laying a wall out in a workshop.

 private:
  struct Walk {
    bool reachesEnd = false;
    int pieces = 0;
  };

  void OnStart() override;
  /// With `ShowDebug`, arrows along the way the flow would take now.
  void OnAfterFrame() override;
  bool LauncherIsOpen() const;
  /// From a first piece open to the launcher, into `points`.
  Walk WalkTheFlow(std::vector<engine::Vec3>& points) const;
  engine::Sequence _MakeItFlow();
  void SetFill(float share);
  void ShowLine();
  void PlayAtFlowEnd(engine::ParticleSystem& particles, int partCount) const;
  void Solve();
  void SetPlayerHeld(bool held) const;
};
