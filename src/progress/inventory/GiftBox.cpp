/*
 * Runs a present from its idle wobble to the recorded trophy. The start removes the box if its
 * trophy is already found, and otherwise dresses the hidden trophy as a black silhouette. While
 * the box is in view it shakes now and then; a player's touch locks it and starts one sequence
 * that trembles, reveals, notifies, shrinks and finally saves.
 */
#include "progress/inventory/GiftBox.h"

#include "characters/Bobo.h"
#include "characters/Players.h"
#include "characters/camera/BoboCamera.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/SlotManager.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "progress/dialogue/staticDialSO.h"
#include "progress/inventory/TrophiesManager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/VisibilityDetector.h"
#include "services/util/Yields.h"
#include "ui/hud/NotificationsManager.h"

using engine::Clamp01;
using engine::Vec3;

namespace {

constexpr Vec3 revealedScale{1.5f};

}  // namespace

void GiftBox::Describe(engine::Type<GiftBox>& type) {
  type.Required("trophy", &GiftBox::trophy)
      .Shorthand("trophy")
      .Required("dialogueSheet", &GiftBox::dialogueSheet)
      .Required("vd", &GiftBox::vd)
      .Required("collido", &GiftBox::collido)
      .Required("meshRenderer_runtimeTrophy", &GiftBox::meshRenderer_runtimeTrophy)
      .Required("meshRenderer_runtimeBase", &GiftBox::meshRenderer_runtimeBase)
      .Required("transform_trophyWrapper", &GiftBox::transform_trophyWrapper)
      .Required("mesh_baseS", &GiftBox::mesh_baseS)
      .Required("mesh_baseL", &GiftBox::mesh_baseL)
      .Field("SFX_GetTrophy", &GiftBox::SFX_GetTrophy)
      .Required("transform_boxWrapper", &GiftBox::transform_boxWrapper)
      .Required("autoJuicer_boxRot", &GiftBox::autoJuicer_boxRot)
      .Required("transform_trophyToScale", &GiftBox::transform_trophyToScale)
      .Required("transform_circle", &GiftBox::transform_circle)
      .Required("particles_boom", &GiftBox::particles_boom)
      .Required("go_trophy", &GiftBox::go_trophy)
      .Field("saveParameters", &GiftBox::saveParameters)
      .Field("saveParameters_multi", &GiftBox::saveParameters_multi);
}
ENGINE_COMPONENT(GiftBox);

void GiftBox::OnStart() {
  if (hasAlreadyBeenCollected()) return;
  vd->Event_OnVisibilityChange.Add(this, &GiftBox::OnVisibilityChanged);
  SetupTrophy();
}

bool GiftBox::hasAlreadyBeenCollected() {
  // Every state other than None counts as found.
  if (TrophiesManager::S().GetTrophyState(*trophy) == TrophyState::None) return false;
  object().SetActive(false);
  return true;
}

void GiftBox::SetupTrophy() {
  meshRenderer_runtimeBase->mesh = trophy->useLargeBase ? mesh_baseL : mesh_baseS;
  meshRenderer_runtimeTrophy->mesh = trophy->mesh;
  transform_trophyWrapper->SetLocalScale(Vec3(trophy->scale));
  // The trophy's own offset is added to that of its base: on the small base an offset of (0, 1, 0)
  // ends up at (0, -1, 0).
  transform_trophyWrapper->SetLocalPosition((trophy->useLargeBase ? pos_largeBase : pos_smallBase) + trophy->offset);

  runtimeMaterials_.clear();
  // Copies, because SetTint writes colours into them and the trophy's own materials must keep
  // theirs.
  for (const auto& material : trophy->UNLIT_materials) runtimeMaterials_.push_back(material->Copy());
  // A trophy without materials gets a plain one, so there is still something to tint.
  if (runtimeMaterials_.empty()) runtimeMaterials_.push_back(std::make_shared<engine::Material>());
  meshRenderer_runtimeTrophy->SetMaterials(runtimeMaterials_);
  SetTint(0);
}

void GiftBox::SetTint(float lerp) {
  const engine::Color tint = engine::Lerp(startColor, endColor, lerp);
  // Keeps each material's own alpha, so see-through parts stay so during the fade.
  for (const auto& material : runtimeMaterials_) material->color = tint.WithAlpha(material->color.a);
  meshRenderer_runtimeBase->color = tint;
}

// Updates, and so the shakes, run only while the box is in view. Once a catch has begun,
// visibility no longer switches the component.
void GiftBox::OnVisibilityChanged(bool isVisible) {
  if (!collectionStarted && !isCollected) SetEnabled(isVisible);
}

