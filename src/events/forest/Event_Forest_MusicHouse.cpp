/*
 * Runs a timing game as one long conversation with a villager. OnStart reads the saved win and
 * either leaves him a closing line or hooks _LaunchDialogue to his dialogue, and that coroutine
 * then awaits the steps in order: set up, take, kick, verdict, pack up, reward. The steps share
 * `success`, which _TheTake writes, _KickTheKlaxon and the loop read, and ResetBar clears, so the
 * verdict has to be read before the bar is shown again. Ending gives the player control back after
 * a win or a surrender.
 */
#include "events/forest/Event_Forest_MusicHouse.h"

#include <algorithm>
#include <cmath>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/face/Expression.h"
#include "characters/interaction/KickModule.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/persistence/DataManager.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"
#include "engine/input/InputPlayer.h"
#include "engine/physics/Body.h"
#include "events/Beats.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/InventoryManager.h"
#include "services/input/InputWorld.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/AutoJuicer.h"
#include "services/util/Ease.h"
#include "services/util/Yields.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = Event_Forest_MusicHouse;

namespace {

// Must stay above the segments: objects in one source file are initialised in the order they are
// defined, and each segment below calls Add on this one.
EventLines lines;
const dialogueSegment dial_start = lines.Add("villager_MusicHouse1");
const dialogueSegment dial_ready = lines.Add("villager_MusicHouse3");
const dialogueSegment dial_GO = lines.Add("villager_MusicHouse4");
const dialogueSegment dial_fail = lines.Add("villager_MusicHouse4_fail");
const dialogueSegment dial_win = lines.Add("villager_MusicHouse4_win");
const dialogueSegment dial_doneEditing = lines.Add("villager_MusicHouse6");
const dialogueSegment dial_doneListening = lines.Add("villager_MusicHouse7");
const dialogueSegment dial_afterEvent = lines.Add("villager_MusicHouseAfter");

constexpr auto key_Won = "Forest_MusicHouse";
constexpr int partyTempo = 144;
constexpr float speakerBeat = 0.4f;

// `t` is not clamped, so an easing curve that swings past 1 carries the part beyond `to` before it
// settles.
Vec3 Between(Ref<Transform> from, Ref<Transform> to, float t) {
  return from->position() + (to->position() - from->position()) * t;
}

}  // namespace

void Self::Describe(Type<Self>& type) {
  type.Base<EventScript>()
      .Required("bobo", &Self::bobo)
      .Required("villager", &Self::villager)
      .Required("sas_click", &Self::sas_click)
      .Required("sas_music", &Self::sas_music)
      .Required("SFX_Horn", &Self::SFX_Horn)
      .Required("SFX_Quack", &Self::SFX_Quack)
      .Required("pos_nearKlaxon", &Self::pos_nearKlaxon)
      .Required("pos_nearComputer", &Self::pos_nearComputer)
      .Required("pos_microphone_hide", &Self::pos_microphone_hide)
      .Required("pos_microphone_show", &Self::pos_microphone_show)
      .Required("pos_klaxon_hide", &Self::pos_klaxon_hide)
      .Required("pos_klaxon_show", &Self::pos_klaxon_show)
      .Required("pos_barHide", &Self::pos_barHide)
      .Required("pos_barShow", &Self::pos_barShow)
      .Required("transform_microphone", &Self::transform_microphone)
      .Required("transform_klaxonHorn", &Self::transform_klaxonHorn)
      .Required("transform_trapLeft", &Self::transform_trapLeft)
      .Required("transform_trapRight", &Self::transform_trapRight)
      .Required("rb_klaxon", &Self::rb_klaxon)
      .Required("km_klaxon", &Self::km_klaxon)
      .Field("autoJuicer_boom", &Self::autoJuicer_boom)
      .Required("transform_wrapperBar", &Self::transform_wrapperBar)
      .Required("transform_bar_redDot", &Self::transform_bar_redDot)
      .Required("transform_bar_yellowBar", &Self::transform_bar_yellowBar)
      .Field("speed_dot", &Self::speed_dot)
      .Field("speed_bar", &Self::speed_bar)
      .Required("hat_flower", &Self::hat_flower)
      .Action("KillWorldMusic", &Self::KillWorldMusic)
      .Action("ResumeWorldMusic", &Self::ResumeWorldMusic);
}
ENGINE_COMPONENT(Event_Forest_MusicHouse);

