/*
 * Plays the toaster quest as one coroutine that leads the player from stop to stop and ends by
 * loading the forest scene. EventsCoroutine runs _Checkpoint three times, each followed by a wait
 * for Bobo to enter the next trigger, then a final talk after which the toast is not sent on. The
 * kick on the plug arrives outside that flow, through a callback that sets hasKickedPrise; the
 * coroutine waits for the flag and then hands over to _Unplugged. OnStart has to come first, since
 * it subscribes to the kick and prepares the material that the ending fades.
 */
#include "events/forest/Event_TartineZone.h"

#include "areas/forest/FollowToast.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/NewFace.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/PlayerManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "events/EventTrigger.h"
#include "npcs/GiantToast.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/QuestManager.h"
#include "services/input/RumbleInstance.h"
#include "services/platform/AchievementManager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Layers.h"
#include "services/util/Yields.h"
#include "world/mechanisms/SwipeDoor.h"

using namespace engine;
using namespace Bobolulu::Event;
using Zone = Event_TartineZone;

namespace {

// Declared before the segments because objects in one source file are constructed from top to
// bottom, and each initializer below calls Add on it.
EventLines lines;
const dialogueSegment dial_Start = lines.Add("toastZone1");
const dialogueSegment dial_Second = lines.Add("toastZone2");
const dialogueSegment dial_Third = lines.Add("toastZone3");
const dialogueSegment dial_FinalPart = lines.Add("toastZone4");
const dialogueSegment dial_Ending = lines.Add("toastZone5");

}  // namespace

void Zone::Describe(Type<Zone>& type) {
  type.Base<QuestEvent>()
      .Required("giantToast", &Zone::giantToast)
      .Required("Pos_StartPos", &Zone::Pos_StartPos)
      .Required("Pos_SecondPos", &Zone::Pos_SecondPos)
      .Required("Pos_ThirdPos", &Zone::Pos_ThirdPos)
      .Required("Pos_FinalPos", &Zone::Pos_FinalPos)
      .Required("Trigger_SecondTrigger", &Zone::Trigger_SecondTrigger)
      .Required("Trigger_ThirdPos", &Zone::Trigger_ThirdPos)
      .Required("Trigger_FinalPos", &Zone::Trigger_FinalPos)
      .Required("CamBounds_Start", &Zone::CamBounds_Start)
      .Required("CamBounds_SecondPos", &Zone::CamBounds_SecondPos)
      .Required("CamBounds_ThirdPos", &Zone::CamBounds_ThirdPos)
      .Required("CamBounds_FinalPos", &Zone::CamBounds_FinalPos)
      .Required("Door_SecondPart", &Zone::Door_SecondPart)
      .Required("Door_ThirdPart", &Zone::Door_ThirdPart)
      .Required("Door_FinalPart", &Zone::Door_FinalPart)
      .Required("followToastManager", &Zone::followToastManager)
      .Required("km_prise", &Zone::km_prise)
      .Required("rb_prise", &Zone::rb_prise)
      .Required("particles_prise", &Zone::particles_prise)
      .Required("particles_roof", &Zone::particles_roof)
      .Required("renderer_whitePanel", &Zone::renderer_whitePanel)
      .Required("Scene_Forest", &Zone::Scene_Forest)
      .Field("SFX_Unplug", &Zone::SFX_Unplug)
      .Field("SFX_Rumble", &Zone::SFX_Rumble)
      .Field("SFX_Death", &Zone::SFX_Death)
      .Field("rumble_OnDeath", &Zone::rumble_OnDeath);
}
ENGINE_COMPONENT(Zone);

void Zone::Validate(Problems& problems) const { lines.Validate(object(), problems); }

void Zone::OnStart() {
  EventScript::OnStart();
  whiteMat = renderer_whitePanel->OwnMaterial();
  // The tint comes from the material and replaces what whiteColor held; only the alpha is zeroed.
  // The panel is therefore still clear when _Unplugged enables it.
  whiteColor = whiteMat->color.WithAlpha(0);
  whiteMat->color = whiteColor;
  km_prise->Event_Kicked.Add(this, &Zone::OnPriseKicked);
}

// Records the kick and throws the plug; the story itself reacts in EventsCoroutine. The flag is
// not cleared again, so a kick that lands before the final talk is over still counts.
void Zone::OnPriseKicked(NPC*, Vec2, Vec2) {
  hasKickedPrise = true;
  particles_prise->Stop();
  rb_prise->SetType(BodyType::Dynamic);
  const bool fromRight = bobo->bodyTransform->position().x > rb_prise->position().x;
  // With Bobo at x 12 and the plug at x 10 the spin is 15; from the left, or at equal x, it is
  // -15.
  rb_prise->SetAngularVelocity(fromRight ? 15 : -15);
  km_prise->SetEnabled(false);
  rb_prise->object().SetLayer(Layers::Integer::RigidbodyNoCollision);
}

