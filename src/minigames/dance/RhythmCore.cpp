/*
 * Holds the rules that the dance games share: the song clock, timing tolerance, scoring, the
 * handling of markers and the common stage state. Song time comes from the audio clock through
 * trackStartTime, which Stage::Schedule sets and PauseHold moves on after a pause. A marker is
 * taken from the pool, set up in a MarkerLane, moved by its beat's distance in time, and given
 * back once struck or long past. While it is on the strip it is flagged active and listed in a
 * lane, and the two have to change together.
 */
#include "minigames/dance/RhythmCore.h"

#include <cmath>

#include <fmt/format.h>

#include "characters/camera/BoboCamera.h"
#include "characters/camera/CamBounds.h"
#include "characters/face/NewFace.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/canvas/Box.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/content/Type.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/dance/RhythmGameSong.h"
#include "minigames/dance/RhythmGameUI.h"
#include "services/input/RumbleAsset.h"
#include "services/util/VeskHelpers.h"

using namespace engine;

namespace Rhythm {

// Negative until the scheduled start. At a pitch of 1.5, two seconds of clock time are three
// seconds of song.
double TrackTime(double trackStartTime, float pitch) { return (Mixer::clock() - trackStartTime) * pitch; }

// Applies on both sides of the beat: an eighth of 0.25 s allows about 0.167 s early or late.
double Tolerance(const RhythmGameSong& song) { return song.eighthTime / 1.5; }

std::vector<bool> OpponentChances(int beats, float accuracy) {
  // The number of hits is fixed and the shuffle merely spreads them: an accuracy of 0.75 over 10
  // beats gives 7.5, so 7 hits.
  const int hits = static_cast<int>(std::floor(accuracy * static_cast<float>(beats)));
  std::vector<bool> chances(beats);
  for (int i = 0; i < beats; ++i) chances[i] = i < hits;
  VeskHelpers::Shuffle(chances);
  return chances;
}

float ScoreShare(int correct, int input, int beatsCount) {
  // Also keeps the divisions below from dividing by zero.
  if (input <= 0 || beatsCount <= 0) return 0;
  const float struck = Clamp01(static_cast<float>(correct) / static_cast<float>(beatsCount));
  // Lowers the score for presses at random: 40 hits from 50 presses over 80 beats give 0.5 times
  // 0.8, a share of 0.4.
  const float aimed = Clamp01(static_cast<float>(correct) / static_cast<float>(input));
  return Clamp01(struck * aimed);
}

int FinalScore(int correct, int input, int beatsCount) {
  // Rounds up, so a single hit is worth at least 1.
  return static_cast<int>(std::ceil(ScoreShare(correct, input, beatsCount) * 100.f));
}

const char* PoseTrigger(int input) {
  static constexpr std::array triggers{"Pose1", "Pose2", "Pose3", "Pose4", "WrongPose"};
  // wrongPose is the highest input accepted, so it must not exceed the number of triggers. Input
  // 0, no press, gives null.
  return input >= 1 && input <= wrongPose ? triggers[input - 1] : nullptr;
}

// A smaller value earns more stars, since closeness here is 0 on the beat and 1 at the edge of the
// tolerance. A press 0.1 s off with a tolerance of 0.167 s gives 0.6, so four stars.
int StarsFor(float closeness) { return closeness <= 0.3f ? 5 : closeness <= 0.8f ? 4 : 3; }

float Closeness(double difference, double tolerance) {
  return tolerance > 0 ? Clamp01(static_cast<float>(difference) / static_cast<float>(tolerance)) : 0;
}

void ShowCombo(RhythmGame_UIText& compliment, std::string& text, int combo) {
  constexpr float comboScale = 1.5f, comboDisplay = 1;
  // A combo is shown from the second hit in a row.
  if (combo <= 1) return;
  text.clear();
  fmt::format_to(std::back_inserter(text), "x{}", combo);
  compliment.SetText(text);
  compliment.Punch(Vec3(comboScale), comboDisplay, false);
}

bool MarkerDue(const RhythmGameSong& song, int beatIndex, double t) {
  // The size test comes first, so callers may pass an index past the last beat. If the lead comes
  // to 2 s, a beat at 10 s is due from 8 s on.
  return beatIndex < static_cast<int>(song.beats.size()) &&
         song.beats[beatIndex].time <= t + leadMeasures * song.measureTime;
}

AssetPtr<Sprite> GlyphOf(const Glyphs& glyphs, int input) {
  return input >= 1 && input <= static_cast<int>(glyphs.size()) ? glyphs[input - 1] : nullptr;
}

void PauseHold::OnGamePaused(bool isPaused, bool isPlaying, AudioSource& song, double& trackStartTime) {
  // held_ makes a repeated pause harmless and lets the resume branch act just on a song that was
  // paused here.
  if (isPaused && isPlaying && !held_) {
    song.Pause();
    pausedAtClock_ = Mixer::clock();
    held_ = true;
  } else if (!isPaused && held_) {
    song.Resume();
    // If the song started at clock 100 and is paused from 110 to 115, the start becomes 105 and
    // the track time is 10 on both sides of the pause.
    trackStartTime += Mixer::clock() - pausedAtClock_;
    held_ = false;
  }
}

int MarkerLane::CheckForActiveInput(const RhythmGameSong& song, int input, double timePressed, double tolerance,
                                    double& difference, const AssetPtr<Sprite>& missedSprite) {
  // Markers are added in beat order, so the first match is the earliest beat in reach. difference
  // is written on a hit and left alone otherwise.
  for (int i = 0; i < static_cast<int>(ActiveSprites.size()); ++i) {
    RhythmGame_UIInput& marker = *ActiveSprites[i];
    if (marker.missed) continue;
    // A later beat has already been struck, so this one can no longer be.
    if (marker.beatIndex < LastBeatValidated) {
      marker.SetAsMissed(missedSprite);
      continue;
    }
    const RhythmGameSong::Beat& beat = song.beats[marker.beatIndex];
    // A marker of another pose is passed over without being marked, and may still be struck by its
    // own button.
    if (static_cast<int>(beat.input) != input) continue;
    const double distance = beat.time - timePressed;
    if (distance < -tolerance) {
      marker.SetAsMissed(missedSprite);
      continue;
    }
    // Too early: the marker stays as it is for a later press.
    if (std::abs(distance) > tolerance) continue;
    difference = std::abs(distance);
    return i;
  }
  return -1;
}

void MarkerLane::UpdateSprites(const RhythmGameSong& song, double t, float speed, const AssetPtr<Sprite>& missedSprite,
                               float bound) {
  const double missedAfter = song.eighthTime / 1.5;
  // Runs backwards because RemoveSprite erases entry i; going forwards would skip the one that
  // slides into its place.
  for (int i = static_cast<int>(ActiveSprites.size()) - 1; i >= 0; --i) {
    RhythmGame_UIInput& marker = *ActiveSprites[i];
    const double distance = song.beats[marker.beatIndex].time - t;
    if (distance < -keptAfterBeat) {
      RemoveSprite(i, bound);
      continue;
    }
    // The offset is 0 on the beat itself: at speed 200, a beat 1.5 s ahead stands at 300, and
    // after its time the value turns negative.
    marker.MoveOnX(static_cast<float>(speed * distance));
    if (!marker.missed && distance < -missedAfter) marker.SetAsMissed(missedSprite);
  }
}

void MarkerLane::SetupSprite(RhythmGame_UIInput& marker, int beatIndex, AssetPtr<Sprite> glyph, float bound) {
  // Pool markers are reused, so the state of the last beat has to be overwritten.
  marker.missed = false;
  marker.beatIndex = beatIndex;
  marker.isActive = true;
  // Waits at the bound until UpdateSprites first places it by time.
  marker.MoveOnX(bound);
  marker.SetSprite(std::move(glyph));
  ActiveSprites.push_back(&marker);
}

void MarkerLane::RemoveSprite(int activeIndex, float bound) {
  RhythmGame_UIInput& marker = *ActiveSprites[activeIndex];
  marker.isActive = false;
  marker.MoveOnX(bound);
  marker.ResetRotation();
  // Later entries move down by one, so indices taken before this call no longer hold for them.
  ActiveSprites.erase(ActiveSprites.begin() + activeIndex);
}

void MarkerLane::Clear(float bound) {
  while (!ActiveSprites.empty()) RemoveSprite(static_cast<int>(ActiveSprites.size()) - 1, bound);
}

void MarkerLane::ShakeAll() {
  for (const Ref<RhythmGame_UIInput>& marker : ActiveSprites) marker->PunchPosition();
}

RhythmGame_UIInput* GetAvailableSprite(const std::vector<Ref<RhythmGame_UIInput>>& pool) {
  for (const Ref<RhythmGame_UIInput>& marker : pool) {
    if (!marker->isActive) return &*marker;
  }
  // Every marker is in use; callers have to be ready for null.
  return nullptr;
}

// Leaves the lanes' lists alone, so the caller has to clear those as well.
void FreeAllSprites(const std::vector<Ref<RhythmGame_UIInput>>& pool, float bound) {
  for (const Ref<RhythmGame_UIInput>& marker : pool) {
    marker->isActive = marker->missed = false;
    marker->MoveOnX(bound);
    marker->ResetRotation();
    marker->ResetPosition();
  }
}

void Stage::Describe(Type<Stage>& type) {
  type.Required("Song", &Stage::Song)
      .Required("audioSource", &Stage::audioSource)
      .Field("Rumble_Good", &Stage::Rumble_Good)
      .Field("Rumble_Bad", &Stage::Rumble_Bad)
      .Required("BoboAnimator", &Stage::BoboAnimator)
      .Required("BoboFace", &Stage::BoboFace)
      .Required("cam", &Stage::cam)
      .Required("camBounds", &Stage::camBounds)
      .Required("starParticles", &Stage::starParticles)
      .Required("Sprite_Missed", &Stage::Sprite_Missed)
      .Required("UI_StripRect", &Stage::UI_StripRect)
      .Field("UI_SpeedMultiplier", &Stage::UI_SpeedMultiplier)
      .Required("complimentText", &Stage::complimentText)
      .Field("scoreText", &Stage::scoreText)
      .Required("UI_InputsPool", &Stage::UI_InputsPool)
      .Field("Speakers", &Stage::Speakers);
}

void Stage::Rewind() {
  isDoneWithBeats = isFreestyling = false;
  lastAssignedBeatIndex = ComingBeatIndex = 0;
  LastQuarter = -1;
  // PlayFrame takes its first animation step from this value.
  lastTime = -Song->quarterTime;
  if (scoreText) scoreText->text.clear();
  audioSource->clip = Song->clip;
}

void Stage::Schedule(double delay) {
  trackStartTime = Mixer::clock() + delay;
  audioSource->PlayScheduled(trackStartTime);
  // True at once, although the sound starts after the delay; until then the track time is below
  // zero, which gives the first markers time to travel.
  isPlaying = true;
}

double Stage::GetTrackTime() const { return TrackTime(trackStartTime, audioSource->pitch); }

// Half the strip's width and 100 more: a strip 800 wide gives 500.
void Stage::CalculateUI() { UI_Bound = UI_StripRect->size().x * 0.5f + 100; }

void Stage::SubscribeSpeakers() {
  for (const Ref<Forest_BigSpeaker>& speaker : Speakers) OnBeatEvent.Add(&*speaker, &Forest_BigSpeaker::Punch);
}

}  // namespace Rhythm
