#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

class Object;

/// What a kind of clip that the game defines does on its target while the timeline is within its span. This one does
/// nothing.
class Playable {
 public:
  virtual ~Playable() = default;
  /// Each time the timeline is posed within the span, with the seconds since the span's start.
  virtual void ProcessFrame(float /*time*/) {}
};

/// A kind of clip that the game defines, as an asset of a type derived from this one: each `TimelinePlayer` that
/// binds a span of it asks it for a `Playable` on the span's target. This one makes the playable that does nothing.
class PlayableAsset : public Asset {
 public:
  static void Describe(Type<PlayableAsset>& type);
  virtual std::unique_ptr<Playable> CreatePlayable(Object& target) const;
};

/// A scene in time for the objects below a `TimelinePlayer`: clips placed on objects, animator states played on cue,
/// objects shown within spans, clips of the game's own kinds, and events. Paths start at the player's object. See
/// docs/animation.md.
class Timeline : public Asset {
 public:
  /// Poses the clip's tracks on `target` from `start` for `length` seconds, repeating a clip that loops; after its
  /// span it holds its last pose. Its events fire as the timeline passes them, their paths starting at `target`.
  struct ClipSpan {
    static void Describe(Type<ClipSpan>& type);
    float end() const { return start + length; }

    std::string target = ".";
    AssetPtr<Clip> clip;
    float start = 0;
    float length = 0;  ///< The clip's own, divided by `speed`, unless given.
    float speed = 1;
  };
  /// Plays a state of the `Animator` on `target` when the timeline reaches `time`.
  struct StateCue {
    static void Describe(Type<StateCue>& type);

    std::string target = ".";
    float time = 0;
    std::string state;
  };
  /// `target` is active from `from` until `to`. An object with spans is inactive outside all of them.
  struct ActiveSpan {
    static void Describe(Type<ActiveSpan>& type);

    std::string target;
    float from = 0;
    float to = 0;
  };

  /// A `PlayableAsset`'s playable runs on `target` from `start` for `length` seconds.
  struct PlayableSpan {
    static void Describe(Type<PlayableSpan>& type);
    float end() const { return start + length; }

    std::string target = ".";
    AssetPtr<PlayableAsset> clip;
    float start = 0;
    float length = 0;
  };

  static void Describe(Type<Timeline>& type);
  void OnLoaded(Problems& problems) override;

  float length = 0;  ///< That of the last span, cue or event, unless given.
  std::vector<ClipSpan> clips;
  std::vector<StateCue> states;
  std::vector<ActiveSpan> active;
  std::vector<PlayableSpan> playables;
  std::vector<Clip::Event> events;  ///< In time order; bindings as a clip's.

 private:
  static void Read(Timeline& timeline, const Node& node, Reader& reader);
  bool lengthGiven_ = false;
};

}  // namespace engine
