/*
 * Runs a metro trip from choosing a station to requesting its scene. Activating the train starts
 * `_Launch`, a sequence that holds the character, slides the map in and polls the input frame by
 * frame until the player confirms or cancels. Cancelling returns control, while confirming hands
 * over to `_Depart`, which brings the character aboard, moves the train and starts the transition.
 * Scrolling and departure share `CurrentlySelected`, and its place relative to `CurrentSceneIndex`
 * decides which way the train leaves.
 */
#include "areas/metro/UI_MetroSelection.h"

#include "areas/metro/UI_MetroPoint.h"
#include "characters/Bobo.h"
#include "characters/LegSystem.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/interaction/ActionModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/canvas/Box.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/scene/Time.h"
#include "services/input/InputWorld.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "ui/text/AutoText_UI.h"

using namespace engine;

namespace {

constexpr float doorDuration = 0.5f;
constexpr float doorClearance = 0.25f;
// In seconds. The speed ramp in `_Depart` feeds elapsed time straight to its ease, which works
// because this is 1; with another duration it would have to divide by it.
constexpr float departDuration = 1;
constexpr float transitionDuration = 1.3f;

}  // namespace

void UI_MetroSelection::MetroPoints::Describe(Type<MetroPoints>& type) {
  type.Required("point", &MetroPoints::point)
      .Required("sceneAsset", &MetroPoints::sceneAsset)
      .Required("textID", &MetroPoints::textID);
}

void UI_MetroSelection::Describe(Type<UI_MetroSelection>& type) {
  using Self = UI_MetroSelection;
  type.Field("points", &Self::points)
      .Field("CurrentScene", &Self::CurrentScene)
      .Required("autoText", &Self::autoText)
      .Required("wrapper_confirmButton", &Self::wrapper_confirmButton)
      .Field("Position_OnScreen", &Self::Position_OnScreen)
      .Field("Position_OffScreen", &Self::Position_OffScreen)
      .Field("duration_Slide", &Self::duration_Slide)
      .Required("fullWindow", &Self::fullWindow)
      .Required("am", &Self::am)
      .Required("Door_NormalPosition", &Self::Door_NormalPosition)
      .Required("Door_OpenPosition", &Self::Door_OpenPosition)
      .Required("Door", &Self::Door)
      .Required("FullTrain", &Self::FullTrain)
      .Required("camBounds_PowerOn", &Self::camBounds_PowerOn)
      .Field("SFX_DoorOpen", &Self::SFX_DoorOpen)
      .Field("SFX_DoorClose", &Self::SFX_DoorClose)
      .Field("SFX_Depart", &Self::SFX_Depart)
      .Field("SFX_UI_Open", &Self::SFX_UI_Open)
      .Field("SFX_UI_Select", &Self::SFX_UI_Select)
      .Field("SFX_UI_Close", &Self::SFX_UI_Close)
      .Field("axisCooldown", &Self::axisCooldown)
      .Field("axisSensitivity", &Self::axisSensitivity);
}
ENGINE_COMPONENT(UI_MetroSelection);

void UI_MetroSelection::OnStart() {
  // The map starts out of view, at the same place `_Slide` brings it in from.
  fullWindow->SetAnchoredPosition(Position_OffScreen);
  am->Event_Activation.Add(this, &UI_MetroSelection::Launch);
}

// The map opens on a station, so a line without one would leave the player stuck at the train.
void UI_MetroSelection::Validate(Problems& problems) const {
  if (points.empty()) problems.Add("the line map needs at least one station");
}

void UI_MetroSelection::Launch(NPC*, int) { StartSequence(_Launch()); }

bool UI_MetroSelection::IsThisStation(int pointIndex) const {
  // Compares scene names rather than assets, because `ThisStation` may only have the running
  // scene's name to offer.
  return points.at(pointIndex).sceneAsset->SceneName == ThisStation();
}

std::string UI_MetroSelection::ThisStation() const {
  return CurrentScene ? CurrentScene->SceneName : GameManager::CurrentSceneName();
}

void UI_MetroSelection::SetFirstSelected() {
  // The first match wins. If no station matches, `CurrentSceneIndex` keeps its earlier value, 0 by
  // default, and the departure direction is measured from there.
  for (int i = 0; i < static_cast<int>(points.size()); ++i) {
    if (!IsThisStation(i)) continue;
    CurrentSceneIndex = i;
    return ForceSelect(i);
  }
  ForceSelect(0);
}

void UI_MetroSelection::ForceSelect(int pointIndex) {
  // Nothing is selected before the first call (-1), hence the range check. The old point is
  // released before the new one is selected, so choosing the same index again still leaves it
  // highlighted.
  if (CurrentlySelected >= 0 && CurrentlySelected < static_cast<int>(points.size())) {
    points[CurrentlySelected].point->Unselect();
  }
  CurrentlySelected = pointIndex;
  const MetroPoints& selected = points.at(pointIndex);
  selected.point->Select();
  autoText->SetTextID(selected.textID);
  // The player can't travel to the station he is already at: the button disappears, and
  // `UpdateConfirm` ignores submit while this is false.
  canBeConfirmed = !IsThisStation(pointIndex);
  wrapper_confirmButton->SetActive(canBeConfirmed);
}

void UI_MetroSelection::Scroll(int add) {
  const int count = static_cast<int>(points.size());
  int next = CurrentlySelected + add;
  // With four stations, going on from 3 gives 4 and lands on 0, and going back from 0 gives -1 and
  // lands on 3. A larger step past an end also lands on the opposite end, without carrying the
  // remainder over.
  if (next < 0) next = count - 1;
  if (next >= count) next = 0;
  ForceSelect(next);
  GameManager::SoundSystem->PlayUI_SFX(SFX_UI_Select, 1);
}

