/*
 * Runs a song for one player on the audio clock: it judges presses against the markers on the
 * strip, keeps the score and combo, and drives both dancers. StartMusic clears what the last song
 * left, then schedules the track. While isPlaying holds, OnUpdate hands the frame to PlayFrame,
 * which takes one time from the track and passes it to judging, beats, new markers and marker
 * movement, in that order. The lane holds the markers on the strip, and its indices are good only
 * until a marker is removed. OnMusicEnded closes the song once the track has run its length.
 */
#include "minigames/dance/RhythmGameManager.h"

#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/face/NewFace.h"
#include "core/GameManager.h"
#include "core/PlayerManager.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/dance/RhythmGameUI.h"
#include "services/input/RumbleAsset.h"
#include "services/sound/SFX.h"
#include "services/sound/SoundSystem.h"

using namespace engine;

namespace {

/// The song starts this long after it is asked for, so that the first markers have time to come in.
constexpr double startDelay = 1;
/// The dancers stop this many seconds of game time after the last beat.
constexpr float stopAfterLastBeat = 0.6f;
// The size that the "FREESTYLE!" text punches to.
constexpr float comboScale = 1.5f;
constexpr float screenshakeDuration = 0.5f, screenshakeOffset = 1;
/// At the song's tempo the dancers' clips play at their own speed.
constexpr float clipTempo = 120;
using Rhythm::PoseTrigger;
using Rhythm::wrongPose;

}  // namespace

void RhythmGameManager::InputGroup::Describe(Type<InputGroup>& type) {
  type.Field("PlayerID", &InputGroup::PlayerID)
      .Required("Button_1", &InputGroup::Button_1)
      .Required("Button_2", &InputGroup::Button_2)
      .Required("Button_3", &InputGroup::Button_3)
      .Required("Button_4", &InputGroup::Button_4);
}

// Reads the controller of the group's own PlayerID; when two buttons go down in one frame, only
// the lowest pose is returned.
int RhythmGameManager::InputGroup::PressedPose() const { return Rhythm::PressedPose(*this, PlayerID); }

void RhythmGameManager::Describe(Type<RhythmGameManager>& type) {
  using Self = RhythmGameManager;
  type.Base<Rhythm::Stage>()
      .Required("KeyboardInputs", &Self::KeyboardInputs)
      .Required("GamepadInputs", &Self::GamepadInputs)
      .Field("OpponentAnimator", &Self::OpponentAnimator)
      .Field("SFX_Hit", &Self::SFX_Hit)
      .Field("SFX_Miss", &Self::SFX_Miss)
      .Field("EnableGhostBobo", &Self::EnableGhostBobo)
      .Field("opponentAccuracy", &Self::opponentAccuracy)
      .Action("StartMusic", &Self::StartMusic)
      .Action("DebugPlayTrack", &Self::DebugPlayTrack);
}
ENGINE_COMPONENT(RhythmGameManager);

void RhythmGameManager::OnStart() {
  PlayerManager::S->Event_OnControllerChanged.Add(this, &RhythmGameManager::OnControllerTypeChanged);
  GameManager::OnGamePaused.Add(this, &RhythmGameManager::OnGamePaused);
  // The glyphs are chosen here once, without waiting for the first change of controller.
  OnControllerTypeChanged(0);
  // Comes before ResetAllSprites, which parks the pool's markers at UI_Bound.
  CalculateUI();
  ResetAllSprites();
  cam->InstantBounds(&*camBounds);
  SubscribeSpeakers();
}

void RhythmGameManager::StartMusic() {
  ResetAllSprites();
  // One entry for each beat, freestyles included, because ReachBeat looks it up by the beat's
  // index. The order is drawn again at each start.
  opponentChances = Rhythm::OpponentChances(static_cast<int>(Song->beats.size()), opponentAccuracy);
  Rewind();
  shouldStopDancing = false;
  // With infinity, the stop test in PlayFrame can't pass until UpdateBeat has stored the time of
  // the last beat.
  timeOnLastBeat = std::numeric_limits<float>::infinity();
  // ResetAllSprites empties the lane's markers but leaves this index alone, so it is put back
  // here.
  lane_.LastBeatValidated = -1;
  Score_TotalCorrect = Score_TotalWrong = Score_TotalInput = 0;
  ComboCount = 0;
  for (const Ref<Animator>& dancer : {BoboAnimator, OpponentAnimator}) {
    if (!dancer) continue;
    // A song at 150 BPM plays the clips at 1.25 times their speed, one at 90 at 0.75.
    dancer->speed = static_cast<float>(Song->BPM) / clipTempo;
    dancer->SetTrigger("StartDancing");
  }
  Schedule(startDelay);
}

