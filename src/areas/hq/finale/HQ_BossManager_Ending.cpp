#include <cmath>

#include "areas/hq/finale/Ending_BigFace.h"
#include "areas/hq/finale/HQ_BossManager.h"
#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/SceneSO.h"
#include "core/TransitionModule.h"
#include "core/persistence/Slot.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/content/Type.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "events/Beats.h"
#include "npcs/Ghost.h"
#include "npcs/Villager.h"
#include "progress/dialogue/DialogueManager.h"
#include "progress/dialogue/dialogueModule.h"
#include "progress/story/MainStory_Manager.h"
#include "progress/story/Story.h"
#include "services/sound/SFX.h"
#include "services/sound/SimpleAudioSource.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Ease.h"
#include "services/util/Tween.h"
#include "world/carriers/AerialBucket.h"

using namespace engine;
using namespace Bobolulu::Event;
using Self = HQ_BossManager;
using Move = NPC::movementEnum;

namespace {

constexpr float holeTime = 0.4f;      ///< A hole pops open, or shut, in this long.
constexpr float holeGivesWay = 0.3f;  ///< Into the opening, what the player stands on lets go.
constexpr float ghostFlight = 2;
constexpr float boulderReturn = 1.35f;
/// Where Continue wakes Bobo after the story: the cave's first spot.
constexpr Vec2 wakingPlace{636.9f, 642.27f};
constexpr float greenPressedDepth = 0.1f;

// A fall, a landing or a walk that something holds up must not keep the ending waiting with the controls off.
constexpr float fallGiveUp = 4, landingGiveUp = 5, walkGiveUp = 8, leavingGiveUp = 15;

BoboCamera& PlayerCamera() { return *LevelSpecific::S->BoboCam; }
SoundSystem& Sounds() { return *GameManager::SoundSystem; }

WaitUntil UntilOr(float seconds, Callback<bool()> condition) {
  const float until = Time::now() + seconds;
  return WaitUntil([condition = std::move(condition), until] { return condition() || Time::now() >= until; });
}

WaitUntil Landed(Ref<NPC> walker, float seconds) {
  return UntilOr(seconds, [walker] { return walker->state_Movement() == Move::Walk; });
}

/// Pops the hole open; `givesWay` runs once, shortly before it is wide open.
Sequence OpenHole(Self& self, Transform& hole, Callback<void()> givesWay = {}) {
  Sounds().PlayW_SFX(self.SFX_HoleOpen, hole.position2(), 1);
  bool gaveWay = false;
  co_await Over(holeTime, [&](float t) {
    hole.SetLocalScale(Vec3(Ease::OutBack(t)));
    if (gaveWay || t * holeTime <= holeGivesWay) return;
    gaveWay = true;
    if (givesWay) givesWay();
  });
  hole.SetLocalScale(Vec3(1));
}

Sequence CloseHole(Self& self, Transform& hole) {
  Sounds().PlayW_SFX(self.SFX_HoleClose, hole.position2(), 1);
  co_await Over(holeTime, [&](float t) { hole.SetLocalScale(Vec3(1 - Ease::InBack(t))); });
  hole.SetLocalScale(Vec3(0));
}

/// The big face has no body: its lines come from the room, and nobody turns to it.
Sequence FaceSays(Self& self, const char* line) {
  DialogueManager::S->LaunchDialogue(dialogueSegment{line, dialogueType::SceneSpecific}, self.bigFace->dm.get(),
                                     self.bobo.get(), DialMove::NoneAndNoDirection);
  co_await WaitWhile([] { return DialogueManager::S->isPlaying(); });
}

Sequence RebelSays(Ref<Villager> rebel, const char* line, Ref<NPC> listener, DialMove move = DialMove::None) {
  co_await Say(rebel, line, listener, move);
}

/// The beats of the last two phases, on the manager's fields.
struct EndingBeats {
  Self& m;

  Sequence DropThroughTheBoulder();
  Sequence LandInTheEndingRoom();
  Sequence GhostGoesHome();
  Sequence BigFaceSpeaks();
  Sequence DropBackToTheVolcano();
  static int ClosingLine();

  Sequence FallPastTheVolcano();
  Sequence MeetTheRebels();
  Sequence SayGoodbye();
  Sequence RideTheBucket();
  Sequence WalkAway();
  void EndTheGame();
};

}  // namespace