void GiftBox::OnUpdate() {
  // As nextTick_ starts at 0, the first update shakes at once; later shakes follow after 2 to 4
  // seconds.
  if (nextTick_ > engine::Time::now() || collectionStarted) return;
  nextTick_ = engine::Time::now() + engine::Random().Range(2.f, 4.f);
  Shake();
}

void GiftBox::Shake() { autoJuicer_boxRot->Launch_Rotation({0, 0, 15}, 0.75f, AutoJuicer::EasingTypes::SPRING); }

void GiftBox::OnTriggerEnter(engine::Collider& other) {
  if (collectionStarted) return;
  if (Bobo* player = TouchingPlayer(other)) Launch(player);
}

void GiftBox::Launch(Bobo* body) {
  // Set before the sequence starts, so a second player who touches the box can't start another
  // catch.
  isCollected = collectionStarted = true;
  collido->SetEnabled(false);
  StartSequence(_OnCatch(body));
}

void GiftBox::PutInFrontOfCam() {
  // A box found near the edge of the view brings its trophy in far enough for the flash round it to be seen whole.
  constexpr float reachOfTheFlash = 4;
  const BoboCamera& camera = *LevelSpecific::S->BoboCam;
  const engine::Rect view = camera.camRect();
  engine::Transform& statue = go_trophy->transform();
  engine::Vec2 place = statue.position2();
  // In a view of 8 units or less the two limits would meet or cross, so the trophy stays where it
  // is. In one from 0 to 20, a box at 19 is brought in to 16.
  if (glm::all(glm::greaterThan(view.size(), engine::Vec2(2 * reachOfTheFlash)))) {
    place = glm::clamp(place, view.min + reachOfTheFlash, view.max - reachOfTheFlash);
  }
  // Placed once, from the camera's position at this moment; it doesn't follow later camera moves.
  statue.SetPosition({place, camera.camRig->position().z + 1});
}

// The player is stuck to the box from the first line until PlayerInput near the end, so each path
// added here must reach that call.
engine::Sequence GiftBox::_OnCatch(engine::Ref<Bobo> body) {
  body->BehaviorStart_StickToWithOrientation(transform_boxWrapper);
  body->LookIntenselyAt(transform_boxWrapper);
  GameManager::SoundSystem->PlayW_SFX(SFX_GetTrophy);

  co_await _Tremble();
  PutInFrontOfCam();
  co_await Yields::WaitForASemiSec;
  co_await _Reveal();
  NotificationsManager::S->AddNotification(dial_trophyFound, trophy->ID, dialogueSheet);
  co_await Yields::WaitFor3Secs;
  co_await _Shrink();

  // No co_await follows from here on, so these steps run in one go and the catch is recorded even
  // though the object has just been switched off.
  body->PlayerInput();
  body->LookStopIntense();
  object().SetActive(false);
  RecordCatch();
}

engine::Sequence GiftBox::_Tremble() {
  co_await engine::Over(1, [this](float t) {
    transform_boxWrapper->SetLocalScale(engine::Lerp(Vec3(1), scale_boxBeforeExplosion, Ease::InSine(t)));
    // The swing widens with t, up to 7.5 either way at half time and 15 at the end, while the sine
    // of the running time makes it rattle.
    transform_boxWrapper->SetLocalAngle(t * std::sin(100 * engine::Time::now()) * 15);
  });
}

engine::Sequence GiftBox::_Reveal() {
  constexpr float duration = 0.4f;
  transform_boxWrapper->object().SetActive(false);
  go_trophy->SetActive(true);
  particles_boom->Play();
  co_await engine::Over(duration, [this](float t) {
    // Equals 1.6 * t, so growth and colour are complete after 0.25 of the 0.4 seconds; the
    // rotation and the shrinking circle use the whole time.
    const float grown = Clamp01(4 * t * duration);
    // OutBack shoots a little past the full size of 1.5 before settling on it.
    transform_trophyToScale->SetLocalScale(revealedScale * Ease::OutBack(grown));
    transform_trophyToScale->SetLocalAngle(-30 * (1 - Ease::Spring(t)));
    transform_circle->SetLocalScale(Vec3(4.5f * (1 - t)));
    SetTint(grown);
  });
}

// Starts from the 1.5 where _Reveal ended. InBack first dips below 0, so the trophy swells
// slightly before it shrinks away.
engine::Sequence GiftBox::_Shrink() {
  co_await engine::Over(
      0.75f, [this](float t) { transform_trophyToScale->SetLocalScale(revealedScale * (1 - Ease::InBack(t))); });
}

void GiftBox::RecordCatch() {
  // Comes before the save so that the save includes the trophy. Without a SlotManager the catch
  // still counts for the trophy, but nothing is saved here.
  trophy->OnTrophyCatch();
  if (!SlotManager::S) return;
  SlotManager::S->Save(GameManager::CurrentPlayMode == PlayMode::SINGLE ? saveParameters : saveParameters_multi, true);
}