void RhythmGameManager::OnUpdate() {
  // Nothing is judged, nor moves, while the menu is open: the song waits with the game.
  if (!GameManager::isPausing) {
    if (isPlaying) {
      PlayFrame();
    } else {
      // Without a song there is no track time to follow, so the dancers go by the frame's time.
      AdvanceDancers(Time::delta());
    }
  }
  // After the frame's press, which was read from the controller the player had until now.
  if (PlayerManager::S->UI_InputRefreshRequired) OnControllerTypeChanged(0);
}

void RhythmGameManager::AdvanceDancers(float seconds) const {
  // The opponent is optional, so an unset dancer is passed over.
  for (const Ref<Animator>& dancer : {BoboAnimator, OpponentAnimator}) {
    if (dancer) dancer->Advance(seconds);
  }
}

void RhythmGameManager::PlayFrame() {
  // With a judging delay of 0.1 s, a press made when the track stands at 5.0 s is judged as if at
  // 4.9 s.
  const double t = GetTrackTime() - Rhythm::judgingDelay;
  // The first step measures from a quarter before zero, so it goes back.
  AdvanceDancers(static_cast<float>(t - lastTime));
  lastTime = t;
  // The press comes before UpdateSprites, which marks late markers as missed, so a press in this
  // frame still gets its chance at them.
  if (const int pose = GetPlayerInputToPose()) JudgeInput(pose, t);
  UpdateBeat(t);
  CheckForSpriteAssignment(t);
  // Runs after the assignment, so that a marker set up in this frame is also put in its place in
  // this frame.
  UpdateSprites(t);
  // Clearing the flag makes the dancers stop once, although this test runs on later frames too.
  if (shouldStopDancing && Time::now() > timeOnLastBeat + stopAfterLastBeat) {
    shouldStopDancing = false;
    ForEachDancer("StopDancing");
  }
  // The delay is added back, because the end depends on the track itself and not on the time used
  // for judging.
  if (t + Rhythm::judgingDelay > Song->length) OnMusicEnded();
}

void RhythmGameManager::OnGamePaused(bool isPaused) {
  // The start time is passed to be changed: a pause of 3 s moves a start of 10 on to 13, and
  // GetTrackTime goes on from where it was.
  pauseHold_.OnGamePaused(isPaused, isPlaying, *audioSource, trackStartTime);
}

void RhythmGameManager::OnMusicEnded() {
  // From the next frame OnUpdate only advances the dancers. Markers still in the lane stay there
  // until ResetAllSprites.
  isPlaying = false;
  ForEachDancer("StopDancing");
  complimentText->ForceDisappear();
}

int RhythmGameManager::GetFinalScore() const {
  // BeatsCount leaves freestyles out. With 20 poses, 20 presses and 15 hits the share is 0.75 *
  // 0.75 = 0.5625, which gives 57.
  return Rhythm::FinalScore(Score_TotalCorrect, Score_TotalInput, Song->BeatsCount);
}

void RhythmGameManager::LaunchWIN_Player() {
  if (OpponentAnimator) OpponentAnimator->SetTrigger("LOOSE");
  BoboAnimator->SetTrigger("WIN");
}

void RhythmGameManager::LaunchLOOSE_Player() {
  if (OpponentAnimator) OpponentAnimator->SetTrigger("WIN");
  BoboAnimator->SetTrigger("LOOSE");
}

void RhythmGameManager::TriggerAnimation(int input) {
  // PoseTrigger gives null outside 1 to 5, so a beat without a pose sets no trigger.
  if (const char* trigger = PoseTrigger(input)) BoboAnimator->SetTrigger(trigger);
}

void RhythmGameManager::TriggerAnimationForOpponent(int input) {
  const char* trigger = PoseTrigger(input);
  if (trigger && OpponentAnimator) OpponentAnimator->SetTrigger(trigger);
}