void Self::DescribeEnding(Type<Self>& type) {
  // The fields of the ending room and the farewell, and the points of the mayor's last words.
  type.Field("MUSIC_GreenBox", &Self::MUSIC_GreenBox)
      .Field("MUSIC_MayorInSpace", &Self::MUSIC_MayorInSpace)
      .Field("ghost", &Self::ghost)
      .Field("bigFace", &Self::bigFace)
      .Field("Rebel_Pink", &Self::Rebel_Pink)
      .Field("Rebel_Green", &Self::Rebel_Green)
      .Field("Rebel_Orange", &Self::Rebel_Orange)
      .Field("camBounds_endingRoom", &Self::camBounds_endingRoom)
      .Field("camBounds_finale", &Self::camBounds_finale)
      .Field("pos_beforeEndingRoom", &Self::pos_beforeEndingRoom)
      .Field("pos_lookAt_mayorL", &Self::pos_lookAt_mayorL)
      .Field("pos_lookAt_mayorR", &Self::pos_lookAt_mayorR)
      .Field("pos_finale_rebPink", &Self::pos_finale_rebPink)
      .Field("pos_finale_rebGreen", &Self::pos_finale_rebGreen)
      .Field("pos_finale_rebOrange", &Self::pos_finale_rebOrange)
      .Field("pos_finale_Bobo", &Self::pos_finale_Bobo)
      .Field("pos_finale_away", &Self::pos_finale_away)
      .Field("pos_finale_inAir", &Self::pos_finale_inAir)
      .Field("pos_finale_greenBetween", &Self::pos_finale_greenBetween)
      .Field("wrapper_hole1", &Self::wrapper_hole1)
      .Field("transform_hole1", &Self::transform_hole1)
      .Field("transform_hole2", &Self::transform_hole2)
      .Field("transform_hole3", &Self::transform_hole3)
      .Field("renderer_hole", &Self::renderer_hole)
      .Field("renderer_holeMask", &Self::renderer_holeMask)
      .Field("collider_platform", &Self::collider_platform)
      .Field("collider_groundEndingRoom", &Self::collider_groundEndingRoom)
      .Field("greenButton", &Self::greenButton)
      .Field("aerialBucket_go", &Self::aerialBucket_go)
      .Field("aerialBucket", &Self::aerialBucket)
      .Field("sceneToRestart", &Self::sceneToRestart)
      .Field("scene_credits", &Self::scene_credits)
      .Field("saveParameters_onEnd", &Self::saveParameters_onEnd);
}

// ---- Phase 9: the ending room

Sequence Self::_Phase9_EndingRoom() {
  EndingBeats beats{*this};
  co_await beats.DropThroughTheBoulder();
  co_await beats.LandInTheEndingRoom();
  co_await beats.GhostGoesHome();
  co_await beats.BigFaceSpeaks();
  co_await beats.DropBackToTheVolcano();
}

// A hole opens under the player's feet, on the boulder high above the volcano.
Sequence EndingBeats::DropThroughTheBoulder() {
  const Vec3 body = m.bobo->bodyTransform->position();
  Transform* parent = m.wrapper_hole1->parent();
  Vec3 place = m.wrapper_hole1->localPosition();
  place.x = (parent ? parent->PointToLocal(body) : body).x;
  m.wrapper_hole1->SetLocalPosition(place);
  m.renderer_hole->SetEnabled(true);
  m.boboFell = false;
  co_await OpenHole(m, *m.transform_hole1, [this] {
    m.boboFell = true;
    m.bobo->Act(expressionEnum::surprised);
    m.renderer_holeMask->SetEnabled(true);
    m.collider_platform->SetEnabled(false);
  });
  co_await UntilOr(fallGiveUp, [this] { return m.bobo->bodyBounds().max.y <= m.renderer_hole->bounds().min.y; });
  co_await CloseHole(m, *m.transform_hole1);
  co_await WaitSeconds(0.75f);

  PlayerCamera().InstantBounds(m.camBounds_endingRoom.get());
  PlayerCamera().UnregisterCamBounds(m.camBounds_boulderInSpace.get());
  m.MUSIC_MayorInSpace->InstantStop();
  m.MUSIC_GreenBox->AS->mute = false;
  co_await WaitSeconds(0.75f);
}

