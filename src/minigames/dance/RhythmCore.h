#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "minigames/dance/RhythmGameSong.h"
#include "services/input/InputStruct.h"

// What a dance game's stage is made of.
namespace engine {
class Animator;
class AudioSource;
class Box;
class ParticleSystem;
class Sprite;
class Text;
}  // namespace engine
class BoboCamera;
class CamBounds;
class Forest_BigSpeaker;
class NewFace;
class RhythmGame_UIInput;
class RhythmGame_UIText;
class RumbleAsset;

/// What every dance game shares, whoever dances: the song's clock, the judging of a press and the markers that scroll
/// along the strip towards the line where they are judged.
namespace Rhythm {

/// What is judged lags what is heard by this much, the time it takes a press to be seen and the sound to be heard.
inline constexpr double judgingDelay = static_cast<double>(0.1f);
/// Markers appear this many measures before their beat.
inline constexpr double leadMeasures = 2;
/// A marker leaves the strip this long after its beat.
inline constexpr double keptAfterBeat = 2;

/// Seconds of the track that started at that time of the audio clock, at that pitch.
double TrackTime(double trackStartTime, float pitch);
/// How far from its beat a press may come and still strike it.
double Tolerance(const RhythmGameSong& song);
/// One entry for each of `beats`: true for as many as `accuracy` gives, in an order shuffled by the run's generator.
std::vector<bool> OpponentChances(int beats, float accuracy);
/// From 0 to 1: the share of the song's poses that were struck, times the share of presses that struck one.
float ScoreShare(int correct, int input, int beatsCount);
/// The share in hundredths, rounded up.
int FinalScore(int correct, int input, int beatsCount);

/// The pose that a dancer strikes on a press that hit nothing.
inline constexpr int wrongPose = 5;

/// The animator's trigger of poses 1 to 4, or of the wrong one; null for anything else.
const char* PoseTrigger(int input);
/// How many stars a hit throws: the closer to its beat (0 is on it, 1 at the edge of the tolerance), the more.
int StarsFor(float closeness);
/// From 0 for a press right on its beat to 1 for one at the edge of the tolerance.
float Closeness(double difference, double tolerance);
/// Writes the combo into `text` (kept, so that no hit allocates) and punches it up; a single hit shows nothing.
void ShowCombo(RhythmGame_UIText& compliment, std::string& text, int combo);
/// Whether the marker of the next beat to be given one is due on the strip at time `t`.
bool MarkerDue(const RhythmGameSong& song, int beatIndex, double t);

/// A glyph for each of the four poses.
using Glyphs = std::array<engine::AssetPtr<engine::Sprite>, 4>;
/// The glyph of that pose, or null for a beat without one.
engine::AssetPtr<engine::Sprite> GlyphOf(const Glyphs& glyphs, int input);

/// The button of a group (anything with `Button_1` to `Button_4`) for that pose, or null for a beat without one.
template <class Group>
const InputStruct* PoseButton(const Group& group, int input) {
  const std::array buttons{&group.Button_1, &group.Button_2, &group.Button_3, &group.Button_4};
  return input >= 1 && input <= static_cast<int>(buttons.size()) ? buttons[input - 1] : nullptr;
}

/// The lowest pose whose button went down this frame on that player's controller, or 0.
template <class Group>
int PressedPose(const Group& group, int player) {
  for (int pose = 1; pose <= 4; ++pose) {
    if (PoseButton(group, pose)->GetButtonDown(player)) return pose;
  }
  return 0;
}

/// The button of the beat's pose on a keyboard, or none for a beat without one.
template <class Group>
std::optional<InputStruct> KeyboardButton(const Group& keys, RhythmGameSong::InputType input) {
  const InputStruct* button = PoseButton(keys, static_cast<int>(input));
  return button ? std::optional(*button) : std::nullopt;
}

/// The action of the beat's pose on a pad, and Action for a beat without one.
template <class Group>
InputWorld PadButton(const Group& pad, RhythmGameSong::InputType input) {
  const InputStruct* button = PoseButton(pad, static_cast<int>(input));
  return button ? button->Input : InputWorld::Action;
}

/// Holds a song while the game is paused, and moves its start on by the time the pause took, so that the song and its
/// judging go on from where they stopped.
class PauseHold {
 public:
  void OnGamePaused(bool isPaused, bool isPlaying, engine::AudioSource& song, double& trackStartTime);

