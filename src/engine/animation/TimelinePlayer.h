#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator;

/// Plays a `Timeline` on the objects below it, after the frame's updates and sequences, in scaled time unless told
/// otherwise. `Play` poses the start at once and raises what lies at time 0.
///
/// At the end, `wrap` decides: `none` poses the end and stops, so `playing` turns false by itself; `hold` poses the
/// end once and stays playing, leaving the objects to the game, until `Stop`; `loop` starts over, raising the events
/// again. `Stop` leaves every pose as it is. A disabled or inactive player keeps its place and goes on when enabled.
class TimelinePlayer : public Component {
 public:
  enum class Wrap { none, hold, loop };

  static void Describe(Type<TimelinePlayer>& type);

  /// Plays `timeline` from the start; throws if there is none.
  void Play();
  /// Swaps the asset and the way it ends, then plays it from the start.
  void Play(AssetPtr<Timeline> asset, Wrap wrapMode);
  void Stop();

  bool playing() const { return playing_; }
  /// Of the timeline set, 0 without one.
  float duration() const { return timeline ? timeline->length : 0; }
  /// Seconds into the timeline.
  float time() const { return time_; }
  /// Steps it by hand, enabled or not; does nothing unless it is playing.
  void Advance(float seconds);

  AssetPtr<Timeline> timeline;
  Wrap wrap = Wrap::none;
  bool playOnStart = false;
  bool unscaledTime = false;

 private:
  struct BoundSpan {
    const Timeline::ClipSpan* span;
    std::vector<std::pair<const Clip::Track*, AnimatedProperty>> tracks;
  };
  struct BoundPlayable {
    const Timeline::PlayableSpan* span;
    std::unique_ptr<Playable> playable;
  };
  struct BoundActive {
    Ref<Object> target;
    std::vector<const Timeline::ActiveSpan*> spans;
  };
  /// Something that happens at one moment: an event of the timeline or of a clip, or an animator's state.
  struct Cue {
    float time;
    Signal<> event;
    Ref<Animator> animator;
    std::string state;
  };
  struct Bound {
    std::vector<BoundSpan> spans;
    std::vector<BoundPlayable> playables;
    std::vector<BoundActive> active;
    std::vector<Cue> cues;  ///< In time order.
  };

  void OnStart() override;
  void Validate(Problems& problems) const override;

  Bound Bind(const Timeline& toBind) const;
  void BindClip(const Timeline::ClipSpan& span, Object& target, Bound& bound) const;
  /// Returns false when a cue stopped or restarted the player.
  bool RaiseCuesUntil(float until);
  void Pose();

  Bound bound_;
  AssetPtr<Timeline> boundTo_;
  float time_ = 0;
  size_t nextCue_ = 0;
  int playCount_ = 0;
  bool playing_ = false;
  bool posedAtEnd_ = false;
};

}  // namespace engine
