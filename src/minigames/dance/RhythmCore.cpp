#include "minigames/dance/RhythmCore.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "minigames/dance/RhythmGameSong.h"
#include "minigames/dance/RhythmGameUI.h"
#include "services/util/VeskHelpers.h"

using namespace engine;

namespace Rhythm {

double TrackTime(double trackStartTime, float pitch) { return (Mixer::clock() - trackStartTime) * pitch; }

double Tolerance(const RhythmGameSong& song) { return song.eighthTime / 1.5; }

std::vector<bool> OpponentChances(int beats, float accuracy) {
  const int hits = static_cast<int>(std::floor(accuracy * static_cast<float>(beats)));
  std::vector<bool> chances(beats);
  for (int i = 0; i < beats; ++i) chances[i] = i < hits;
  VeskHelpers::Shuffle(chances);
  return chances;
}

int FinalScore(int correct, int input, int beatsCount) {
  if (input <= 0 || beatsCount <= 0) return 0;
  const float struck = Clamp01(static_cast<float>(correct) / static_cast<float>(beatsCount));
  const float aimed = Clamp01(static_cast<float>(correct) / static_cast<float>(input));
  return static_cast<int>(std::ceil(Clamp01(struck * aimed) * 100.f));
}

int MarkerLane::CheckForActiveInput(const RhythmGameSong& song, int input, double timePressed, double tolerance,
                                    double& difference, const AssetPtr<Sprite>& missedSprite) {
  for (int i = 0; i < static_cast<int>(ActiveSprites.size()); ++i) {
    RhythmGame_UIInput& marker = *ActiveSprites[i];
    if (marker.missed) continue;
    if (marker.beatIndex < LastBeatValidated) {
      marker.SetAsMissed(missedSprite);
      continue;
    }
    const RhythmGameSong::Beat& beat = song.beats[marker.beatIndex];
    if (static_cast<int>(beat.input) != input) continue;
    const double distance = beat.time - timePressed;
    if (distance < -tolerance) {
      marker.SetAsMissed(missedSprite);
      continue;
    }
    if (std::abs(distance) > tolerance) continue;
    difference = std::abs(distance);
    return i;
  }
  return -1;
}

void MarkerLane::UpdateSprites(const RhythmGameSong& song, double t, float speed, const AssetPtr<Sprite>& missedSprite,
                               float bound) {
  const double missedAfter = song.eighthTime / 1.5;
  for (int i = static_cast<int>(ActiveSprites.size()) - 1; i >= 0; --i) {
    RhythmGame_UIInput& marker = *ActiveSprites[i];
    const double distance = song.beats[marker.beatIndex].time - t;
    if (distance < -keptAfterBeat) {
      RemoveSprite(i, bound);
      continue;
    }
    marker.MoveOnX(static_cast<float>(speed * distance));
    if (!marker.missed && distance < -missedAfter) marker.SetAsMissed(missedSprite);
  }
}

void MarkerLane::SetupSprite(RhythmGame_UIInput& marker, int beatIndex, AssetPtr<Sprite> glyph, float bound) {
  marker.missed = false;
  marker.beatIndex = beatIndex;
  marker.isActive = true;
  marker.MoveOnX(bound);
  marker.SetSprite(std::move(glyph));
  ActiveSprites.push_back(&marker);
}

void MarkerLane::RemoveSprite(int activeIndex, float bound) {
  RhythmGame_UIInput& marker = *ActiveSprites[activeIndex];
  marker.isActive = false;
  marker.MoveOnX(bound);
  marker.ResetRotation();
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
  return nullptr;
}

void FreeAllSprites(const std::vector<Ref<RhythmGame_UIInput>>& pool, float bound) {
  for (const Ref<RhythmGame_UIInput>& marker : pool) {
    marker->isActive = marker->missed = false;
    marker->MoveOnX(bound);
    marker->ResetRotation();
    marker->ResetPosition();
  }
}

}  // namespace Rhythm
