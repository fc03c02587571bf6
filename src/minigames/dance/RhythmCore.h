#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Sprite;
}
class RhythmGameSong;
class RhythmGame_UIInput;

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
/// From 0 to 100: the share of the song's poses that were struck, times the share of presses that struck one.
int FinalScore(int correct, int input, int beatsCount);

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

}  // namespace Rhythm