void RhythmGameManager::ForEachDancer(const char* trigger) const {
  BoboAnimator->SetTrigger(trigger);
  if (OpponentAnimator) OpponentAnimator->SetTrigger(trigger);
}

// Turns one press into a hit or a wrong input. The ghost's presses come through here as well, so
// they score like the player's.
void RhythmGameManager::JudgeInput(int input, double timePressed) {
  const double tolerance = Rhythm::Tolerance(*Song);
  double difference = 0;
  const int hit = CheckForActiveInput(input, timePressed, tolerance, difference);
  if (hit < 0) {
    WrongInput();
    GameManager::SoundSystem->PlayW_SFX(SFX_Miss, 1);
    return;
  }
  // Read before RemoveSprite, after which the index may no longer stand for this marker.
  lane_.LastBeatValidated = lane_.ActiveSprites[hit]->beatIndex;
  RemoveSprite(hit);
  Congratulate(Rhythm::Closeness(difference, tolerance), input);
  GameManager::SoundSystem->PlayW_SFX(SFX_Hit, 1);
}

// Here `difference` is the closeness from 0 to 1, not seconds.
void RhythmGameManager::Congratulate(float difference, int input) {
  TriggerAnimation(input);
  ++Score_TotalCorrect;
  ++Score_TotalInput;
  ++ComboCount;
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(Rumble_Good, static_cast<float>(Song->eighthTime * 0.25));
  starParticles->Emit(Rhythm::StarsFor(difference));
  Rhythm::ShowCombo(*complimentText, ComboText, ComboCount);
}

// Reached only by a press that hit nothing. A marker that goes by unpressed doesn't pass through
// here, so it breaks no combo and adds nothing to the totals.
void RhythmGameManager::WrongInput() {
  TriggerAnimation(wrongPose);
  ++Score_TotalWrong;
  ++Score_TotalInput;
  ComboCount = 0;
  // Follows the tempo: at 120 BPM an eighth is 0.25 s, so this is 0.125.
  const float flinch = static_cast<float>(Song->eighthTime * 0.5);
  BoboFace->ActWithTimer(expressionEnum::desperate, flinch);
  PlayerManager::S->GetPlayer(0).Vibrate_OneShot(Rumble_Bad, flinch);
  ShakeAllActiveSprites();
  cam->DeathScreenshake(screenshakeDuration, screenshakeOffset);
}

// Takes at most one quarter and one beat a call; after a long frame, the rest follow on the next
// frames.
void RhythmGameManager::UpdateBeat(double currentTime) {
  if (currentTime >= LastQuarter + Song->quarterTime) {
    OnQuarterBeat();
    // Steps by a whole quarter rather than to currentTime, so late frames don't add up. With
    // quarters of 0.5 s, a call at 2.51 moves 2.0 on to 2.5.
    LastQuarter += Song->quarterTime;
  }
  // isDoneWithBeats must be tested first: after the last beat ComingBeatIndex equals the size of
  // `beats`, and reading there would run past the end.
  if (isDoneWithBeats || currentTime < Song->beats[ComingBeatIndex].time) return;
  ReachBeat(ComingBeatIndex, currentTime);
  if (++ComingBeatIndex < static_cast<int>(Song->beats.size())) return;
  isDoneWithBeats = true;
  timeOnLastBeat = Time::now();
  shouldStopDancing = true;
}

void RhythmGameManager::ReachBeat(int index, double currentTime) {
  const RhythmGameSong::Beat& beat = Song->beats[index];
  const int pose = static_cast<int>(beat.input);
  // The ghost presses at the moment the beat is reached, and strikes the pose even if that press
  // was judged wrong.
  if (!beat.LaunchFreestyle && EnableGhostBobo) {
    JudgeInput(pose, currentTime);
    TriggerAnimation(pose);
  }
  if (!beat.LaunchFreestyle && OpponentAnimator) TriggerAnimationForOpponent(opponentChances[index] ? pose : wrongPose);
  // Set again at each beat, so a freestyle lasts until the next beat that isn't one.
  isFreestyling = beat.LaunchFreestyle;
  if (!isFreestyling) return;
  complimentText->SetText("FREESTYLE!");
  complimentText->PunchIndefinite(Vec3(comboScale), true);
}

