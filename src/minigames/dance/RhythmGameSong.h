#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Timeline.h"
#include "engine/audio/AudioClip.h"

/// A song to dance to: its clip, and the beats on which poses are struck. Both come from one score,
/// `audio/scores/NAME.abc`: the build plays its voices into the clip `music/NAME`, and the game reads the voice after
/// its line `% chart`, where C, D, E and F are poses 1 to 4 and G starts a freestyle. It is named songs/NAME.
class RhythmGameSong : public engine::Asset {
 public:
  enum class InputType { NONE, POSE_1, POSE_2, POSE_3, POSE_4 };

  struct Beat {
    Beat(int measure, int quarter, int eighth, InputType input)
        : input(input), measure(measure), quarter(quarter), eighth(eighth) {}

    double time = 0;  ///< Seconds from the clip's first sample.
    InputType input = InputType::NONE;
    int measure = 0, quarter = 0, eighth = 0;  ///< Where it falls, counted from 0.
    bool LaunchFreestyle = false;              ///< Starts a free dance, with no pose to strike.
  };

  static void Describe(engine::Type<RhythmGameSong>& type);
  void OnLoaded(engine::Problems& problems) override;
  /// Takes the tempo, the metre and the chart from the text of a score, reporting what it can't read at its line.
  void ReadScore(std::string_view text, std::string_view path);

  std::string score;  ///< The name of the score, under audio/scores/.
  engine::AssetPtr<engine::AudioClip> clip;
  int BPM = 120;
  float length = 0;  ///< Seconds: where the chart ends.
  int MeasuresCount = 1;
  int BeatsCount = 0;  ///< Of poses alone, so that striking every one is a full score.
  double quarterTime = 0.5, measureTime = 2, eighthTime = 0.25;
  std::vector<Beat> beats;  ///< In order of time.
};

/// A song's place on a timeline, `{type: RhythmSongClip}` in its `playables`, for laying a scene out beside the
/// music. It does nothing as it plays: the dance keeps its own time.
class RhythmSongClip : public engine::PlayableAsset {
 public:
  static void Describe(engine::Type<RhythmSongClip>& type);
};