// He drops through the ceiling of a small room, where the m.ghost waits.
Sequence EndingBeats::LandInTheEndingRoom() {
  co_await OpenHole(m, *m.transform_hole2);
  m.bobo->Teleport(m.pos_beforeEndingRoom, false, false);
  m.bobo->WalkTo(m.pos_beforeEndingRoom, direction::right);
  m.ghost->LookIntenselyAt(Ref<NPC>(m.bobo));
  co_await Landed(m.bobo, landingGiveUp);
  co_await CloseHole(m, *m.transform_hole2);
  m.bobo->Act(expressionEnum::none);
  m.bobo->LookIntenselyAt(Ref<NPC>(m.ghost));
  co_await WaitSeconds(0.5f);
  co_await Say(m.ghost, Self::dial_ending1, m.bobo);
  co_await WaitSeconds(0.5f);
}

// The m.ghost flies between the big face's eyes and fades into it.
Sequence EndingBeats::GhostGoesHome() {
  m.ghostPosOnStart = Vec3(m.ghost->bodyRb->position(), 0);
  const Vec2 from = m.ghost->bodyRb->position();
  const Ref<Transform> home = m.bigFace->transform_eyesParent;
  m.i = 0;
  co_await OverPhysicsSteps(ghostFlight, [this, from, home](float t) {
    m.i = t * ghostFlight;
    m.ghost->bodyRb->SetVelocity({0, 0});
    m.ghost->bodyRb->SetPosition(Lerp(from, home->position2(), Clamp01(Ease::InOutSine(t))));
  });
  m.ghost->bodyRb->SetPosition(home->position2());
  m.ghost->Disappear(false);
  co_await WaitWhile([this] { return m.ghost->isUpdatingTransparency; });
  co_await WaitSeconds(0.5f);
}

Sequence EndingBeats::BigFaceSpeaks() {
  m.bigFace->Open();
  co_await WaitSeconds(0.5f);
  m.bobo->LookIntenselyAt(m.bigFace->eyesWrapper);
  co_await WaitSeconds(0.5f);
  m.bigFace->lookTarget = m.bobo->bodyTransform;
  co_await WaitSeconds(0.5f);

  co_await FaceSays(m, Self::dial_ending2);
  co_await WaitSeconds(1);
  co_await FaceSays(m, Self::dial_ending5);
  m.bigFace->Close();
  m.bobo->LookStopIntense();
  co_await WaitSeconds(3);

  // It opens its eyes once more, for a last word of its choosing.
  m.bobo->LookIntenselyAt(m.bigFace->eyesWrapper);
  m.bigFace->Open();
  co_await FaceSays(m, Self::dial_score[ClosingLine()]);
  co_await WaitSeconds(0.5f);
}

int EndingBeats::ClosingLine() { return Random().Range(0, static_cast<int>(Self::dial_score.size())); }

// The floor gives way too, and everything of the volcano and of space winds down.
Sequence EndingBeats::DropBackToTheVolcano() {
  m.boboFell = false;
  m.bobo->LookStopIntense();
  co_await OpenHole(m, *m.transform_hole3, [this] {
    m.bobo->Act(expressionEnum::surprised);
    m.collider_groundEndingRoom->SetEnabled(false);
  });
  co_await WaitSeconds(0.5f);
  co_await CloseHole(m, *m.transform_hole3);

  for (const Ref<ParticleSystem>& particles : {m.particles_volcanoLavaL, m.particles_volcanoLavaR, m.particles_lavaL,
                                               m.particles_lavaR, m.particles_stars, m.particles_smoke}) {
    if (particles) particles->Stop();
  }
  m.greenButton->SetLocalPosition({greenPressedDepth, 0, greenPressedDepth});
  m.MUSIC_GreenBox->Stop(1);
  co_await WaitSeconds(1);

  PlayerCamera().InstantBounds(m.camBounds_fullVolcano.get());
  Sounds().PlayW_SFX(m.SFX_BoboFall, 1);
  PlayerCamera().UnregisterCamBounds(m.camBounds_endingRoom.get());
  co_await WaitSeconds(0.75f);
}

// ---- Phase 10: the farewell and the credits

