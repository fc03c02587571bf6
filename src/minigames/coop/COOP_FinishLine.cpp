/*
 * Runs a race for two as sequences that work side by side. One waits until either player is in a
 * vehicle and starts the music; another waits until both are and then opens, updates and closes
 * the progress bar. The trigger picks the winner and starts the celebration. The shared flag
 * hasFinished turns away later crossings and also ends the loop that updates the bar.
 */
#include "minigames/coop/COOP_FinishLine.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "core/GameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "world/vehicles/Vehicle.h"

using namespace engine;

namespace {

constexpr float loweredFlagAngle = 100;
constexpr float headPopDuration = 0.65f;

float XOf(Ref<Bobo> player) { return player->bodyTransform->position().x; }
void SetSize(Transform& shown, float size) { shown.SetLocalScale(Vec3(size)); }

}  // namespace

void COOP_FinishLine::Describe(Type<COOP_FinishLine>& type) {
  type.Required("collido", &COOP_FinishLine::collido)
      .Required("Flag_Renderer", &COOP_FinishLine::Flag_Renderer)
      .Required("Flag_Transform", &COOP_FinishLine::Flag_Transform)
      .Field("Victory", &COOP_FinishLine::Victory)
      .Field("duration", &COOP_FinishLine::duration)
      .Field("VehiclesInScene", &COOP_FinishLine::VehiclesInScene)
      .Required("FirstPlayer", &COOP_FinishLine::FirstPlayer)
      .Required("SecondPlayer", &COOP_FinishLine::SecondPlayer)
      .Required("FullLine", &COOP_FinishLine::FullLine)
      .Required("UI_FirstBobo", &COOP_FinishLine::UI_FirstBobo)
      .Required("UI_SecondBobo", &COOP_FinishLine::UI_SecondBobo)
      .Field("MinPos", &COOP_FinishLine::MinPos)
      .Field("MaxPos", &COOP_FinishLine::MaxPos)
      .Required("FinalHead_Rect", &COOP_FinishLine::FinalHead_Rect)
      .Required("FinalHead_Img", &COOP_FinishLine::FinalHead_Img);
}
ENGINE_COMPONENT(COOP_FinishLine);

void COOP_FinishLine::OnStart() {
  StartSequence(_CourseBar());
  StartSequence(_StartMusic());
}

// Compares bodies rather than colliders, so any collider attached to the vehicle's body will do.
// An empty vehicle is passed over, and the null that results lets OnTriggerEnter look for a player
// on foot.
NPC* COOP_FinishLine::IsACar(const Collider& collider) const {
  for (const Ref<Vehicle> vehicle : VehiclesInScene) {
    if (vehicle->rb.get() == collider.body() && vehicle->passenger) return vehicle->passenger.get();
  }
  return nullptr;
}

void COOP_FinishLine::OnTriggerEnter(Collider& other) {
  const NPC* winner = IsACar(other);
  if (!winner) winner = TouchingPlayer(other);
  // In a dead heat both crossings are already on their way when the line is switched off.
  if (!winner || hasFinished) return;
  collido->SetEnabled(false);
  // The celebration needs only the winner's colour, which tints both the flag and the head.
  StartSequence(_Victory(winner->bodyRenderer->material->color));
}

Sequence COOP_FinishLine::_StartMusic() {
  co_await WaitUntil([this] { return FirstPlayer->CurrentVehicle || SecondPlayer->CurrentVehicle; });
  WorldMusic_Manager& music = *GameManager::SoundSystem->WorldMusic;
  // Rewinds every layer to 0 before the tracks are played, so that they start in step.
  for (const Ref<WorldMusic_Source> layer : music.Sources) layer->AS->SetTime(0);
  music.PlayTrack(0, 0);
  music.PlayTrack(1, 0);
}

