/*
 * Runs a quest as one coroutine that can be entered at different stages, since it reads the
 * quest's tasks and picks up where they stand. A first run waits for a talk or a kick, begins the
 * quest, waits for the kick if it has not come yet, plays the toast scene and leaves the giant
 * toast's prompt open. Later runs skip completed tasks and offer the prompt again, close the quest
 * or show its end state. The kick handler only raises a flag, which the coroutine waits on.
 */
#include "events/forest/Event_Forest_Toaster.h"

#include "characters/Bobo.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "events/Beats.h"
#include "npcs/GiantToast.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/QuestManager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/SimpleMotion.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Bobolulu::Quest::QuestManager;
using Toaster = Event_Forest_Toaster;

namespace {

// Has to stay above the segments: objects in one source file are initialised in order of
// definition, and each segment calls Add on this one.
EventLines lines;
const dialogueSegment dial_questAsk = lines.Add("toastopia_start");
const dialogueSegment dial_huh = lines.Add("toastopia_uh");
const dialogueSegment dial_wrong = lines.Add("toastopia_wrong");
const dialogueSegment dial_toastAppear = lines.Add("toastopia_appear");
const dialogueSegment dial_enterPrompt = lines.Add("toastopia_toastReminder");
const dialogueSegment dial_villagerReminder = lines.Add("toastopia_reminder");
const dialogueSegment dial_villagerEnd = lines.Add("toastopia_end");

}  // namespace

void Toaster::MiniToast::Describe(Type<MiniToast>& type) {
  type.Required("toastTransform", &MiniToast::toastTransform)
      .Required("meshRenderer", &MiniToast::meshRenderer)
      .Required("tft", &MiniToast::tft);
}

// The strings are the keys for content, separate from the C++ names. The list of little toasts is
// a Field, not Required: with an empty list the loops over it do nothing and the scene carries on.
void Toaster::Describe(Type<Toaster>& type) {
  type.Base<QuestEvent>()
      .Required("villager", &Toaster::villager)
      .Required("giantToast", &Toaster::giantToast)
      .Required("toasterKm", &Toaster::toasterKm)
      .Required("ToasterMesh_Transform", &Toaster::ToasterMesh_Transform)
      .Field("toasterJumpCurve", &Toaster::toasterJumpCurve)
      .Required("particles_spark", &Toaster::particles_spark)
      .Required("pos_toasterLeft", &Toaster::pos_toasterLeft)
      .Required("pos_toasterRight", &Toaster::pos_toasterRight)
      .Field("miniToasts", &Toaster::miniToasts)
      .Required("pos_miniToastHidden", &Toaster::pos_miniToastHidden)
      .Required("pos_miniToastCenter", &Toaster::pos_miniToastCenter)
      .Field("miniToast_ShowDuration", &Toaster::miniToast_ShowDuration)
      .Field("miniToast_InfluenceDuration", &Toaster::miniToast_InfluenceDuration)
      .Required("spinner", &Toaster::spinner)
      .Field("spinnerShrink_duration", &Toaster::spinnerShrink_duration)
      .Required("renderer_megaLights", &Toaster::renderer_megaLights)
      .Required("renderer_whiteFlash", &Toaster::renderer_whiteFlash)
      .Field("flashDuration", &Toaster::flashDuration)
      .Required("Prise_On", &Toaster::Prise_On)
      .Required("Prise_Off", &Toaster::Prise_Off)
      .Required("object_trophy", &Toaster::object_trophy)
      .Required("Scene_Toastopia", &Toaster::Scene_Toastopia)
      .Field("SFX_PopOut", &Toaster::SFX_PopOut)
      .Field("SFX_Formation", &Toaster::SFX_Formation)
      .Field("SFX_Appear", &Toaster::SFX_Appear);
}
ENGINE_COMPONENT(Toaster);

void Toaster::Validate(Problems& problems) const { lines.Validate(object(), problems); }

void Toaster::OnStart() {
  EventScript::OnStart();
  mat_white = renderer_whiteFlash->OwnMaterial();
  // Kept because the flash overwrites the material's colour at every step and builds each new one
  // from this start value.
  color_white = mat_white->color;
  mat_weirdLights = renderer_megaLights->OwnMaterial();
}

void Toaster::OnToasterKicked(NPC*, Vec2, Vec2) { toasterHasBeenKicked = true; }

// Adds a kick handler on each call, so it should run once per run of the event. hasBeenSetup
// guards the second place that calls it.
void Toaster::Arm() {
  OfferLine(*villager, dial_questAsk);
  toasterKm->Event_Kicked.Add(this, &Toaster::OnToasterKicked);
}