Sequence Self::_Phase10_Farewell() {
  EndingBeats beats{*this};
  co_await beats.FallPastTheVolcano();
  co_await beats.MeetTheRebels();
  co_await beats.SayGoodbye();
  co_await beats.RideTheBucket();
  co_await beats.WalkAway();
  beats.EndTheGame();
}

// In the long shot the boulder sinks back into the crater, and a tiny Bobo falls through the sky.
Sequence EndingBeats::FallPastTheVolcano() {
  const Vec3 from = m.pos_bigBoulder_end->position(), to = m.pos_bigBoulder_start->position();
  co_await Over(boulderReturn,
                [this, from, to](float t) { m.transform_bigBoulder_fullVolcano->SetPosition(Lerp(from, to, t)); });

  m.Rebel_Orange->Enable();
  m.Rebel_Pink->Enable();
  m.Rebel_Green->Enable();
  m.aerialBucket_go->SetActive(true);
  m.bobo->Teleport(m.pos_bigBoulder_end, false, false);
  m.bobo->WalkTo(m.pos_bigBoulder_end);
  m.bobo->bodyRb->SetVelocity({0, -1});
  m.bobo->bodyRb->SetAngularVelocity(0);
  co_await UntilOr(fallGiveUp, [this] { return m.bobo->bodyRenderer->isVisible(); });
  // Where the long shot shows the ground under him, he lands in view instead of falling out of it.
  co_await UntilOr(fallGiveUp,
                   [this] { return !m.bobo->bodyRenderer->isVisible() || m.bobo->state_Movement() == Move::Walk; });
}

Sequence EndingBeats::MeetTheRebels() {
  m.Rebel_Green->LookIntenselyAt(m.greenButton);
  m.Rebel_Orange->LookIntenselyAt(Ref<NPC>(m.Rebel_Green));
  m.Rebel_Pink->LookIntenselyAt(Ref<NPC>(m.Rebel_Green));
  co_await WaitSeconds(1);
  PlayerCamera().EnableManualMode();
  PlayerCamera().InstantBounds(m.camBounds_finale.get());
  m.AMB_Volcano->InstantStart();
  PlayerCamera().UnregisterCamBounds(m.camBounds_fullVolcano.get());
  co_await WaitSeconds(1);

  co_await RebelSays(m.Rebel_Green, Self::dial_ending11to17[0], nullptr, DialMove::NoneAndNoDirection);
  m.Rebel_Green->LookStopIntense();
  m.Rebel_Green->WalkTo(m.pos_finale_greenBetween, direction::left);
  m.Rebel_Orange->BehaviorStart_StickTo(direction::left);
  m.bobo->Teleport(m.pos_finale_inAir, false, true);
  m.bobo->WalkTo(m.pos_finale_inAir, direction::right);
  co_await WaitSeconds(0.75f);

  for (const Ref<Villager>& rebel : {m.Rebel_Pink, m.Rebel_Green, m.Rebel_Orange}) {
    rebel->LookIntenselyAt(Ref<NPC>(m.bobo));
    rebel->BehaviorStart_StickToWithOrientation(m.bobo->bodyTransform);
  }
  co_await ArrivalWithin(m.Rebel_Green, walkGiveUp);
  co_await Landed(m.bobo, landingGiveUp);
  m.bobo->LookIntenselyAt(Ref<NPC>(m.Rebel_Pink));
}

Sequence EndingBeats::SayGoodbye() {
  co_await RebelSays(m.Rebel_Pink, Self::dial_ending11to17[1], m.bobo);
  co_await RebelSays(m.Rebel_Green, Self::dial_ending11to17[2], m.bobo);
  co_await RebelSays(m.Rebel_Orange, Self::dial_ending11to17[3], m.bobo);
  co_await WaitSeconds(1);
  co_await RebelSays(m.Rebel_Pink, Self::dial_ending11to17[4], m.bobo);
  co_await RebelSays(m.Rebel_Green, Self::dial_ending11to17[5], m.bobo);

  for (const Ref<Villager>& rebel : {m.Rebel_Pink, m.Rebel_Green, m.Rebel_Orange}) rebel->LookStopIntense();
  m.Rebel_Pink->WalkTo(m.pos_finale_rebPink, direction::left);
  m.Rebel_Green->WalkTo(m.pos_finale_rebGreen, direction::left);
  m.Rebel_Orange->WalkTo(m.pos_finale_rebOrange, direction::left);
  co_await UntilOr(walkGiveUp,
                   [this] { return m.Rebel_Pink->bodyRb->position().x < m.bobo->bodyRb->position().x - 1; });
  m.bobo->BehaviorStart_StickTo(direction::left);
  for (const Ref<Villager>& rebel : {m.Rebel_Pink, m.Rebel_Green, m.Rebel_Orange})
    co_await ArrivalWithin(rebel, walkGiveUp);
  for (const Ref<Villager>& rebel : {m.Rebel_Green, m.Rebel_Orange, m.Rebel_Pink}) {
    rebel->BehaviorStart_StickToWithOrientation(m.bobo->bodyTransform);
    rebel->LookIntenselyAt(Ref<NPC>(m.bobo));
  }
  co_await RebelSays(m.Rebel_Green, Self::dial_ending11to17[6], m.bobo);
  co_await WaitSeconds(0.5f);
}

