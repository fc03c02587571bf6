/*
 * Plays a timeline by binding its paths to the objects below the player, then stepping a clock
 * that poses those objects and raises cues on the way. The system at the top advances the
 * registered players each frame; Play registers a player and Stop removes it. What is bound points
 * into the asset, so `bound_` and `boundTo_` must change together. Cues run game code that may
 * stop or restart the player, and `playCount_` is how a call in progress finds out.
 */
#include "engine/animation/TimelinePlayer.h"

#include <set>

#include "engine/animation/Animator.h"
#include "engine/content/Type.h"

namespace engine {
namespace {

class TimelinePlayers : public System {
 public:
  std::set<Ref<TimelinePlayer>> playing;

 private:
  void Animate() override {
    // Goes through a copy, because a cue may call Play or Stop, which change the set.
    for (const Ref<TimelinePlayer> player : std::vector(playing.begin(), playing.end())) {
      if (!player) {
        playing.erase(player);
        continue;
      }
      // A disabled player stays in the set, so it goes on from its place once enabled.
      if (!player->activeAndEnabled()) continue;
      Guarded(player.id(), [&] { player->Advance(player->unscaledTime ? Time::unscaledDelta() : Time::delta()); });
    }
  }
};
ENGINE_SYSTEM(TimelinePlayers);

}  // namespace

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
  type.Order(Order::Engine).Shorthand("timeline").Field("timeline", &TimelinePlayer::timeline);
  type.Field("wrap", &TimelinePlayer::wrap).Field("playOnStart", &TimelinePlayer::playOnStart);
  type.Field("unscaledTime", &TimelinePlayer::unscaledTime);
  // Play is overloaded, so a lambda picks the one without arguments.
  type.Action("Play", [](TimelinePlayer& player) { player.Play(); }).Action("Stop", &TimelinePlayer::Stop);
}
ENGINE_COMPONENT(TimelinePlayer);

void TimelinePlayer::Validate(Problems&) const {
  // Binds for the sake of the problems reported and drops the result. CreatePlayable therefore
  // runs during validation too.
  if (timeline) Bind(*timeline);
}

void TimelinePlayer::OnStart() {
  if (playOnStart) Play();
}

void TimelinePlayer::Play(AssetPtr<Timeline> asset, Wrap wrapMode) {
  timeline = std::move(asset);
  wrap = wrapMode;
  Play();
}

void TimelinePlayer::Play() {
  if (!timeline) Fail("{} has no timeline to play", DebugName());
  // Replaying the same asset keeps the targets and playables found the first time. `boundTo_` is
  // set last, so if Bind throws, the pair still match.
  if (boundTo_ != timeline) {
    bound_ = Bind(*timeline);
    boundTo_ = timeline;
  }
  const int play = ++playCount_;
  playing_ = true;
  posedAtEnd_ = false;
  time_ = 0;
  nextCue_ = 0;
  System::Get<TimelinePlayers>().playing.insert(this);
  Pose();
  // The count is checked as well because Pose, just before, can run game code through SetActive
  // and ProcessFrame. Advancing by 0 then ends a timeline of length 0 at once.
  if (RaiseCuesUntil(0) && playCount_ == play) Advance(0);
}

void TimelinePlayer::Stop() {
  playing_ = false;
  // Tells a RaiseCuesUntil in progress that its play is over.
  ++playCount_;
  System::Get<TimelinePlayers>().playing.erase(this);
}

// Resolves the paths into a fresh set of bindings without touching the player's state. A path that
// leads nowhere is reported and its entry left out, so the rest still plays.
TimelinePlayer::Bound TimelinePlayer::Bind(const Timeline& toBind) const {
  Bound bound;
  const auto targetOf = [&](const std::string& path, SourceLine where) {
    Object* target = object().Find(path);
    if (!target) Problems::At(where, "{} has nothing at '{}' for its timeline", object().path(), path);
    return target;
  };
  for (const Timeline::ClipSpan& span : toBind.clips) {
    if (Object* target = targetOf(span.target, toBind.assetSource()); target && span.clip)
      BindClip(span, *target, bound);
  }
  for (const Timeline::PlayableSpan& span : toBind.playables) {
    if (Object* target = targetOf(span.target, toBind.assetSource()); target && span.clip)
      bound.playables.push_back({&span, span.clip->CreatePlayable(*target)});
  }
  for (const Timeline::StateCue& cue : toBind.states) {
    Object* target = targetOf(cue.target, toBind.assetSource());
    Animator* animator = target ? target->Get<Animator>() : nullptr;
    if (target && (!animator || !animator->states.contains(cue.state)))
      Problems::At(toBind.assetSource(), "{} has no animator with a state '{}'", target->path(), cue.state);
    if (animator) bound.cues.push_back({cue.time, {}, animator, cue.state});
  }
  for (const Timeline::ActiveSpan& span : toBind.active) {
    Object* target = targetOf(span.target, toBind.assetSource());
    if (!target) continue;
    // Spans of one object are gathered into one entry, so that being within one of them shows it.
    // As separate entries, they would switch each other's object off.
    auto same = std::ranges::find(bound.active, Ref<Object>(target), &BoundActive::target);
    if (same == bound.active.end()) same = bound.active.insert(same, {target, {}});
    same->spans.push_back(&span);
  }
  for (const Clip::Event& event : toBind.events) {
    Reader(object()).ReadBindings(event.binding, bound.cues.emplace_back(Cue{event.time, {}, {}, {}}).event);
  }
  // Pose writes in this order, so where two spans drive the same property, the one that starts
  // later wins.
  std::ranges::stable_sort(bound.spans, {}, [](const BoundSpan& each) { return each.span->start; });
  // The sort is stable, so at the same moment clip events come first, then animator states, then
  // the timeline's own events.
  std::ranges::stable_sort(bound.cues, {}, &Cue::time);
  return bound;
}