void UI_MetroSelection::UpdateScroll() {
  const float axis = GameManager::players(0).GetAxis(InputWorld::UI_Horizontal);
  // The threshold itself counts as rest: with a sensitivity of 0.2, an axis of 0.2 gives 0, 0.3
  // gives 1 and -0.5 gives -1.
  const int step = axis > axisSensitivity ? 1 : axis < -axisSensitivity ? -1 : 0;
  if (step == 0) {
    // Letting go clears the cooldown, so separate flicks each move at once, while a held direction
    // repeats only every `axisCooldown` seconds.
    nextCooldownEnd = 0;
    return;
  }
  if (Time::now() < nextCooldownEnd) return;
  nextCooldownEnd = Time::now() + axisCooldown;
  Scroll(step);
}

int UI_MetroSelection::UpdateConfirm() const {
  if (canBeConfirmed && GameManager::players(0).GetButtonDown(InputWorld::UI_Submit)) return 0;
  if (GameManager::players(0).GetButtonDown(InputWorld::UI_Cancel)) return 1;
  return -1;
}

Sequence UI_MetroSelection::_Launch() {
  const Ref<Bobo> bobo = LevelSpecific::S->Bobo;
  bobo->BehaviorStart_StickTo(direction::none);
  // Both are undone at the end of this sequence, whichever answer came. `OpenedMenu` is a count,
  // so any new way out must lower it again too.
  GameManager::dialogueIsPlaying = true;
  ++GameManager::OpenedMenu;
  SetFirstSelected();
  GameManager::SoundSystem->PlayUI_SFX(SFX_UI_Open, 1);
  co_await _Slide(Position_OffScreen, Position_OnScreen);

  int answer = -1;
  // The answer is read in the loop's increment, after `UpdateScroll`, so a confirmation in the
  // same frame as a scroll applies to the newly highlighted station.
  for (; answer == -1; answer = UpdateConfirm()) {
    co_await NextFrame;
    UpdateScroll();
  }
  GameManager::SoundSystem->PlayUI_SFX(SFX_UI_Close, 1);
  co_await _Slide(Position_OnScreen, Position_OffScreen);

  if (answer == 0) {
    co_await _Depart();
  } else {
    bobo->PlayerInput();
  }
  GameManager::dialogueIsPlaying = false;
  --GameManager::OpenedMenu;
}

Sequence UI_MetroSelection::_Slide(Vec2 from, Vec2 to) {
  co_await Over(duration_Slide, [&](float t) { fullWindow->SetAnchoredPosition(Lerp(from, to, Ease::OutQuad(t))); });
  // Puts the window exactly on its destination, whatever fraction the last animated step used.
  fullWindow->SetAnchoredPosition(to);
}

Sequence UI_MetroSelection::_MoveDoor(Ref<Transform> from, Ref<Transform> to) {
  // The markers are read afresh on each frame, so the door follows them if they move. The loop
  // stops before a fraction of 1 is reached, and the line after it completes the travel.
  for (float elapsed = 0; elapsed < doorDuration; elapsed += Time::delta()) {
    Door->SetPosition(Lerp(from->position(), to->position(), Clamp01(Ease::InOutQuad(elapsed / doorDuration))));
    co_await NextFrame;
  }
  Door->SetPosition(to->position());
}

Sequence UI_MetroSelection::_Depart() {
  const Ref<Bobo> bobo = LevelSpecific::S->Bobo;
  // The walk is not awaited here, so the door opens while he is on his way. The two waits below
  // hold the door open until he has arrived and his legs are still.
  bobo->WalkTo(Door_NormalPosition, direction::none);
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorOpen, Door, 1);
  co_await _MoveDoor(Door_NormalPosition, Door_OpenPosition);

  co_await WaitUntil([bobo] { return bobo->onTarget; });
  co_await WaitUntil([bobo] { return bobo->legSystem->AreLegsStill(); });
  bobo->SetDepth(Door->position().z + doorClearance);
  GameManager::SoundSystem->PlayW_SFX(SFX_DoorClose, Door, 1);
  co_await _MoveDoor(Door_OpenPosition, Door_NormalPosition);

  bobo->Disable();
  // The old bounds go first; in the reverse order the clearing would follow the registration of
  // the new ones.
  LevelSpecific::S->BoboCam->ClearCamBounds();
  LevelSpecific::S->BoboCam->RegisterCamBounds(camBounds_PowerOn.get());
  // Order along the line stands for direction: from station 2 to station 0, 0 < 2 sends the train
  // left at -20.
  const bool toTheLeft = CurrentlySelected < CurrentSceneIndex;
  const Vec2 velocity(toTheLeft ? -trainSpeed : trainSpeed, 0);
  GameManager::SoundSystem->PlayW_SFX(SFX_Depart, Ref(&FullTrain->transform()), 1);
  for (float elapsed = 0; elapsed < departDuration; elapsed += Time::step()) {
    FullTrain->SetVelocity(velocity * Clamp01(Ease::InSine(elapsed)));
    co_await NextPhysicsStep;
  }
  // The last velocity of the ramp is not changed here, which gives the train a second to run on
  // before the screen wipes.
  co_await WaitSeconds(1);

  // The wipe goes against the train: leaving to the left uses `SWIPE_RIGHT`.
  const std::string station = points.at(CurrentlySelected).sceneAsset->SceneName;
  TransitionModule::S->SceneTransition_Smooth(
      station, true, toTheLeft ? TransitionType::SWIPE_RIGHT : TransitionType::SWIPE_LEFT, transitionDuration);
  // Control returns to `_Launch` a frame after the transition was requested, and only then are the
  // dialogue flag and menu count reset.
  co_await NextFrame;
}