Sequence Toaster::EventsCoroutine() {
  if (!FindQuest()) {
    Arm();
    // Set before the wait, so that _CheckTheToaster, reached later in this same run, doesn't arm
    // the toaster a second time.
    hasBeenSetup = true;
    particles_spark->Play();
    co_await WaitUntil([this] { return villager->dialogueModule->alreadyTalkedOnce || toasterHasBeenKicked; });
    BeginQuest();
  }
  // co_return with a void call runs the call and then ends the coroutine. From here on quest is
  // dereferenced, so it must have been found or begun above.
  if (QuestManager::S->IsQuestComplete(quest->Name)) co_return ShowQuestOver();
  if (!(*quest)["CheckToaster"].IsComplete()) co_await _CheckTheToaster();

  auto& enter = (*quest)["Enter"];
  if (!enter.IsComplete()) {
    // A task launched but not complete means the toast has already come out, so it is only
    // switched back on and the scene isn't replayed.
    if (!enter.Launched)
      co_await _ToastComesOut();
    else
      giantToast->object().SetActive(true);
    co_return OfferTheWayIn();
  }
  if ((*quest)["OutOfToastopia"].IsComplete()) co_return co_await _CloseTheQuest();
  // Back in the forest without having found the way out: the toast still waits to take the player in again.
  giantToast->object().SetActive(true);
  OfferTheWayIn();
}

void Toaster::ShowQuestOver() {
  object_trophy->SetActive(true);
  OfferLine(*villager, dial_villagerEnd);
  Prise_Off->SetActive(true);
  Prise_On->SetActive(false);
}

Sequence Toaster::_CheckTheToaster() {
  // True when the quest already existed at the start of this run, as the first branch of
  // EventsCoroutine, which does the arming, was then skipped.
  if (!hasBeenSetup) {
    particles_spark->Play();
    Arm();
  }
  auto& task = (*quest)["CheckToaster"];
  if (!task.Launched) task.Launch(!toasterHasBeenKicked, !toasterHasBeenKicked);
  // After a kick the task completes at once and the wait below has nothing left to wait for. After
  // a talk it stays open through the wait and is completed at the end of _ToastComesOut.
  if (toasterHasBeenKicked) task.Complete();
  co_await WaitUntil([this] { return toasterHasBeenKicked; });
  // Later kicks no longer reach the event. The flag stays true.
  toasterKm->Event_Kicked.RemoveAll(this);
}

Sequence Toaster::_ToastComesOut() {
  particles_spark->Stop();
  // Bobo is sent to the side already nearest and faces the toaster. With Bobo at x = 5 and the
  // toaster at 3, fromRight is true: the right-hand spot, looking left. The walk isn't awaited, so
  // the jump doesn't wait for Bobo to arrive.
  const bool fromRight = bobo->bodyTransform->position().x > toasterKm->transform().position().x;
  bobo->WalkTo(fromRight ? pos_toasterRight : pos_toasterLeft, fromRight ? direction::left : direction::right);
  villager->BehaviorStart_StickToWithOrientation(pos_miniToastHidden);
  LookAt(ToasterMesh_Transform);
  co_await _JumpToaster();
  co_await _PopMiniToasts();
  co_await Say(villager, dial_huh, bobo);
  GameManager::SoundSystem->PlayW_SFX(SFX_Formation, Ref<Transform>(&spinner->transform()));
  co_await Yields::WaitForASec;
  co_await _ShrinkSpinner();
  co_await Yields::WaitForASemiSec;
  co_await _GiantToastAppears();
  co_await Say(villager, dial_wrong, bobo);
  StopLookingAt(giantToast->bodyTransform);
  bobo->PlayerInput();
  villager->BehaviorStart_StickTo();
  // Still open only if the quest began with a talk. Completing it this late means a run broken off
  // during the scene finds it open and waits for a kick again.
  if (!(*quest)["CheckToaster"].IsComplete()) (*quest)["CheckToaster"].Complete();
  (*quest)["Enter"].Launch(true, true);
  hasBeenSetup = true;
}

Sequence Toaster::_JumpToaster() {
  co_await Over(0.5f, [this](float t) {
    ToasterMesh_Transform->SetLocalPosition(up * toasterJumpCurve.Evaluate(t));
    // The tilt is 15 times what the spring still lacks: 15 at a spring value of 0, none at 1. An
    // overshoot to 1.2 gives -3, a lean to the other side.
    ToasterMesh_Transform->SetLocalAngle(15 * (1 - Ease::Spring(t)));
  });
  // The curve comes from content and need not end at 0, so the rest position is set outright.
  ToasterMesh_Transform->SetLocalPosition(Vec3(0));
  spinner->SetEnabled(true);
}