 private:
  double pausedAtClock_ = 0;
  bool held_ = false;
};

/// The markers of one dancer that are on the strip, oldest first, and the last beat that dancer struck.
class MarkerLane {
 public:
  /// The oldest marker of that pose within `tolerance` of the press, or -1; its distance goes into `difference`.
  /// Markers that the press shows to be past are marked missed on the way.
  int CheckForActiveInput(const RhythmGameSong& song, int input, double timePressed, double tolerance,
                          double& difference, const engine::AssetPtr<engine::Sprite>& missedSprite);
  /// Moves every marker to its place at time `t`, marks those that went past unplayed and lets old ones go.
  void UpdateSprites(const RhythmGameSong& song, double t, float speed,
                     const engine::AssetPtr<engine::Sprite>& missedSprite, float bound);
  void SetupSprite(RhythmGame_UIInput& marker, int beatIndex, engine::AssetPtr<engine::Sprite> glyph, float bound);
  void RemoveSprite(int activeIndex, float bound);
  /// Every marker still on the strip goes back to the pool.
  void Clear(float bound);
  void ShakeAll();

  std::vector<engine::Ref<RhythmGame_UIInput>> ActiveSprites;
  int LastBeatValidated = -1;
};

/// The first marker of the pool that no lane holds, or null when every one is on the strip.
RhythmGame_UIInput* GetAvailableSprite(const std::vector<engine::Ref<RhythmGame_UIInput>>& pool);
/// Every marker of the pool is free again, and parked at `bound`.
void FreeAllSprites(const std::vector<engine::Ref<RhythmGame_UIInput>>& pool, float bound);

/// What every dance game's stage holds, set in the scene, and how far its song has come: its clock, the next beat to
/// reach and the next to be given a marker.
struct Stage {
  static void Describe(engine::Type<Stage>& type);

  /// Back to before the song's first beat; the first frame measures from a quarter before zero.
  void Rewind();
  /// The song starts `delay` seconds later on the audio clock, so that the first markers have time to come in.
  void Schedule(double delay);
  /// Seconds into the song, at its pitch.
  double GetTrackTime() const;
  /// Markers wait out of sight this far right of the strip's middle.
  void CalculateUI();
  RhythmGame_UIInput* GetAvailableSprite() const { return Rhythm::GetAvailableSprite(UI_InputsPool); }
  /// The speakers swell on every quarter of the song.
  void SubscribeSpeakers();

  engine::AssetPtr<RhythmGameSong> Song;
  engine::Ref<engine::AudioSource> audioSource;
  engine::AssetPtr<RumbleAsset> Rumble_Good, Rumble_Bad;
  engine::Ref<engine::Animator> BoboAnimator;
  engine::Ref<NewFace> BoboFace;
  engine::Ref<BoboCamera> cam;
  engine::Ref<CamBounds> camBounds;
  engine::Ref<engine::ParticleSystem> starParticles;
  engine::AssetPtr<engine::Sprite> Sprite_Missed;
  engine::Ref<engine::Box> UI_StripRect;
  float UI_SpeedMultiplier = 100;
  float UI_Bound = 0;
  engine::Ref<RhythmGame_UIText> complimentText;
  engine::Ref<engine::Text> scoreText;
  std::vector<engine::Ref<RhythmGame_UIInput>> UI_InputsPool;
  engine::Signal<float> OnBeatEvent;
  std::vector<engine::Ref<Forest_BigSpeaker>> Speakers;
  std::string ComboText;  ///< The combo's text, written again in place at each hit.

  bool isPlaying = false;
  double trackStartTime = 0;
  double lastTime = 0;
  int ComingBeatIndex = 0;
  bool isDoneWithBeats = false;
  bool isFreestyling = false;
  double LastQuarter = -1;
  int lastAssignedBeatIndex = 0;
};

}  // namespace Rhythm
