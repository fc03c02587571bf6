#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

/// A scene in time for the objects below a `TimelinePlayer`: clips placed on objects, animator states played on cue,
/// objects shown within spans, and events. Paths start at the player's object. See docs/animation.md.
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

  static void Describe(Type<Timeline>& type);
  void OnLoaded(Problems& problems) override;

  float length = 0;  ///< That of the last span, cue or event, unless given.
  std::vector<ClipSpan> clips;
  std::vector<StateCue> states;
  std::vector<ActiveSpan> active;
  std::vector<Clip::Event> events;  ///< In time order; bindings as a clip's.

 private:
  static void Read(Timeline& timeline, const Node& node, Reader& reader);
  bool lengthGiven_ = false;
};

}  // namespace engine
