/*
 * Plays clips as the states of a small state machine. The Animators system advances each enabled
 * animator: it starts the initial state if none is set, takes at most one transition, moves the
 * clip's time while raising events, and poses the object. Play is the one way into a state and
 * counts up playCount_, by which code that has just called a listener notices that the state
 * changed under it.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Type.h"

namespace engine {
namespace {

class Animators : public System {
 public:
  std::set<Ref<Animator>> running;

 private:
  void Animate() override {
    // Goes over a copy, because an event may enable or disable animators and so change the set.
    // One disabled during the pass is still in the copy, hence the check below.
    for (const Ref<Animator> animator : std::vector(running.begin(), running.end())) {
      if (!animator->activeAndEnabled()) continue;
      Guarded(animator.id(),
              [&] { animator->Advance(animator->unscaledTime ? Time::unscaledDelta() : Time::delta()); });
    }
  }
};
ENGINE_SYSTEM(Animators);

constexpr const char* soleState = "main";

}  // namespace

void Animator::State::Describe(Type<State>& type) {
  type.Shorthand("clip").Field("clip", &State::clip).Field("speed", &State::speed).Field("next", &State::next);
}

void Animator::Transition::Describe(Type<Transition>& type) {
  type.Field("from", &Transition::from).Required("to", &Transition::to).Field("trigger", &Transition::trigger);
  type.Field("flag", &Transition::flag).Field("is", &Transition::is).Field("blend", &Transition::blend);
}

void Animator::Describe(Type<Animator>& type) {
  type.Order(Order::Engine).Shorthand("clip").Field("clip", &Animator::clip).Field("states", &Animator::states);
  type.Field("initial", &Animator::initial).Field("transitions", &Animator::transitions);
  type.Field("speed", &Animator::speed).Field("startTime", &Animator::startTime);
  type.Field("unscaledTime", &Animator::unscaledTime).Action("SetTrigger", &Animator::SetTrigger);
}
ENGINE_COMPONENT(Animator);

void Animator::Validate(Problems& problems) const {
  const auto expectState = [&](const std::string& name) {
    // The sole state is accepted before it exists, because OnCreate adds it when a clip is set.
    if (!name.empty() && !states.contains(name) && !(clip && name == soleState))
      problems.Add("there is no state '{}'", name);
  };
  expectState(initial);
  // The result is dropped: binding is done here for the problems it reports.
  if (clip) Bind(*clip);
  for (const auto& [name, state] : states) {
    expectState(state.next);
    if (state.clip) Bind(*state.clip);
  }
  for (const Transition& transition : transitions) {
    std::ranges::for_each(transition.from, expectState);
    expectState(transition.to);
    // Equal emptiness means both or neither are given, and exactly one is wanted.
    if (transition.trigger.empty() == transition.flag.empty()) problems.Add("a transition needs a trigger or a flag");
  }
}

void Animator::OnCreate() {
  if (!clip) return;
  states[soleState].clip = clip;
  if (initial.empty()) initial = soleState;
}

void Animator::OnEnabled() { System::Get<Animators>().running.insert(this); }

void Animator::OnDisabled() {
  System::Get<Animators>().running.erase(this);
  // Disabling the component alone keeps its place in the clip. When the object is inactive the
  // state is forgotten, and the next Advance begins with the initial one.
  if (object().active()) return;
  state_.clear();
  playing_ = nullptr;
  ++playCount_;
}

Animator::BoundClip Animator::Bind(const Clip& toBind) const {
  BoundClip bound;
  for (const Clip::Track& track : toBind.tracks) {
    // A track that can't be bound is left out and the others still play. The bound track points
    // into the clip, so the clip must outlive it.
    if (auto property = AnimatedProperty::Bind(track, object())) bound.tracks.push_back({&track, *property});
  }
  // One entry is added per event, in order, because RaiseEventsUntil uses the same index for both
  // lists.
  for (const Clip::Event& event : toBind.events)
    Reader(object()).ReadBindings(event.binding, bound.events.emplace_back());
  return bound;
}

const Animator::State* Animator::current() const {
  const auto found = states.find(state_);
  return found == states.end() ? nullptr : &found->second;
}

bool Animator::finished() const { return playing_ && !playing_->loop && time_ >= playing_->length; }

void Animator::Play(std::string_view state, float time) {
  if (!states.contains(state)) Fail("{} has no state '{}'", DebugName(), state);
  state_ = state;
  playing_ = current()->clip;
  ++playCount_;
  // Drops any blend, so a plain Play cuts over. TakeTransition sets its blend afterwards for this
  // reason.
  blendLength_ = blendTime_ = 0;
  posedAtRest_ = false;
  if (!playing_) return;
  // Bound once per state name and reused at each return to it.
  if (!bound_.contains(state_)) bound_[state_] = Bind(*playing_);
  time_ = playing_->loop ? Repeat(time, playing_->length) : time;
  // Finds the first event at or after the start. With events at 0.2, 0.5 and 0.9, starting at 0.5
  // skips the first and still raises the second.
  nextEvent_ = std::ranges::lower_bound(playing_->events, time_, {}, &Clip::Event::time) - playing_->events.begin();
}

void Animator::Advance(float seconds) {
  if (state_.empty() && !initial.empty()) Play(initial, startTime);
  // Comes before the clip check, so that a state without a clip can be left.
  TakeTransition();
  if (!playing_) return;
  // A blend only goes forwards, whichever way the clip goes.
  blendTime_ += std::abs(seconds * speed);
  RunClip(seconds * speed * current()->speed);
  Pose();
  // Waits for the events too, so those at the very end are raised before the next state starts.
  if (finished() && nextEvent_ == playing_->events.size() && !current()->next.empty()) Play(current()->next);
}

void Animator::TakeTransition() {
  for (const Transition& transition : transitions) {
    if (!transition.from.empty() && std::ranges::count(transition.from, state_) == 0) continue;
    // A trigger is used up only by a transition that fits the current state, and otherwise keeps
    // waiting. A flag stays set, so its target must differ from the current state or it would
    // restart every frame.
    const bool wanted = transition.flag.empty() ? triggers_.erase(transition.trigger) > 0
                                                : GetBool(transition.flag) == transition.is && state_ != transition.to;
    if (!wanted) continue;
    Play(transition.to);
    blendLength_ = transition.blend;
    if (!playing_) return;
    // Play hasn't posed anything yet, so these are still the values the blend must leave from.
    for (BoundTrack& bound : bound_[state_].tracks) bound.blendFrom = bound.property.Read();
    return;
  }
}

void Animator::RunClip(float seconds) {
  if (speed == 0) return;
  if (seconds < 0) return RunClipBack(seconds);
  const float length = playing_->length;
  float target = time_ + seconds;
  // Each finished lap raises its remaining events. At length 1, going from 0.9 by 1.3 aims at 2.2:
  // two laps end, and the last part runs to 0.2.
  for (; playing_->loop && target >= length; target -= length) {
    if (!RaiseEventsUntil(length)) return;
    nextEvent_ = 0;
  }
  // If a listener changed the state or paused, time_ already holds the right moment and must stay.
  if (RaiseEventsUntil(target)) time_ = playing_->loop ? Repeat(target, length) : Clamp(target, 0, length);
}

void Animator::RunClipBack(float seconds) {
  const float length = playing_->length;
  time_ = playing_->loop ? Repeat(time_ + seconds, length) : Clamp(time_ + seconds, 0, length);
  // Going back raises no events, but those passed over are due again once the clip runs forwards.
  nextEvent_ = std::ranges::lower_bound(playing_->events, time_, {}, &Clip::Event::time) - playing_->events.begin();
  posedAtRest_ = false;
}

bool Animator::RaiseEventsUntil(float time) {
  const int play = playCount_;
  while (nextEvent_ < playing_->events.size() && playing_->events[nextEvent_].time <= time) {
    // The listener sees the pose of the event's own moment.
    time_ = playing_->events[nextEvent_].time;
    Pose();
    // Posing can itself end the play, for instance by deactivating the object, so the count is
    // checked first. The index moves on before the call, so an event that pauses the animator
    // isn't raised again on resuming.
    if (playCount_ == play) bound_[state_].events[nextEvent_++].Raise();
    if (playCount_ != play || speed == 0) return false;
  }
  return true;
}

void Animator::Pose() {
  if (!playing_ || posedAtRest_) return;
  // Eases in and out: a quarter of the blend time gives a weight of about 0.16, half gives 0.5.
  const float weight = blendTime_ < blendLength_ ? SmoothStep(0, 1, blendTime_ / blendLength_) : 1;
  // The end pose is written once and then left alone, so other code can move the object until Play
  // or running backwards clears the flag.
  posedAtRest_ = finished() && weight == 1 && speed > 0;
  for (const BoundTrack& bound : bound_[state_].tracks) {
    bound.property.Write(bound.track->Evaluate(time_), bound.blendFrom, weight);
  }
}

}  // namespace engine
