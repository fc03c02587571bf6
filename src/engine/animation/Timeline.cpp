/*
 * Reads a timeline asset, then checks it and fills in the lengths left out. Reading notes whether
 * a length was written; OnLoaded uses that note, and the events' order, to decide how long the
 * whole lasts. Players take the span lengths settled here as they are.
 */
#include "engine/animation/Timeline.h"

#include "engine/content/Type.h"

namespace engine {

void Timeline::ClipSpan::Describe(Type<ClipSpan>& type) {
  type.Field("target", &ClipSpan::target).Required("clip", &ClipSpan::clip).Field("start", &ClipSpan::start);
  type.Field("length", &ClipSpan::length).Field("speed", &ClipSpan::speed);
}

void Timeline::StateCue::Describe(Type<StateCue>& type) {
  type.Field("target", &StateCue::target).Field("time", &StateCue::time).Required("state", &StateCue::state);
}

void Timeline::ActiveSpan::Describe(Type<ActiveSpan>& type) {
  type.Required("target", &ActiveSpan::target).Field("from", &ActiveSpan::from).Required("to", &ActiveSpan::to);
}

void PlayableAsset::Describe(Type<PlayableAsset>& type) { type.Folder("timelines"); }
ENGINE_ASSET(PlayableAsset);

std::unique_ptr<Playable> PlayableAsset::CreatePlayable(Object&) const { return std::make_unique<Playable>(); }

void Timeline::PlayableSpan::Describe(Type<PlayableSpan>& type) {
  type.Field("target", &PlayableSpan::target).Required("clip", &PlayableSpan::clip);
  type.Field("start", &PlayableSpan::start).Required("length", &PlayableSpan::length);
}

void Timeline::Describe(Type<Timeline>& type) {
  type.Folder("timelines").ReadWith(&Timeline::Read).Field("length", &Timeline::length);
  type.Field("clips", &Timeline::clips).Field("states", &Timeline::states).Field("active", &Timeline::active);
  type.Field("playables", &Timeline::playables);
}
ENGINE_ASSET(Timeline);

void Timeline::Read(Timeline& timeline, const Node& node, Reader& reader) {
  if (!reader.ExpectMap(node)) return;
  // Events aren't among the fields that Describe registers, so they are taken out of a copy and
  // read in the form that clips use.
  Node fields = node;
  std::erase_if(fields.items, [](const Node& entry) { return entry.key == "events"; });
  reader.ReadFields(TypeOf<Timeline>(), &timeline, fields);
  // The field alone can't tell a written 0 from a length left out.
  timeline.lengthGiven_ = node.Find("length") != nullptr;
  if (const Node* events = node.Find("events"); events && reader.ExpectList(*events)) {
    for (const Node& event : events->items) timeline.events.push_back(Clip::Event::Read(event, reader));
  }
  // Events at the same moment keep the order they were written in, and OnLoaded can take the last
  // as the latest.
  std::ranges::stable_sort(timeline.events, {}, &Clip::Event::time);
}

void Timeline::OnLoaded(Problems& problems) {
  float last = 0;
  for (ClipSpan& span : clips) {
    // Written as a negation so that a speed of NaN is reported too.
    if (!(span.speed > 0) || span.start < 0)
      problems.Add("a clip's span needs a start of 0 or more and a speed above 0");
    // A clip of 3 seconds at speed 1.5 fills 2 seconds of the timeline; a looping clip gets one
    // round. This has to precede the call to end(), which adds the length.
    if (span.length <= 0 && span.clip) span.length = span.clip->length / span.speed;
    last = std::max(last, span.end());
  }
  for (const PlayableSpan& span : playables) {
    if (span.start < 0 || !(span.length > 0)) problems.Add("a playable's span needs a start of 0 or more and a length");
    last = std::max(last, span.end());
  }
  for (const StateCue& cue : states) last = std::max(last, cue.time);
  for (const ActiveSpan& span : active) {
    // Equal ends pass; such a span covers no time, except at the very end of the timeline.
    if (span.to < span.from)
      problems.Add("'{}' is active until {}, before it is shown at {}", span.target, span.to, span.from);
    last = std::max(last, span.to);
  }
  if (!events.empty()) last = std::max(last, events.back().time);
  // A written length stands even when spans or cues lie beyond it.
  if (!lengthGiven_) length = last;
  if (!(length >= 0 && std::isfinite(length))) problems.Add("a timeline can't last {} seconds", length);
}

}  // namespace engine
