/*
 * Plays the scene of a found insect in a panel and records which insects have been seen. _Play
 * runs the whole sequence: it frames the scene with its own camera, walks Bobo up to the spot,
 * opens the panel, performs the animation with its music, then closes the panel and gives control
 * back. OnInsectSeen then stores the find, updates the total and saves. The found flags are loaded
 * from the persistent data at the start, and the total is counted from them.
 */
#include "progress/story/InsectManager.h"

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/camera/CameraHelper.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/Box.h"
#include "engine/content/Type.h"
#include "engine/render/Camera.h"
#include "progress/story/Insect_Trigger.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"
#include "ui/CanvasSpace.h"

using engine::Clamp01;
using engine::Ref;
using engine::Vec2;

void InsectManager::Describe(engine::Type<InsectManager>& type) {
  type.Order(Tier::Managers)
      .Field("saveParameters", &InsectManager::saveParameters)
      .Required("canvas", &InsectManager::canvas)
      .Field("fullSize", &InsectManager::fullSize)
      .Required("camComponent", &InsectManager::camComponent)
      .Required("rectTran", &InsectManager::rectTran)
      .Required("Arrow", &InsectManager::Arrow)
      .Required("audios", &InsectManager::audios)
      .Field("leftDirection", &InsectManager::leftDirection)
      .Field("rightDirection", &InsectManager::rightDirection);
}
ENGINE_COMPONENT(InsectManager);

float InsectManager::CalculateOrthographicSize(const engine::Rect& boundingBox) {
  return CameraHelper::CalculateOrthographicSize(boundingBox);
}

void InsectManager::OnStart() {
  for (InsectClass& insect : insectsRegistry) insect.hasBeenFound = DataManager::Get<bool>(insect.ID_Persistence);
  CountDiscovered();
  // Stays disabled until _Play has placed the panel.
  SetEnabled(false);
}

// Counts the flags afresh instead of adding one, so the total cannot drift away from them.
void InsectManager::CountDiscovered() {
  TotalDiscovered = static_cast<int>(std::ranges::count_if(insectsRegistry, &InsectClass::hasBeenFound));
}

// An ID that is not in the registry counts as not collected.
bool InsectManager::HasAlreadyBeenCollected(Insect insectID) const {
  const auto insect = std::ranges::find(insectsRegistry, insectID, &InsectClass::ID);
  return insect != insectsRegistry.end() && insect->hasBeenFound;
}

void InsectManager::OnInsectSeen(Insect insectID) {
  const auto insect = std::ranges::find(insectsRegistry, insectID, &InsectClass::ID);
  // Unknown insects and repeated finds stop here, so the achievement and the save happen once per
  // insect.
  if (insect == insectsRegistry.end() || insect->hasBeenFound) return;
  insect->hasBeenFound = true;
  // The flag has to be set before Save below, and counted before the achievement is told the
  // total: with three found so far, this one reports 4.
  DataManager::Set(insect->ID_Persistence, true);
  CountDiscovered();
  Bobolulu::Achievements::AchievementManager::S->InsectsDiscovered(TotalDiscovered);
  SlotManager::S->Save(saveParameters, true);
}

engine::Sequence InsectManager::_Play(Ref<Insect_Trigger> trigger, int orientation) {
  const Ref<Bobo> body = LevelSpecific::S->Bobo;
  const Ref<engine::Transform> spot = &trigger->transform();
  const Ref<WorldMusic_Manager> worldMusic = GameManager::SoundSystem->WorldMusic;
  trigger->Desactivate();
  active = true;
  worldPosition_ = spot->position2();
  orientation_ = orientation;
  Film(*trigger->scene);
  worldMusic->Pause(1);
  co_await _Approach(body, spot);

  // A share of 1 puts the panel right at its place before it opens, so it does not slide in from
  // where the last scene left it.
  PlacePanel(1);
  SetEnabled(true);
  // OutBack runs past 1 before it settles; the clamp cuts that off, so the panel never grows
  // beyond full size. InBack dips below 0 in the same way when the panel closes.
  co_await engine::Over(0.5f, [this](float t) { SetPanelScale(Clamp01(Ease::OutBack(t))); });
  co_await Yields::WaitForASec;
  co_await _Perform(trigger);
  worldMusic->Resume(1);
  co_await engine::Over(0.5f, [this](float t) { SetPanelScale(1 - Clamp01(Ease::InBack(t))); });

  active = false;
  body->LookStopIntense(spot);
  body->Reset_BodyHeight();
  body->PlayerInput();
  OnInsectSeen(trigger->InsectID);
  // The camera keeps filming until the panel has shrunk to nothing, so the picture does not freeze
  // while it closes.
  camComponent->SetEnabled(false);
  SetEnabled(false);
}

// Fits the camera to the bounds of the scene. It is switched on last, once position and size are
// set.
void InsectManager::Film(const Insect_Scene& scene) {
  camComponent->transform().SetPosition2(scene.camBounds->position());
  camComponent->orthographicSize =
      CameraHelper::CalculateOrthographicSize(scene.camBounds->size.x, scene.camBounds->size.y);
  camComponent->SetEnabled(true);
}

// The Refs come by value because a coroutine keeps copies of its parameters across waits, while a
// reference could outlive what it points to.
engine::Sequence InsectManager::_Approach(Ref<Bobo> body, Ref<engine::Transform> spot) {
  body->LookIntenselyAt(spot);
  // Bobo stops 1.5 beside the spot, on the side given by orientation_, and gets the opposite
  // direction. For a spot at x 10 and an orientation of 1 that is x 11.5 and direction -1.
  body->WalkTo(spot->position2() + Vec2(1.5f * static_cast<float>(orientation_), 0),
               static_cast<direction>(-orientation_));
  body->Set_BodyHeight(1.4f);
  co_await engine::WaitUntil([body] { return body->onTarget; });
  body->LookIntenselyAt(spot);
  co_await Yields::WaitForASec;
}

engine::Sequence InsectManager::_Perform(Ref<Insect_Trigger> trigger) {
  const Insect_Scene& scene = *trigger->scene;
  const float length = scene.length();
  // Stretches the music to the length of the animation: 6 seconds of music over a scene of 4 give
  // a pitch of 1.5. A length of 0 falls back to 1, which avoids the division.
  audios->pitch = trigger->shouldAdjustPitch && length > 0 ? scene.music->length() / length : 1;
  audios->clip = scene.music;
  audios->Play();
  scene.animator->Play(scene.state);
  co_await engine::WaitSeconds(length);
  co_await Yields::WaitForASec;
}

// Moves the panel by the given share of the way to its place beside the insect: 1 lands there,
// 0.25 covers a quarter of the gap.
void InsectManager::PlacePanel(float share) {
  const Vec2 insect =
      ViewportToCanvas(LevelSpecific::S->BoboCam->camComp->WorldToViewport(engine::WithZ(worldPosition_)), *canvas);
  const Vec2 panel = rectTran->localPosition();
  // Half of fullSize scales the direction, so with a width of 400 and a direction x of 1 the panel
  // aims 200 to the side of the insect.
  const Vec2 place = insect + (orientation_ == 1 ? rightDirection : leftDirection) * fullSize * 0.5f;
  Arrow->SetAngle(engine::Heading(panel - insect) + 90);
  rectTran->SetLocalPosition(engine::WithZ(engine::Lerp(panel, place, share)));
}