void Self::Validate(Problems& problems) const { lines.Validate(object(), problems); }

// A band centred on 1.0 covers 0.4 to 1.6, so a dot at 1.6 still counts and one at 1.7 misses.
bool Self::IsGoodKick(float dotX, float bandX) { return bandX - bar_size / 2 <= dotX && dotX <= bandX + bar_size / 2; }

// At 0.5 and at 1.5 the result is 0.5, once on the way out and once on the way back. fmod keeps
// the sign of its input, so the range 0 to 1 holds only while `t` is not negative.
float Self::PingPong(float t) { return 1 - std::abs(std::fmod(t, 2.f) - 1); }

void Self::KillWorldMusic() { LevelSpecific::S->StopWorldMusic(1.5f); }
void Self::ResumeWorldMusic() { LevelSpecific::S->ResumeWorldMusic(3); }

// Empty because the event is driven by the villager's dialogue, which OnStart hooks up, and not by
// the script's own coroutine.
Sequence Self::EventsCoroutine() { co_return; }

void Self::OnStart() {
  EventScript::OnStart();
  if (DataManager::Get<bool>(key_Won, false))
    OfferLine(*villager, dial_afterEvent);
  else
    OfferTheGame();
}

void Self::OfferTheGame() {
  // The lambda is not a coroutine itself: it returns the sequence of a member function. That lets
  // Ending clear it while the sequence it started is still running.
  villager->dialogueModule->customSequenceDial = [this](NPC* listener) { return _LaunchDialogue(listener); };
  villager->SetCanTalk(true);
}

Sequence Self::_LaunchDialogue(NPC* listener) {
  co_await Say(villager, dial_start, listener);
  // Declining leaves before anything has moved and without Ending, so the hook stays in place and
  // the villager can be asked again.
  if (DialogueManager::S->LastChoice == 1) co_return;

  co_await _SetUp();
  co_await Say(villager, dial_ready, bobo);
  villager->LookIntenselyAt(Ref<NPC>(bobo));
  while (true) {
    co_await _TheTake();
    co_await _KickTheKlaxon();
    co_await _HideTheBar();
    // Checked before the failure line and before _ShowTheBar, whose ResetBar would wipe the
    // verdict.
    if (success) break;
    co_await Say(villager, dial_fail, bobo);
    // Choice 0 means another try. Anything else leaves the loop with `success` still false, so the
    // props are packed away and the reward is skipped.
    if (DialogueManager::S->LastChoice != 0) break;
    co_await _ShowTheBar();
    co_await Say(villager, dial_GO, bobo);
  }
  co_await _PackUp();
  if (success) {
    co_await _Recording();
    co_await _ListeningParty();
  }
  Ending();
}

Sequence Self::_SetUp() {
  villager->WalkTo(pos_nearComputer);
  bobo->WalkTo(pos_nearKlaxon, direction::right);
  bobo->LookIntenselyAt(transform_microphone);
  // Both trap doors end at angle 0: the left one comes from -180 and the right one from 180.
  // Halfway through the bounce curve, at 0.5, they stand at -90 and 90.
  co_await Over(0.75f, [this](float t) {
    transform_microphone->SetPosition(Between(pos_microphone_hide, pos_microphone_show, Ease::Spring(t)));
    const float b = Ease::OutBounce(t);
    transform_trapLeft->SetLocalAngle(-(180 - 180 * b));
    transform_trapRight->SetLocalAngle(180 - 180 * b);
  });
  // The klaxon comes out only once the player's character is in place, since _KickTheKlaxon counts
  // on him standing within reach.
  co_await Arrival(bobo);
  bobo->LookIntenselyAt(transform_klaxonHorn);
  co_await Over(0.35f, [this](float t) {
    rb_klaxon->MovePosition(Vec2(Between(pos_klaxon_hide, pos_klaxon_show, Ease::OutQuart(t))));
  });
  // Tips the horn from 90 to 45, the angle from which _PackUp later turns it back.
  co_await Over(0.4f, [this](float t) { transform_klaxonHorn->SetLocalAngle(90 - 45 * Ease::OutBounce(t)); });
  villager->WalkTo(pos_nearComputer, direction::left);
  co_await _ShowTheBar();
}