Sequence Toaster::_PopMiniToasts() {
  // The toasts come out one after another, since both moves are awaited inside the loop. With the
  // default durations each takes 0.3 + 0.7 = 1 second.
  for (MiniToast& toast : miniToasts) {
    LookAt(toast.toastTransform);
    toast.meshRenderer->SetEnabled(true);
    GameManager::SoundSystem->PlayW_SFX(SFX_PopOut, pos_miniToastHidden->position2());
    const Vec3 from = pos_miniToastHidden->position(), to = pos_miniToastCenter->position();
    co_await Over(miniToast_ShowDuration,
                  [&](float t) { toast.toastTransform->SetPosition(Lerp(from, to, Ease::OutQuart(t))); });
    toast.tft->SetEnabled(true);
    // The pull towards the circling point starts very weak: halfway through, 0.5 to the fifth
    // power is about 0.03. This eases the toast out of the centre instead of snapping it away.
    co_await Over(miniToast_InfluenceDuration, [&](float t) { toast.tft->influence = Ease::InQuint(t); });
  }
}

Sequence Toaster::_ShrinkSpinner() {
  Transform& spin = spinner->transform();
  const Vec3 from = spin.localScale();
  // Shrinks slowly, then fast: at t = 0.5 the eased value is 0.0625, leaving about 94% of the
  // starting scale. The clamp keeps the scale from turning negative.
  co_await Over(spinnerShrink_duration, [&](float t) { spin.SetLocalScale(from * (1 - Clamp01(Ease::InQuart(t)))); });
  spin.SetLocalScale(Vec3(0));
}

Sequence Toaster::_GiantToastAppears() {
  // Nothing is awaited from here until the flash, so the little toasts vanish and the giant one
  // appears in a single step.
  for (MiniToast& toast : miniToasts) {
    toast.tft->SetEnabled(false);
    toast.meshRenderer->SetEnabled(false);
  }
  spinner->SetEnabled(false);
  renderer_megaLights->SetEnabled(true);
  renderer_whiteFlash->SetEnabled(true);
  giantToast->object().SetActive(true);
  giantToast->OpenMouth();
  giantToast->Shake();
  GameManager::SoundSystem->PlayW_SFX(SFX_Appear, giantToast->bodyTransform);
  co_await Over(flashDuration, [this](float t) { mat_white->color = color_white.WithAlpha(1 - t); });
  renderer_whiteFlash->SetEnabled(false);
  LookAt(giantToast->bodyTransform);
  co_await Yields::WaitForASemiSec;
  giantToast->CloseMouth();
  co_await Yields::WaitForASemiSec;

  // Launched directly and not through Say, so that the lights can fade while the line is showing.
  // The wait further down then holds the scene until the dialogue is over.
  DialogueManager::S->LaunchDialogue(dial_toastAppear, giantToast->dm.get(), bobo.get(), DialMove::None);
  // The fade starts from the material's own value: from 0.8 it passes 0.4 at the halfway point.
  const float lights = mat_weirdLights->GetFloat("_Alpha");
  co_await Over(1, [&](float t) { mat_weirdLights->SetFloat("_Alpha", Lerp(lights, 0.f, t)); });
  renderer_megaLights->SetEnabled(false);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
  co_await Yields::WaitForASec;
}

void Toaster::OfferTheWayIn() {
  OfferLine(*villager, dial_villagerReminder);
  // The lambda keeps a bare this, so the event must still exist whenever the toast is spoken to.
  giantToast->dm->customSequenceDial = [this](NPC* listener) { return _ToastEnterPrompt(listener); };
  giantToast->dm->isEnabled = true;
}

Sequence Toaster::_CloseTheQuest() {
  Prise_Off->SetActive(true);
  Prise_On->SetActive(false);
  // Keeps the closing talk from starting while a scene transition is still playing.
  co_await WaitWhile([] { return TransitionModule::S->isPlaying; });
  co_await Say(villager, dial_villagerEnd, bobo);
  OfferLine(*villager, dial_villagerEnd);
  object_trophy->SetActive(true);
  // Comes last, so a run broken off earlier closes the quest again, while a later run goes
  // straight to ShowQuestOver.
  QuestManager::S->MarkQuestAsComplete(quest, true);
}

Sequence Toaster::_ToastEnterPrompt(NPC* listener) {
  DialogueManager::S->LaunchDialogue(dial_enterPrompt, giantToast->dm.get(), listener, DialMove::None);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
  // Read only once the dialogue has ended, when the answer is in. Any answer but 0 changes
  // nothing, and the prompt stays in place for another talk.
  if (DialogueManager::S->LastChoice == 0) {
    TransitionModule::S->SceneTransition_Smooth(Scene_Toastopia, true, TransitionType::CIRCLE, 1.3f);
  }
}

void Toaster::LookAt(Ref<Transform> target) {
  bobo->LookIntenselyAt(target);
  villager->LookIntenselyAt(target);
}

// Takes the target to let go of, so pass the one last given to LookAt.
void Toaster::StopLookingAt(Ref<Transform> target) {
  bobo->LookStopIntense(target);
  villager->LookStopIntense(target);
}
