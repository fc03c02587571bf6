#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/animation/AnimatedProperty.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays one of its states' clips at a time on the objects below it, after the frame's updates and sequences.
/// An event fires once each time the clip reaches it; it may play another state, or hold the clip by setting
/// `speed` to 0.
class Animator : public Component {
 public:
  struct State {
    static void Describe(Type<State>& type);

    AssetPtr<Clip> clip;  ///< Unset leaves everything as it is.
    float speed = 1;
    std::string next;  ///< Follows when the clip ends.
  };
  /// Taken when its trigger is set, or its flag has the value `is`.
  struct Transition {
    static void Describe(Type<Transition>& type);

    std::vector<std::string> from;  ///< Empty for any state.
    std::string to;
    std::string trigger;
    std::string flag;
    bool is = true;
    float blend = 0;  ///< Seconds.
  };

  static void Describe(Type<Animator>& type);

  /// Starts the state anew; it shows at the next advance. Throws if there is no such state.
  void Play(std::string_view state, float time = 0);
  /// A trigger stays set until a transition uses it.
  void SetTrigger(const std::string& name) { triggers_.insert(name); }
  void ResetTrigger(const std::string& name) { triggers_.erase(name); }
  void SetBool(const std::string& name, bool value) { flags_[name] = value; }
  bool GetBool(const std::string& name) const { return flags_.contains(name) && flags_.at(name); }
  /// Steps it by hand, enabled or not. A step back, such as a clock that starts below zero gives, goes back through the
  /// clip and raises no event; the events that it goes back over fire again when they are reached.
  void Advance(float seconds);

  /// Empty until one plays.
  const std::string& state() const { return state_; }
  float time() const { return time_; }
  /// True once a clip that doesn't loop has reached its end.
  bool finished() const;

  AssetPtr<Clip> clip;  ///< Short for one state, named "main", that plays from the start.
  std::map<std::string, State, std::less<>> states;
  std::string initial;  ///< Plays when the object is activated, unless another has been asked for.
  std::vector<Transition> transitions;
  float speed = 1;
  float startTime = 0;  ///< Of the initial state, so that copies don't move in step.
  bool unscaledTime = false;

 private:
  struct BoundTrack {
    const Clip::Track* track;
    AnimatedProperty property;
    Vec4 blendFrom{0};
  };
  struct BoundClip {
    std::vector<BoundTrack> tracks;
    std::vector<Signal<>> events;
  };

  void OnCreate() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Validate(Problems& problems) const override;

  BoundClip Bind(const Clip& toBind) const;
  const State* current() const;
  void TakeTransition();
  /// Returns early when an event holds the clip or plays another state.
  void RunClip(float seconds);
  void RunClipBack(float seconds);
  bool RaiseEventsUntil(float time);
  void Pose();

  std::string state_;
  AssetPtr<Clip> playing_;
  std::map<std::string, BoundClip, std::less<>> bound_;
  float time_ = 0;
  size_t nextEvent_ = 0;
  int playCount_ = 0;
  float blendLength_ = 0;
  float blendTime_ = 0;
  bool posedAtRest_ = false;
  std::set<std::string> triggers_;
  std::map<std::string, bool> flags_;
};

}  // namespace engine