// These are the places _TheTake computes for time 0, the dot at -3.25 and the band at 3.25, so
// nothing jumps on the first frame of a take.
void Self::ResetBar() {
  timeDot = timeBar = 0;
  SetBarX(transform_bar_redDot, -bar_minMaxPos);
  SetBarX(transform_bar_yellowBar, bar_minMaxPos);
  success = false;
}

void Self::SetBarX(Ref<Transform> part, float x) {
  Vec3 local = part->localPosition();
  local.x = x;
  part->SetLocalPosition(local);
}

// A plain function that hands back the sequence of Over, so the reset happens at the call, before
// the bar starts to slide in.
Sequence Self::_ShowTheBar() {
  ResetBar();
  return Over(
      0.5f, [this](float t) { transform_wrapperBar->SetPosition(Between(pos_barHide, pos_barShow, Ease::Spring(t))); });
}

Sequence Self::_HideTheBar() {
  return Over(
      0.5f, [this](float t) { transform_wrapperBar->SetPosition(Between(pos_barShow, pos_barHide, Ease::Spring(t))); });
}

// Dot and band start at opposite ends and run towards each other at different speeds. With the
// default speeds, 0.12 seconds in, the dot is at 0.65 and the band at 0.52, which covers -0.08 to
// 1.12: a hit.
Sequence Self::_TheTake() {
  const InputPlayer& input = GameManager::players(0);
  while (!input.GetButtonDown(InputWorld::Action)) {
    timeDot += Time::delta() * speed_dot;
    timeBar += Time::delta() * speed_bar;
    SetBarX(transform_bar_redDot, Lerp(-bar_minMaxPos, bar_minMaxPos, PingPong(timeDot)));
    SetBarX(transform_bar_yellowBar, Lerp(bar_minMaxPos, -bar_minMaxPos, PingPong(timeBar)));
    co_await NextFrame;
  }
  // Judged from the positions last placed on the bar, not from the timers, so the verdict matches
  // what the player saw when pressing.
  success = IsGoodKick(transform_bar_redDot->localPosition().x, transform_bar_yellowBar->localPosition().x);
}

Sequence Self::_KickTheKlaxon() {
  // A kick can be refused while another runs, and the player stands within reach: kick until it lands.
  const Ref<KickModule> klaxon = km_klaxon;
  co_await KickUntilItCounts(bobo, klaxon, [klaxon] { return klaxon->kickedCount; });
  // The verdict was fixed at the button press, so the time the kick takes to land has no effect on
  // the result.
  if (success) {
    GameManager::SoundSystem->PlayW_SFX(SFX_Horn, transform_klaxonHorn);
    villager->Jump(1, true);
    villager->Act(expressionEnum::surprised);
  } else {
    GameManager::SoundSystem->PlayW_SFX(SFX_Quack, transform_klaxonHorn);
    bobo->Act(expressionEnum::surprised, 0.5f);
    bobo->FX_Shake(0.075f, 0.075f, 0.5f);
  }
  co_await Yields::WaitForASec;
}

