/*
 * Runs a flow through a wall of pipes: a push on the test button starts a sequence that works out
 * the whole way at once, then reveals it as a line that fills over time. The walk asks a piece for
 * its path, takes the neighbour on the exit side and enters that one from the opposite side. The
 * sequence and OnPieceMoved share two flags, through which a turning piece stops a running flow.
 * OnStart has to come first, since it fetches the material whose offset draws the filling.
 */
#include "minigames/pipes/PipePuzzle_Manager.h"

#include "characters/Bobo.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/scene/Time.h"
#include "minigames/pipes/PipePuzzle_Piece.h"
#include "services/debug/DebugX.h"
#include "services/sound/SoundSystem.h"
#include "world/switches/CapButtons.h"

using namespace engine;
using namespace PipePuzzleHelper;

namespace {

/// In front of the wall and of whoever stands before it.
constexpr float flowDepth = -3;
/// The line's texture is full on its left half and empty on its right, so that its offset fills it from the start.
constexpr float emptyOffset = 0.5f;
constexpr float fullOffset = -0.5f;

}  // namespace

void PipePuzzle_Manager::Describe(Type<PipePuzzle_Manager>& type) {
  using Self = PipePuzzle_Manager;
  type.Field("FirstPiece", &Self::FirstPiece)
      .Field("LauncherPosition", &Self::LauncherPosition)
      .Field("LastPiece", &Self::LastPiece)
      .Field("EndDirection", &Self::EndDirection)
      .Required("lineRenderer", &Self::lineRenderer)
      .Required("Button", &Self::Button)
      .Field("puzzleButtons", &Self::puzzleButtons)
      .Required("Particles_NoWay", &Self::Particles_NoWay)
      .Required("Particles_Success", &Self::Particles_Success)
      .Field("DurationForOnePart", &Self::DurationForOnePart)
      .Field("OnSolved", &Self::OnSolved)
      .Field("SFX_Loop", &Self::SFX_Loop)
      .Field("SFX_OnSolve", &Self::SFX_OnSolve)
      .Field("ShowDebug", &Self::ShowDebug)
      .Action("DisablePuzzle", &Self::DisablePuzzle)
      .Action("EnablePuzzle", &Self::EnablePuzzle);
}
ENGINE_COMPONENT(PipePuzzle_Manager);

void PipePuzzle_Manager::OnStart() {
  LinePositions.reserve(64);
  lineMaterial = lineRenderer->OwnMaterial();
  // Past either end the texture must read its edge, or an empty line would show a full one.
  if (lineMaterial->texture) lineMaterial->texture->wrap = Texture::Wrap::Clamp;
  // The walk collects world positions, so the line mustn't apply its own transform to them.
  lineRenderer->worldSpace = true;
  ResetLine();
  Button->Event_ON.Add(this, &PipePuzzle_Manager::OnButtonPushed);
}

void PipePuzzle_Manager::OnButtonPushed(bool) { StartSequence(_MakeItFlow()); }

void PipePuzzle_Manager::OnPieceMoved() {
  // The sequence sees this flag when it next resumes, then lowers it and cleans up after itself.
  // With no flow running the flag has to stay down, or it would cut the next one short.
  if (isDrawingPath) ForceQuitPath = true;
  ResetLine();
  Button->Reset();
}

void PipePuzzle_Manager::ResetLine() { SetFill(0); }

void PipePuzzle_Manager::SetFill(float share) {
  // A share of 0.25 gives an offset of 0.25 and a share of 0.5 gives 0; shares outside 0 to 1 are
  // held at the ends.
  lineMaterial->textureOffset = Vec2(Lerp(emptyOffset, fullOffset, Clamp01(share)), 0);
}

bool PipePuzzle_Manager::CalculatePath(int& partCount) {
  // Neither partCount nor the points of the previous walk are touched here, so the caller has to
  // start partCount at 0.
  if (!LauncherIsOpen()) return false;
  const Walk walk = WalkTheFlow(LinePositions);
  ShowLine();
  partCount = walk.pieces;
  return walk.reachesEnd;
}

bool PipePuzzle_Manager::LauncherIsOpen() const {
  return FirstPiece && FirstPiece->GetPathFrom(LauncherPosition).isAllowed;
}

