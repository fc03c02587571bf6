/*
 * Runs a dance song for two players on the audio clock, judging each player's presses against that
 * player's own markers. StartMusic waits until no menu is open, BeginSong clears the state of the
 * last song, and from then on OnUpdate hands each unpaused frame to PlayFrame until the track's
 * length is passed. PlayFrame works out one song time and passes it to judging, beat keeping,
 * marker creation and marker movement, in that order. Both players share the song, the marker
 * pool, the camera and the compliment text, while lanes, glyphs and counts live in dancers_,
 * indexed by PlayerID.
 */
#include "minigames/dance/COOP_RhythmGameManager.h"

#include <cmath>

#include "characters/Bobo.h"
#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/Expression.h"
#include "characters/face/NewFace.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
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
#include "services/input/WaitForInput.h"

using namespace engine;

namespace {

/// The song starts this long after it is asked for, so that the first markers have time to come in.
constexpr double startDelay = 1;
/// Once both players have their controllers, they look at the stage this long before the song is asked for.
constexpr float seatedPause = 0.5f;
// Used for the freestyle text; the combo text takes its scale from a constant of its own inside
// Rhythm::ShowCombo.
constexpr float comboScale = 1.5f;
constexpr float screenshakeDuration = 0.5f, screenshakeOffset = 1;
/// At the song's tempo the dancers' clips play at their own speed.
constexpr float clipTempo = 120;

}  // namespace

void COOP_RhythmGameManager::InputGroup::Describe(Type<InputGroup>& type) {
  type.Required("Button_1", &InputGroup::Button_1)
      .Required("Button_2", &InputGroup::Button_2)
      .Required("Button_3", &InputGroup::Button_3)
      .Required("Button_4", &InputGroup::Button_4);
}

int COOP_RhythmGameManager::InputGroup::PressedPose(int PlayerID) const { return Rhythm::PressedPose(*this, PlayerID); }

void COOP_RhythmGameManager::Describe(Type<COOP_RhythmGameManager>& type) {
  using Self = COOP_RhythmGameManager;
  // Base brings in what Rhythm::Stage describes, such as the song, the audio source and the marker
  // pool, so the list here holds just what the second dancer and the two kinds of controller add.
  type.Base<Rhythm::Stage>()
      .Required("KeyboardInputs", &Self::KeyboardInputs)
      .Required("GamepadInputs", &Self::GamepadInputs)
      .Required("LuluAnimator", &Self::LuluAnimator)
      .Required("LuluFace", &Self::LuluFace)
      .Required("starParticles_Lulu", &Self::starParticles_Lulu)
      .Field("UI_Row_Bobo", &Self::UI_Row_Bobo)
      .Field("UI_Row_Lulu", &Self::UI_Row_Lulu)
      .Action("StartMusic", &Self::StartMusic)
      .Action("DebugPlayTrack", &Self::DebugPlayTrack);
}
ENGINE_COMPONENT(COOP_RhythmGameManager);

void COOP_RhythmGameManager::OnStart() {
  // Index 0 is Bobo and index 1 is Lulu, and the same index serves as PlayerID throughout. Bobo's
  // animator, face and stars come from the shared Stage, Lulu's from this class.
  dancers_[0].animator = BoboAnimator;
  dancers_[1].animator = LuluAnimator;
  dancers_[0].face = BoboFace;
  dancers_[1].face = LuluFace;
  dancers_[0].stars = starParticles;
  dancers_[1].stars = starParticles_Lulu;
  dancers_[0].row = UI_Row_Bobo;
  dancers_[1].row = UI_Row_Lulu;
  PlayerManager::S->Event_OnControllerChanged.Add(this, &COOP_RhythmGameManager::OnControllerTypeChanged);
  GameManager::OnGamePaused.Add(this, &COOP_RhythmGameManager::OnGamePaused);
  // The event reports changes, so the controllers already in use are read by hand once. This also
  // fills the glyphs, which have to be there before the first marker is set up.
  for (int player = 0; player < players; ++player) OnControllerTypeChanged(player);
  // Has to come before ResetAllSprites, which parks the markers at the UI_Bound worked out here.
  CalculateUI();
  ResetAllSprites();
  cam->InstantBounds(&*camBounds);
  SubscribeSpeakers();
}

// Returns at once; the song is scheduled later, from the sequence.
void COOP_RhythmGameManager::StartMusic() { StartSequence(_StartWhenSeated()); }

Sequence COOP_RhythmGameManager::_StartWhenSeated() {
  // Bound to the scene's start, which comes before the players have picked their controllers.
  co_await WaitWhile([] { return WaitForInput::IsOpen() || GameManager::OpenedMenu > 0; });
  co_await WaitSeconds(seatedPause);
  BeginSong();
}