// A hop into the rebels' bucket, which lifts him for one last look at the volcano.
Sequence EndingBeats::RideTheBucket() {
  m.bobo->Jump(2, true, Move::None);
  co_await Landed(m.bobo, landingGiveUp);
  m.bobo->WalkTo(m.pos_finale_Bobo, direction::left);
  co_await ArrivalWithin(m.bobo, walkGiveUp);
  co_await Landed(m.bobo, landingGiveUp);
  m.aerialBucket->OnActivation();
  co_await UntilOr(leavingGiveUp, [this] { return !m.aerialBucket->enabled(); });
}

// Home, in a line behind pink: the game ends once Bobo has walked out of the picture.
Sequence EndingBeats::WalkAway() {
  for (const Ref<NPC>& walker :
       {Ref<NPC>(m.bobo), Ref<NPC>(m.Rebel_Pink), Ref<NPC>(m.Rebel_Green), Ref<NPC>(m.Rebel_Orange)}) {
    walker->LookIntenselyAt(m.pos_finale_away);
  }
  m.Rebel_Pink->WalkTo(m.pos_finale_away, direction::left);
  m.Rebel_Green->BehaviorStart_Follow(m.Rebel_Orange.get());
  m.Rebel_Orange->BehaviorStart_Follow(m.Rebel_Pink.get());
  m.bobo->BehaviorStart_Follow(m.Rebel_Green.get());
  co_await UntilOr(leavingGiveUp, [this] { return !PlayerCamera().Contains(m.bobo->BoundsWithLegs()); });
  co_await WaitSeconds(0.75f);
}

// The last save: the story is over, and Continue wakes Bobo in the cave where it began. Only the settings and the
// global data are saved besides, so that the change of scene keeps the place just written.
void EndingBeats::EndTheGame() {
  Slot& slot = GameManager::CurrentSlot();
  slot.LastScene = m.sceneToRestart->SceneName;
  slot.SetSlotBoboPosition({wakingPlace.x, wakingPlace.y});
  slot.MainStoryIndex = Story::free;
  MainStory_Manager::S->SetCurrentSegment(Story::free);
  LevelSpecific::S->Save_OnEnd = m.saveParameters_onEnd;
  TransitionModule::S->SceneTransition_Smooth(m.scene_credits, true, TransitionType::CIRCLE, 1.3f);
}

// ---- Starting later, for development and tests

// At the ending room: Bobo on the boulder in space, as the mayor's last words leave him, the green room's tune
// already playing unheard. At the farewell: the long shot of the volcano, with the boulder still up in the sky.
Sequence Self::_PrepareEnding(int phase) {
  bobo->BehaviorStart_StickTo(direction::right);
  if (phase == 9) {
    bobo->Teleport(pos_boboOnBoulder);
    camBounds_boulderInSpace->ForScriptOnly = true;
    PlayerCamera().InstantBounds(camBounds_boulderInSpace.get());
    MUSIC_GreenBox->AS->mute = true;
    MUSIC_GreenBox->desiredVolume = 1;
    MUSIC_GreenBox->InstantStart();
    MUSIC_MayorInSpace->InstantStart();
  } else {
    PlayerCamera().InstantBounds(camBounds_fullVolcano.get());
    transform_bigBoulder_fullVolcano->SetPosition(pos_bigBoulder_end->position());
  }
  co_await NextFrame;
}