Sequence COOP_FinishLine::_CourseBar() {
  co_await WaitUntil([this] { return FirstPlayer->CurrentVehicle && SecondPlayer->CurrentVehicle; });
  co_await _OpenBar();
  co_await _TrackTheLead();
  // Leaves the final standing on show before the bar closes.
  co_await Yields::WaitFor4Secs;
  co_await _CloseBar();
}

Sequence COOP_FinishLine::_OpenBar() {
  const auto popUp = [this](Ref<Box> marker) {
    return Over(0.25f, [this, marker](float t) {
      // The race is already on while the bar opens, so the markers must follow the players during
      // these tweens too.
      MoveMarkers();
      SetSize(marker->transform(), Ease::OutBack(t));
    });
  };
  co_await Over(0.5f, [this](float t) {
    MoveMarkers();
    FullLine->transform().SetLocalScale({Ease::OutQuad(t), 1, 1});
  });
  co_await popUp(UI_FirstBobo);
  co_await Yields::WaitForASec;
  co_await popUp(UI_SecondBobo);
}

Sequence COOP_FinishLine::_TrackTheLead() {
  Ref<Bobo> leader = FirstPlayer, chaser = SecondPlayer;
  while (!hasFinished) {
    // Only a strict lead counts, so a tie changes nothing. With the leader at x 10 and the chaser
    // at 12, the overtaken player's marker becomes the first sibling and the roles swap; the next
    // check compares 12 with 10 and leaves them alone.
    if (XOf(leader) < XOf(chaser)) {
      (leader == FirstPlayer ? UI_FirstBobo : UI_SecondBobo)->transform().SetSiblingIndex(0);
      std::swap(leader, chaser);
    }
    MoveMarkers();
    co_await NextFrame;
  }
}

Sequence COOP_FinishLine::_CloseBar() {
  for (const Ref<Box> marker : {UI_FirstBobo, UI_SecondBobo}) {
    // InBack dips below 0 at first, so the marker swells a little before it shrinks.
    co_await Over(0.2f, [marker](float t) { SetSize(marker->transform(), 1 - Ease::InBack(t)); });
  }
  co_await Over(0.4f, [this](float t) { FullLine->transform().SetLocalScale({1 - Ease::InQuad(t), 1, 1}); });
  // The tween closes only the width; this brings the height to 0 as well.
  SetSize(FullLine->transform(), 0);
}

// Turns world x into a place along the bar. With MinPos 0, MaxPos 200 and a bar 400 wide, a player
// at x 50 is a quarter of the way, so the marker stands at 100.
void COOP_FinishLine::MoveMarkers() {
  const float length = FullLine->size().x;
  UI_FirstBobo->SetAnchoredPosition({InverseLerp(MinPos, MaxPos, XOf(FirstPlayer)) * length, 0});
  UI_SecondBobo->SetAnchoredPosition({InverseLerp(MinPos, MaxPos, XOf(SecondPlayer)) * length, 0});
}

Sequence COOP_FinishLine::_Victory(Color winner) {
  // Must be set before the first wait below, as _TrackTheLead and OnTriggerEnter both go by it.
  hasFinished = true;
  GameManager::SoundSystem->PlayW_SFX(Victory);
  Flag_Renderer->OwnMaterial()->color = winner;
  co_await Over(duration,
                [this](float t) { Flag_Transform->SetLocalAngle(Lerp(loweredFlagAngle, 0, Ease::OutBack(t))); });

  FinalHead_Img->color = winner;
  co_await Over(headPopDuration, [this](float t) {
    SetSize(*FinalHead_Rect, Ease::OutBack(t));
    FinalHead_Rect->SetLocalAngle(Lerp(720, 1, Ease::OutQuad(t)));
  });
  co_await Yields::WaitFor4Secs;
  co_await Over(headPopDuration, [this](float t) { SetSize(*FinalHead_Rect, 1 - Ease::InBack(t)); });
  SetSize(*FinalHead_Rect, 0);
}