Sequence Zone::ToastSays(dialogueSegment line) { return Say(giantToast->dm, line, Ref<NPC>(bobo)); }

// Takes Bobo out of the player's hands until the caller gives him back with PlayerInput. The
// stares outlast this call too, and the callers end them.
void Zone::FaceEachOther() {
  bobo->BehaviorStart_StickToWithOrientation(giantToast->bodyTransform);
  bobo->LookIntenselyAt(giantToast->bodyTransform);
  giantToast->face->LookIntense(bobo->bodyTransform);
}

Sequence Zone::_Checkpoint(Ref<CamBounds> bounds, dialogueSegment line, Ref<Transform> next) {
  FaceEachOther();
  LevelSpecific::S->BoboCam->RegisterCamBounds(bounds.get());
  co_await Yields::WaitForASemiSec;
  co_await ToastSays(std::move(line));
  // The glide is not awaited, so the player regains control while the toast may still be on its
  // way.
  giantToast->MoveTo(next->position2());
  giantToast->face->StopLooking_Intense();
  LevelSpecific::S->BoboCam->UnregisterCamBounds(bounds.get());
  bobo->PlayerInput();
  bobo->LookStopIntense();
}

Sequence Zone::EventsCoroutine() {
  FindQuest();
  if (!quest) BeginQuest();  // Only a scene started on its own comes here before the forest has begun the quest.
  co_await _Checkpoint(CamBounds_Start, dial_Start, Pos_SecondPos);
  // The task may be done already when the zone is replayed, hence the test before completing it.
  if (auto& enter = (*quest)["Enter"]; !enter.IsComplete()) enter.Complete();
  Launched("OutOfToastopia");
  co_await Trigger_SecondTrigger->WaitUntilInside(Ref<NPC>(bobo));

  Door_SecondPart->Close(false);
  co_await _Checkpoint(CamBounds_SecondPos, dial_Second, Pos_ThirdPos);
  co_await Trigger_ThirdPos->WaitUntilInside(Ref<NPC>(bobo));

  Door_ThirdPart->Close(false);
  co_await _Checkpoint(CamBounds_ThirdPos, dial_Third, Pos_FinalPos);
  // The chase starts only after _Checkpoint has returned control, and it is stopped before the
  // final talk holds Bobo again.
  followToastManager->Launch();
  co_await Trigger_FinalPos->WaitUntilInside(Ref<NPC>(bobo));

  followToastManager->Stop();
  Door_FinalPart->Close(false);
  FaceEachOther();
  LevelSpecific::S->BoboCam->RegisterCamBounds(CamBounds_FinalPos.get());
  co_await Yields::WaitForASemiSec;
  co_await ToastSays(dial_FinalPart);
  bobo->LookStopIntense();
  bobo->PlayerInput();

  // Passes at once if the plug was kicked earlier.
  co_await WaitUntil([this] { return hasKickedPrise; });
  co_await _Unplugged();
}

Sequence Zone::_Unplugged() {
  LevelSpecific::S->StopWorldMusic(0);
  const auto rumble = PlayerManager::S->GetPlayer(0).Vibrate_Loop(rumble_OnDeath);
  GameManager::SoundSystem->PlayW_SFX(SFX_Unplug);
  const SoundSystem::Player quake = GameManager::SoundSystem->PlayW_LoopingSFX(SFX_Rumble);
  LevelSpecific::S->BoboCam->StartShake(1);
  particles_roof->Play();
  giantToast->OpenMouth();
  co_await Yields::WaitForASec;
  co_await ToastSays(dial_Ending);
  GameManager::SoundSystem->PlayW_SFX(SFX_Death);
  giantToast->face->StopLooking_Intense();
  giantToast->OpenMouth();
  co_await Yields::WaitFor2Secs;

  renderer_whitePanel->SetEnabled(true);
  // Halfway through, t is 0.5: the panel is half opaque and the rumble at half strength.
  co_await Over(2, [&](float t) {
    whiteMat->color = whiteColor.WithAlpha(t);
    if (rumble) rumble->multiplier = 1 - t;
  });
  // A multiplier of 0 only mutes the loop, so it still has to be stopped. The handle is tested
  // because it may be empty.
  if (rumble) rumble->Stop();
  if (quake) quake->Stop();
  Bobolulu::Achievements::AchievementManager::S->EscapeToastopia(true);
  // A zone played again after its end would find the task done already.
  if (auto& out = (*quest)["OutOfToastopia"]; !out.IsComplete()) out.Complete();
  co_await Yields::WaitForASemiSec;
  TransitionModule::S->SceneTransition_Smooth(Scene_Forest, true, TransitionType::PRETTY_LITTLE_CIRCLES, 1.3f);
}