void TimelinePlayer::BindClip(const Timeline::ClipSpan& span, Object& target, Bound& bound) const {
  BoundSpan& boundSpan = bound.spans.emplace_back(BoundSpan{&span, {}});
  for (const Clip::Track& track : span.clip->tracks) {
    if (auto property = AnimatedProperty::Bind(track, target)) boundSpan.tracks.emplace_back(&track, *property);
  }
  // A looping clip's events come round again for as long as its span lasts.
  const float clipLength = span.clip->length / span.speed;
  // Bounds the cue list when a tiny clip loops through a long span. Later rounds raise no events,
  // though Pose goes on repeating the tracks.
  constexpr int mostRounds = 1000;
  // A clip of 4 seconds at speed 2 lasts 2, so a span of 5 needs CeilToInt(2.5) = 3 rounds, the
  // last cut short.
  const int rounds = span.clip->loop && clipLength > 0 ? std::min(mostRounds, CeilToInt(span.length / clipLength)) : 1;
  for (int round = 0; round < rounds; ++round) {
    for (const Clip::Event& event : span.clip->events) {
      // With that clip starting at 10, an event at 1.5 falls at 10.75, 12.75 and 14.75. One at 3
      // would come round last at 15.5, past the span's end at 15, and is left out.
      const float at = span.start + round * clipLength + event.time / span.speed;
      // The clip's events are in time order, so the rest of the round lies later still.
      if (at > span.end()) break;
      Reader(target).ReadBindings(event.binding, bound.cues.emplace_back(Cue{at, {}, {}, {}}).event);
    }
  }
}

void TimelinePlayer::Advance(float seconds) {
  if (!playing_ || posedAtEnd_) return;
  const float length = boundTo_->length;
  float target = time_ + seconds;
  // Raises the cues of every round that the step passes. At length 4, a step of 6 from 3 gives a
  // target of 9, then 5, then 1: the rest of this round, one whole round, then the cues up to 1.
  for (; wrap == Wrap::loop && length > 0 && target >= length; target -= length) {
    // Once a cue has stopped or restarted the player, the rest of the step belongs to a play that
    // is gone and must not overwrite `time_`.
    if (!RaiseCuesUntil(length)) return;
    nextCue_ = 0;
  }
  if (!RaiseCuesUntil(target)) return;
  time_ = wrap == Wrap::loop && length > 0 ? Repeat(target, length) : Clamp(target, 0, length);
  Pose();
  if (time_ < length || wrap == Wrap::loop) return;
  if (wrap == Wrap::hold) {
    posedAtEnd_ = true;
  } else {
    Stop();
  }
}

bool TimelinePlayer::RaiseCuesUntil(float until) {
  const int play = playCount_;
  while (nextCue_ < bound_.cues.size() && bound_.cues[nextCue_].time <= until) {
    // The index moves on before the cue is raised, so a listener that calls Advance doesn't raise
    // the same cue again.
    Cue& cue = bound_.cues[nextCue_++];
    // The listener sees the pose of the cue's own moment.
    time_ = cue.time;
    Pose();
    if (cue.animator) cue.animator->Play(cue.state);
    cue.event.Raise();
    if (playCount_ != play) return false;
  }
  return true;
}

// Shows the moment `time_`: first which objects are active, then the clips' tracks, then the
// playables.
void TimelinePlayer::Pose() {
  const float length = boundTo_->length;
  // A span that reaches the end of the timeline still shows in its last pose.
  const auto covers = [&](const Timeline::ActiveSpan* span) {
    // `to` is normally excluded: a span from 2 to 6 is hidden at 6. In a timeline of 10, one from
    // 6 to 10 still shows at 10.
    return span->from <= time_ && (time_ < span->to || (time_ >= length && span->to >= length));
  };
  for (const BoundActive& active : bound_.active) {
    if (!active.target) continue;
    const bool shown = std::ranges::any_of(active.spans, covers);
    if (active.target->activeSelf() != shown) active.target->SetActive(shown);
  }
  for (const BoundSpan& bound : bound_.spans) {
    const Timeline::ClipSpan& span = *bound.span;
    if (time_ < span.start) continue;
    const float clipLength = span.clip->length;
    // Past its end a span keeps its last moment: started at 1 with length 2 and speed 1.5, at time
    // 5 it samples min(4, 2) * 1.5 = 3 seconds into the clip.
    float local = std::min(time_ - span.start, span.length) * span.speed;
    if (span.clip->loop && local >= clipLength) local = Repeat(local, clipLength);
    for (const auto& [track, property] : bound.tracks) property.Write(track->Evaluate(local), Vec4(0), 1);
  }
  for (const BoundPlayable& bound : bound_.playables) {
    // Both ends count, so of two spans that meet at 2, both run at exactly 2.
    if (bound.span->start <= time_ && time_ <= bound.span->end())
      bound.playable->ProcessFrame(time_ - bound.span->start);
  }
}

}  // namespace engine