void COOP_RhythmGameManager::BeginSong() {
  ResetAllSprites();
  Rewind();
  for (Dancer& dancer : dancers_) {
    // Beat indices start at 0, so with -1 no marker counts as overtaken until the first hit of the
    // song.
    dancer.lane.LastBeatValidated = -1;
    dancer.correct = dancer.wrong = dancer.input = dancer.combo = 0;
    // A song of 90 BPM gives a speed of 0.75, one of 120 gives 1.
    dancer.animator->speed = static_cast<float>(Song->BPM) / clipTempo;
  }
  ForEachDancer("StartDancing");
  // The pose buttons are also the walking ones: the dancers keep their places on the stage while the song plays.
  for (const Ref<Bobo>& body : Bodies()) body->BehaviorStart_StickTo(direction::none);
  // Comes last because it sets isPlaying, after which OnUpdate runs PlayFrame on the state reset
  // above.
  Schedule(startDelay);
}

void COOP_RhythmGameManager::OnUpdate() {
  // Nothing is judged, nor moves, while the menu is open: the song waits with the game.
  if (GameManager::isPausing) return;
  if (isPlaying) {
    PlayFrame();
  } else {
    // Without a song there is no track time to follow, so the dancers move by the frame's own
    // length.
    AdvanceDancers(Time::delta());
  }
}

void COOP_RhythmGameManager::PlayFrame() {
  // Everything in this frame uses the same t, so a marker is judged by the same clock that places
  // it on the strip.
  const double t = GetTrackTime() - Rhythm::judgingDelay;
  // The first step measures from a quarter before zero, so it goes back.
  AdvanceDancers(static_cast<float>(t - lastTime));
  lastTime = t;
  for (int player = 0; player < players; ++player) {
    // Pose 0 means no press, and a player has at most one pose judged per frame. Judging runs
    // before UpdateSprites, so a press is weighed before this frame's step can turn its marker to
    // missed or take it away.
    if (const int pose = GetPlayerInputToPose(player)) JudgeInput(player, pose, t);
  }
  UpdateBeat(t);
  CheckForSpriteAssignment(t);
  UpdateSprites(t);
  // Adding the delay back gives the plain track time, so the end is measured on the clip itself
  // and not on the judging clock.
  if (t + Rhythm::judgingDelay > Song->length) OnMusicEnded();
}

std::vector<Ref<Bobo>> COOP_RhythmGameManager::Bodies() {
  std::vector<Ref<Bobo>> bodies;
  for (const Ref<Bobo>& body : {LevelSpecific::S->Bobo, LevelSpecific::S->Lulu}) {
    // Either body may be absent from the level; the callers then work with the one that is there.
    if (body) bodies.push_back(body);
  }
  return bodies;
}

void COOP_RhythmGameManager::AdvanceDancers(float seconds) const {
  for (const Dancer& dancer : dancers_) dancer.animator->Advance(seconds);
}

void COOP_RhythmGameManager::ForEachDancer(const char* trigger) const {
  for (const Dancer& dancer : dancers_) dancer.animator->SetTrigger(trigger);
}

void COOP_RhythmGameManager::OnGamePaused(bool isPaused) {
  // On resuming, trackStartTime moves on by the length of the pause, so GetTrackTime continues
  // from where it stopped. Schedule sets isPlaying before the sound begins, so a pause during the
  // lead-in is covered too.
  pauseHold_.OnGamePaused(isPaused, isPlaying, *audioSource, trackStartTime);
}

void COOP_RhythmGameManager::OnMusicEnded() {
  // From here OnUpdate goes back to frame time, and a pause no longer touches the audio source.
  isPlaying = false;
  Log::Info("Song ended!");
  ForEachDancer("StopDancing");
  complimentText->ForceDisappear();
  // The last markers would stand still on the strip once nothing moves them.
  for (Dancer& dancer : dancers_) dancer.lane.Clear(UI_Bound);
  // The counterpart of BehaviorStart_StickTo in BeginSong, for the same bodies.
  for (const Ref<Bobo>& body : Bodies()) body->PlayerInput();
}

int COOP_RhythmGameManager::GetFinalScore(int PlayerID) const {
  // An index outside the two players throws here, whereas the setup methods further down ignore
  // one.
  const Dancer& dancer = dancers_.at(PlayerID);
  return RoundedScore(dancer.correct, dancer.input, Song->BeatsCount);
}