PipePuzzle_Manager::Walk PipePuzzle_Manager::WalkTheFlow(std::vector<Vec3>& points) const {
  const PipePuzzle_Piece* piece = FirstPiece.get();
  const PipePuzzle_Piece::PipePath* path = &piece->GetPathFrom(LauncherPosition);
  points.clear();
  int walked = 1;
  for (;; ++walked) {
    // Pipes can lead back into themselves, and this bound is what ends such a walk.
    if (walked == maxWalkedPieces + 1) break;
    // Later pieces leave out their entry point, since the line arrives from the exit of the piece
    // before: two pieces of three points each give 3 + 2 = 5 points.
    for (size_t i = walked == 1 ? 0 : 1; i < path->points.size(); ++i) {
      points.push_back(WithZ(Vec2(path->points[i]->position()), flowDepth));
    }
    const PipePuzzle_Direction exit = path->GetDesiredWorldNeighbor(piece->CurrentOrientation);
    // Both conditions count: on the last piece with another exit, the walk goes on to the
    // neighbour on that side.
    if (piece == LastPiece.get() && exit == EndDirection) return {true, walked};
    const PipePuzzle_Piece* next = piece->GetPotentialNeighbor(exit);
    if (!next) break;
    // A flow that leaves by RIGHT enters the next piece from that piece's LEFT, both in world
    // terms.
    path = &next->GetPathFrom(GetOppositeDirection(exit));
    if (!path->isAllowed) break;
    piece = next;
  }
  return {false, walked};
}

void PipePuzzle_Manager::OnAfterFrame() {
  if (!ShowDebug || !LauncherIsOpen()) return;
  constexpr float arrowHead = 0.3f;
  // A list of its own keeps the debug walk from overwriting LinePositions, which a running flow
  // still needs for its end point.
  std::vector<Vec3> way;
  WalkTheFlow(way);
  for (size_t i = 1; i < way.size(); ++i) {
    DebugX::DrawPointingArrow(Vec2(way[i - 1]), Vec2(way[i]), arrowHead, Color::white);
  }
}

void PipePuzzle_Manager::ShowLine() { lineRenderer->points = LinePositions; }

void PipePuzzle_Manager::DisablePuzzle() {
  for (const Ref<SingleUseButton>& button : puzzleButtons) button->Disable();
  Button->Disable();
}

void PipePuzzle_Manager::EnablePuzzle() {
  for (const Ref<SingleUseButton>& button : puzzleButtons) button->Enable();
  Button->Enable();
}

Sequence PipePuzzle_Manager::_MakeItFlow() {
  isDrawingPath = true;
  int partCount = 0;
  // The outcome is settled here, before the first frame; the loop below only reveals it. Three
  // pieces at 0.5 seconds each fill in 1.5 seconds.
  const bool right = CalculatePath(partCount);
  const float total = DurationForOnePart * static_cast<float>(partCount);
  const SoundSystem::Player loop = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Loop, 1);
  SetPlayerHeld(true);

  if (partCount >= 1) {
    for (float elapsed = 0; elapsed < total && !ForceQuitPath; elapsed += Time::delta()) {
      SetFill(elapsed / total);
      co_await NextFrame;
    }
  }
  // A flow cut short gets no verdict and no particles: OnPieceMoved has already emptied the line
  // and re-armed the button.
  if (ForceQuitPath) {
    ForceQuitPath = false;
  } else {
    SetFill(1);
    if (right) {
      // The particles move first, because Solve plays its sound where they stand.
      PlayAtFlowEnd(*Particles_Success, partCount);
      if (!isSolved) Solve();
    } else {
      ResetLine();
      Button->Reset();
      PlayAtFlowEnd(*Particles_NoWay, partCount);
    }
  }
  SetPlayerHeld(false);
  if (loop) loop->Stop();
  isDrawingPath = false;
}

// A flow that the first piece refused placed no point: it stops at the first piece.
void PipePuzzle_Manager::PlayAtFlowEnd(ParticleSystem& particles, int partCount) const {
  // With neither points nor a first piece, the effect plays at the manager itself.
  Vec3 at = transform().position();
  if (partCount >= 1 && !LinePositions.empty()) {
    at = LinePositions.back();
  } else if (FirstPiece) {
    at = WithZ(Vec2(FirstPiece->transform().position()), flowDepth);
  }
  particles.transform().SetPosition(at);
  particles.Play();
}

void PipePuzzle_Manager::Solve() {
  isSolved = true;
  GameManager::SoundSystem->PlayW_SFX(SFX_OnSolve, Vec2(Particles_Success->transform().position()), 1);
  DisablePuzzle();
  // Listeners hear of it last, when isSolved is set and the buttons are disabled.
  OnSolved.Raise();
}

void PipePuzzle_Manager::SetPlayerHeld(bool held) const {
  if (!LevelSpecific::S || !LevelSpecific::S->Bobo) return;
  if (held) {
    LevelSpecific::S->Bobo->BehaviorStart_StickTo(direction::none);
  } else {
    LevelSpecific::S->Bobo->PlayerInput();
  }
}