Sequence Self::_PackUp() {
  bobo->LookIntenselyAt(transform_microphone);
  co_await Over(0.75f, [this](float t) {
    transform_microphone->SetPosition(Between(pos_microphone_show, pos_microphone_hide, Ease::InQuad(t)));
    rb_klaxon->MovePosition(Vec2(Between(pos_klaxon_show, pos_klaxon_hide, Ease::InSine(t))));
    transform_klaxonHorn->SetLocalAngle(45 + 45 * std::clamp(Ease::InQuart(t), 0.f, 1.f));
  });
  bobo->LookIntenselyAt(transform_trapLeft);
  co_await Over(0.35f, [this](float t) {
    const float b = Ease::OutBounce(t);
    transform_trapLeft->SetLocalAngle(-180 * b);
    transform_trapRight->SetLocalAngle(180 * b);
  });
}

Sequence Self::_Recording() {
  bobo->LookIntenselyAt(Ref<NPC>(villager));
  villager->Act(expressionEnum::none);
  co_await Say(villager, dial_win, bobo, DialMove::Talker);
  villager->WalkTo(pos_nearComputer, direction::right);
  bobo->BehaviorStart_Follow(villager.get());
  villager->LookStopIntense();
  co_await Arrival(villager);
  villager->Dance(true, partyTempo);
  sas_click->InstantStart();
  co_await Yields::WaitForASec;
  sas_click->InstantStart();
  co_await Yields::WaitForAQuarterSec;
  sas_click->InstantStart();
  co_await Yields::WaitForThreeThirdSec;
  villager->Dance(false, partyTempo);
  villager->Jump(1, true);
  villager->WalkTo(pos_nearComputer, direction::left);
  villager->LookIntenselyAt(Ref<NPC>(bobo));
  bobo->Act(expressionEnum::surprised, 0.25f);
  co_await Say(villager, dial_doneEditing, bobo);
  villager->Dab();
  sas_click->InstantStart();
  co_await Yields::WaitForASemiSec;
}

Sequence Self::_ListeningParty() {
  // Has to start before the loop below, which lasts as long as the music plays. The check comes
  // once per 0.4 second beat, so the party can run on for up to a beat after the track ends.
  sas_music->InstantStart();
  const Ref<BoboCamera> camera = LevelSpecific::S->BoboCam;
  camera->StartShake(1);
  villager->LookStopIntense();
  villager->Dance(true, partyTempo);
  bobo->Act(expressionEnum::surprised);
  bobo->LookStopIntense();
  bobo->autoJuicer->Launch_ConstantShake(0.075f, 0.075f);
  bobo->Set_BodyHeight(0.75f);
  while (sas_music->isPlaying()) {
    for (const Ref<AutoJuicer> speaker : autoJuicer_boom) {
      speaker->Launch_Shake(0.15f, 0.15f, 0.2f, AutoJuicer::EasingTypes::CUBIC_OUT);
      speaker->Launch_Scale(Vec3(0.75f), 0.3f, AutoJuicer::EasingTypes::CUBIC_OUT);
    }
    co_await WaitSeconds(speakerBeat);
  }
  camera->StopShake();
  bobo->autoJuicer->Kill_ConstantShake();
  villager->Dance(false, partyTempo);
  villager->LookIntenselyAt(Ref<NPC>(bobo));
  co_await Yields::WaitForASec;

  co_await Say(villager, dial_doneListening, bobo);
  bobo->Reset_BodyHeight();
  co_await InventoryManager::S->_AddHatWithAnimation(hat_flower, false);
  // Set only after the hat has been given, so a party cut short leaves the game on offer at the
  // next start, and set before the save so that the win is part of it.
  DataManager::Set(key_Won, true);
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime);
}

// Also reached when the player gives up. The win is not stored then, so the closing line holds for
// this visit and OnStart offers the game again next time.
void Self::Ending() {
  villager->Act(expressionEnum::none);
  villager->BehaviorStart_Wander();
  villager->dialogueModule->customSequenceDial = nullptr;
  OfferLine(*villager, dial_afterEvent);
  bobo->Act(expressionEnum::none);
  bobo->PlayerInput();
  bobo->LookStopIntense();
}