int COOP_RhythmGameManager::RoundedScore(int correct, int input, int beatsCount) {
  // One hit from one press in a song of three beats is a share of 0.333, which gives 33 here;
  // Rhythm::FinalScore rounds up and would give 34.
  return static_cast<int>(std::nearbyint(Rhythm::ScoreShare(correct, input, beatsCount) * 100.f));
}

void COOP_RhythmGameManager::DisplayScore() {}

void COOP_RhythmGameManager::JudgeInput(int PlayerID, int input, double timePressed) {
  Dancer& dancer = dancers_.at(PlayerID);
  const double tolerance = Rhythm::Tolerance(*Song);
  double difference = 0;
  // The result is a position in the lane's list, not a beat index. It is good until the list
  // changes, so the beat is read from the marker before RemoveSprite erases the entry.
  const int hit = dancer.lane.CheckForActiveInput(*Song, input, timePressed, tolerance, difference, Sprite_Missed);
  if (hit < 0) return WrongInput(PlayerID);
  const int beat = dancer.lane.ActiveSprites[hit]->beatIndex;
  Log::Info("Player {} struck beat {}", PlayerID + 1, beat);
  // At this player's next press, markers of earlier beats that are still in the lane are turned to
  // missed.
  dancer.lane.LastBeatValidated = beat;
  dancer.lane.RemoveSprite(hit, UI_Bound);
  Congratulate(PlayerID, Rhythm::Closeness(difference, tolerance), input);
}

void COOP_RhythmGameManager::Congratulate(int PlayerID, float closeness, int input) {
  Dancer& dancer = dancers_[PlayerID];
  dancer.animator->SetTrigger(Rhythm::PoseTrigger(input));
  ++dancer.correct;
  // Every judged press raises input together with either correct or wrong, so input stays equal to
  // their sum. The score's share of good presses relies on that.
  ++dancer.input;
  ++dancer.combo;
  PlayerManager::S->GetPlayer(PlayerID).Vibrate_OneShot(Rumble_Good, static_cast<float>(Song->eighthTime * 0.25));
  dancer.stars->Emit(Rhythm::StarsFor(closeness));
  Rhythm::ShowCombo(*complimentText, ComboText, dancer.combo);
}

void COOP_RhythmGameManager::WrongInput(int PlayerID) {
  Dancer& dancer = dancers_[PlayerID];
  dancer.animator->SetTrigger(Rhythm::PoseTrigger(Rhythm::wrongPose));
  ++dancer.wrong;
  ++dancer.input;
  dancer.combo = 0;
  // Half an eighth, twice as long as the rumble of a hit: with an eighth of 0.25 s, 0.125 s
  // against 0.0625 s. The face and the rumble last equally long.
  const float flinch = static_cast<float>(Song->eighthTime * 0.5);
  dancer.face->ActWithTimer(expressionEnum::desperate, flinch);
  PlayerManager::S->GetPlayer(PlayerID).Vibrate_OneShot(Rumble_Bad, flinch);
  // The shake of the markers stays in the lane of the player who erred, but the camera shake below
  // is seen by both.
  dancer.lane.ShakeAll();
  cam->DeathScreenshake(screenshakeDuration, screenshakeOffset);
}

void COOP_RhythmGameManager::UpdateBeat(double currentTime) {
  // The speakers keep the beat to the song's very end, past its last pose.
  if (currentTime >= LastQuarter + Song->quarterTime) {
    OnBeatEvent.Raise(static_cast<float>(Song->eighthTime));
    LastQuarter += Song->quarterTime;
  }
  // isDoneWithBeats is tested first, since ComingBeatIndex then lies past the end of the list.
  if (isDoneWithBeats || currentTime < Song->beats[ComingBeatIndex].time) return;
  // Freestyle lasts until the next beat that does not launch it comes due.
  isFreestyling = Song->beats[ComingBeatIndex].LaunchFreestyle;
  if (isFreestyling) {
    complimentText->SetText("FREESTYLE!");
    complimentText->PunchIndefinite(Vec3(comboScale), true);
  }
  if (++ComingBeatIndex >= static_cast<int>(Song->beats.size())) isDoneWithBeats = true;
}

void COOP_RhythmGameManager::CheckForSpriteAssignment(double CurrentTime) {
  // MarkerDue is also false once the index has passed the last beat, which guards the access
  // below. At most one beat is handled per frame.
  if (!Rhythm::MarkerDue(*Song, lastAssignedBeatIndex, CurrentTime)) return;
  if (!Song->beats[lastAssignedBeatIndex].LaunchFreestyle) {
    // A pool too small for the song leaves a beat without a marker rather than take one off the strip.
    for (int player = 0; player < players; ++player) {
      // Player 0 is served first and so gets the last free marker. SetupSprite marks it active
      // before the other player's turn comes.
      if (RhythmGame_UIInput* marker = GetAvailableSprite()) SetupSprite(*marker, lastAssignedBeatIndex, player);
    }
  }
  // Moves on whether or not a marker was found, so a beat is not tried again later.
  ++lastAssignedBeatIndex;
}