void RhythmGameManager::OnQuarterBeat() {
  // The speakers rest after the last beat, though UpdateBeat goes on counting quarters.
  if (!isDoneWithBeats) OnBeatEvent.Raise(static_cast<float>(Song->eighthTime));
}

void RhythmGameManager::CheckForSpriteAssignment(double CurrentTime) {
  // Despite its name, lastAssignedBeatIndex is the next beat to be given a marker.
  if (!Rhythm::MarkerDue(*Song, lastAssignedBeatIndex, CurrentTime)) return;
  if (!Song->beats[lastAssignedBeatIndex].LaunchFreestyle) {
    // A pool too small for the song leaves a beat without a marker rather than take one off the strip.
    if (RhythmGame_UIInput* marker = GetAvailableSprite()) SetupSprite(*marker, lastAssignedBeatIndex);
  }
  // Moves on even when no marker was set up; otherwise a freestyle or an empty pool would hold
  // back the beats after it.
  ++lastAssignedBeatIndex;
}

void RhythmGameManager::UpdateSprites(double CurrentTime) {
  lane_.UpdateSprites(*Song, CurrentTime, UI_SpeedMultiplier, Sprite_Missed, UI_Bound);
}

void RhythmGameManager::SetupSprite(RhythmGame_UIInput& UIInput, int BeatIndex) {
  lane_.SetupSprite(UIInput, BeatIndex, GetSprite(Song->beats[BeatIndex].input), UI_Bound);
}

void RhythmGameManager::ResetAllSprites() {
  // Markers that a song left on the strip are free again, or every retry would take more of the pool.
  Rhythm::FreeAllSprites(UI_InputsPool, UI_Bound);
  // Goes with the freeing above: a marker left in the lane could be handed out from the pool and
  // be held twice.
  lane_.ActiveSprites.clear();
}

void RhythmGameManager::OnControllerTypeChanged(int /*PlayerID*/) {
  // The order matters: the type selects the button group, the group gives the glyphs, and the
  // markers on the strip then take those glyphs.
  CurrentControllerType = PlayerManager::S->GetPlayer(0).CurrentControllerType();
  SetupSpritesImage();
  RefreshAllActiveSprites();
}

void RhythmGameManager::SetupSpritesImage() {
  // Whatever isn't a keyboard uses the pad's buttons; GetPlayerInputToPose makes the same choice,
  // so glyphs and presses agree.
  const InputGroup& group = CurrentControllerType == ControllerType::Keyboard ? KeyboardInputs : GamepadInputs;
  const PlayerManager::PlayerClass& player = PlayerManager::S->GetPlayer(0);
  Sprite_Button1 = player.GetInputSprite(group.Button_1);
  Sprite_Button2 = player.GetInputSprite(group.Button_2);
  Sprite_Button3 = player.GetInputSprite(group.Button_3);
  Sprite_Button4 = player.GetInputSprite(group.Button_4);
}

void RhythmGameManager::RefreshAllActiveSprites() {
  for (const Ref<RhythmGame_UIInput>& marker : lane_.ActiveSprites) {
    // Missed markers are skipped, or they would look playable again.
    if (!marker->missed) marker->SetSprite(GetSprite(Song->beats[marker->beatIndex].input));
  }
}

AssetPtr<Sprite> RhythmGameManager::GetSprite(RhythmGameSong::InputType input) const {
  return Rhythm::GlyphOf({Sprite_Button1, Sprite_Button2, Sprite_Button3, Sprite_Button4}, static_cast<int>(input));
}

int RhythmGameManager::GetPlayerInputToPose() const {
  return (CurrentControllerType == ControllerType::Keyboard ? KeyboardInputs : GamepadInputs).PressedPose();
}

std::optional<InputStruct> RhythmGameManager::GetControllerInput_KEYBOARD(const RhythmGameSong::Beat& beat) const {
  return Rhythm::KeyboardButton(KeyboardInputs, beat.input);
}

InputWorld RhythmGameManager::GetControllerInput_GAMEPAD(const RhythmGameSong::Beat& beat) const {
  return Rhythm::PadButton(GamepadInputs, beat.input);
}