void COOP_RhythmGameManager::UpdateSprites(double CurrentTime) {
  for (Dancer& dancer : dancers_)
    dancer.lane.UpdateSprites(*Song, CurrentTime, UI_SpeedMultiplier, Sprite_Missed, UI_Bound);
}

void COOP_RhythmGameManager::SetupSprite(RhythmGame_UIInput& UIInput, int BeatIndex, int PlayerID) {
  if (PlayerID < 0 || PlayerID >= players) return;
  Dancer& dancer = dancers_[PlayerID];
  // Both rows draw from one pool, so the marker may last have stood in the other player's row.
  UIInput.CurrentPosition.y = dancer.row;
  dancer.lane.SetupSprite(UIInput, BeatIndex, GetSprite(Song->beats[BeatIndex].input, PlayerID), UI_Bound);
}

void COOP_RhythmGameManager::ResetAllSprites() {
  // Markers that a song left on the strip are free again, or every song would take more of the pool.
  Rhythm::FreeAllSprites(UI_InputsPool, UI_Bound);
  // Freeing the pool does not touch the lanes' lists. An entry left in one would point to a marker
  // that can be handed out again.
  for (Dancer& dancer : dancers_) dancer.lane.ActiveSprites.clear();
}

const std::vector<Ref<RhythmGame_UIInput>>& COOP_RhythmGameManager::ActiveSprites(int PlayerID) const {
  return dancers_.at(PlayerID).lane.ActiveSprites;
}

void COOP_RhythmGameManager::OnControllerTypeChanged(int PlayerID) {
  if (PlayerID < 0 || PlayerID >= players) return;
  // The order matters: the type picks the button group, the group gives the glyphs, and the glyphs
  // are then put on the markers already on the strip.
  dancers_[PlayerID].controllerType = PlayerManager::S->GetPlayer(PlayerID).CurrentControllerType();
  SetupSpritesImage(PlayerID);
  RefreshAllActiveSprites(PlayerID);
}

void COOP_RhythmGameManager::SetupSpritesImage(int PlayerID) {
  Dancer& dancer = dancers_.at(PlayerID);
  // Any type other than Keyboard uses the gamepad group, the same choice GetPlayerInputToPose
  // makes, so the glyphs shown match the buttons read.
  const InputGroup& group = dancer.controllerType == ControllerType::Keyboard ? KeyboardInputs : GamepadInputs;
  const PlayerManager::PlayerClass& player = PlayerManager::S->GetPlayer(PlayerID);
  // Poses count from 1 and this array from 0: Button_1 goes to slot 0, where GlyphOf looks for
  // pose 1.
  dancer.glyphs = {player.GetInputSprite(group.Button_1), player.GetInputSprite(group.Button_2),
                   player.GetInputSprite(group.Button_3), player.GetInputSprite(group.Button_4)};
}

void COOP_RhythmGameManager::RefreshAllActiveSprites(int PlayerID) {
  for (const Ref<RhythmGame_UIInput>& marker : dancers_.at(PlayerID).lane.ActiveSprites) {
    // Missed markers keep their missed sprite when the controller changes.
    if (!marker->missed) marker->SetSprite(GetSprite(Song->beats[marker->beatIndex].input, PlayerID));
  }
}

AssetPtr<Sprite> COOP_RhythmGameManager::GetSprite(RhythmGameSong::InputType input, int PlayerID) const {
  if (PlayerID < 0 || PlayerID >= players) return nullptr;
  return Rhythm::GlyphOf(dancers_[PlayerID].glyphs, static_cast<int>(input));
}

int COOP_RhythmGameManager::GetPlayerInputToPose(int PlayerID) const {
  const bool keyboard = dancers_.at(PlayerID).controllerType == ControllerType::Keyboard;
  return (keyboard ? KeyboardInputs : GamepadInputs).PressedPose(PlayerID);
}

std::optional<InputStruct> COOP_RhythmGameManager::GetControllerInput_KEYBOARD(const RhythmGameSong::Beat& beat) const {
  return Rhythm::KeyboardButton(KeyboardInputs, beat.input);
}

InputWorld COOP_RhythmGameManager::GetControllerInput_GAMEPAD(const RhythmGameSong::Beat& beat) const {
  return Rhythm::PadButton(GamepadInputs, beat.input);
}
