/*
 * Turns a parsed node tree into keyframe tracks and timed events, and samples a track at a moment.
 * Reading drops tracks without keys and sorts the events before it settles the length, because the
 * length comes from the last key of the tracks and the last event. Sampling relies on that work:
 * it needs at least one key, and keys in time order.
 */
#include "engine/animation/Clip.h"

#include "engine/content/Type.h"

namespace engine {
namespace {

// Maps the progress `t` between two keys to the share of the way travelled. `back` overshoots
// before it settles: at t = 0.5 it gives 1 - 0.25 * (1.35079 - 1.70158), about 1.088, which is why
// Evaluate must not clamp its lerp.
float Eased(Clip::Ease ease, float t) {
  constexpr float overshoot = 1.70158f;
  const float rest = 1 - t;
  switch (ease) {
    case Clip::Ease::smooth:
      return SmoothStep(0, 1, t);
    case Clip::Ease::linear:
      return t;
    case Clip::Ease::in:
      return t * t;
    case Clip::Ease::out:
      return 1 - rest * rest;
    case Clip::Ease::back:
      return 1 - rest * rest * ((overshoot + 1) * rest - overshoot);
    // The 0 below holds the earlier key's value until the time reaches this key, where Evaluate
    // moves on to the next pair.
    case Clip::Ease::step:
      break;
  }
  return 0;
}

/// Returns how many numbers the value has.
int ReadKeyValue(const Node& node, Reader& reader, Clip::Key& key) {
  if (node.isList()) return static_cast<int>(reader.ReadNumbers(node, {&key.value.x, 4}, 2));
  if (node.text == "true" || node.text == "false") {
    // A truth value becomes 1 or 0 and steps, so that it isn't blended halfway. An ease written in
    // the key is read later and replaces the step.
    key = {key.time, Vec4(node.text == "true"), Clip::Ease::step};
    return 1;
  }
  // "true" and "false" must be dealt with before this, since a leading letter means a color name
  // here. The cast is needed because isalpha is undefined for negative chars.
  const bool isColor = node.text.starts_with('#') || std::isalpha(static_cast<unsigned char>(node.text[0]));
  key.value = isColor ? reader.As<Color>(node).vec() : Vec4(reader.As<float>(node));
  return isColor ? 4 : 1;
}

Clip::Track ReadTrack(const Node& node, Reader& reader) {
  // The last space parts path from property: "Arm/Hand rotation.z" gives "Arm/Hand" and
  // "rotation.z". Without a space, npos + 1 wraps to 0, so the whole key is the property and the
  // path is ".".
  const size_t space = node.key.rfind(' ');
  Clip::Track track{node.where, space == std::string::npos ? "." : node.key.substr(0, space),
                    node.key.substr(space + 1)};
  if (!node.isList() || node.items.empty()) reader.Error(node, "expected a list of keys");
  for (const Node& item : node.items) {
    if (!item.isList() || item.items.size() < 2 || item.items.size() > 3) {
      reader.Error(item, "a key is [time, value] or [time, value, ease]");
      continue;
    }
    Clip::Key key{.time = reader.As<float>(item.items[0])};
    const int width = ReadKeyValue(item.items[1], reader, key);
    if (item.items.size() == 3) reader.Read(item.items[2], key.ease);
    if (!track.keys.empty() && key.time < track.keys.back().time) reader.Error(item, "keys must be in time order");
    // Single numbers may stand among wider keys: widths 1, 3, 1 give a track of width 3, while 3
    // followed by 4 is an error.
    if (width > 1 && track.width > 1 && width != track.width) reader.Error(item, "the keys differ in size");
    track.width = std::max(track.width, width);
    track.keys.push_back(key);
  }
  return track;
}

}  // namespace

Clip::Event Clip::Event::Read(const Node& node, Reader& reader) {
  const Node* time = node.Find("time");
  if (!time) reader.Error(node, "an event needs 'time'");
  // The binding keeps the whole node but for its time; whoever plays the clip resolves the target
  // and action against its own objects.
  Event event{time ? reader.As<float>(*time) : 0, node};
  std::erase_if(event.binding.items, [](const Node& entry) { return entry.key == "time"; });
  return event;
}

void Clip::Describe(Type<Clip>& type) { type.Folder("animations").ReadWith(&Clip::Read); }
ENGINE_ASSET(Clip);

void Clip::Read(Clip& clip, const Node& node, Reader& reader) {
  if (!reader.ExpectKeys(node, {"type", "length", "loop", "tracks", "events"})) return;
  if (const Node* tracks = node.Find("tracks"); tracks && reader.ExpectMap(*tracks)) {
    for (const Node& track : tracks->items) clip.tracks.push_back(ReadTrack(track, reader));
  }
  if (const Node* events = node.Find("events"); events && reader.ExpectList(*events)) {
    for (const Node& event : events->items) clip.events.push_back(Event::Read(event, reader));
  }
  // Must come before the length is worked out, which takes the last key of each track.
  std::erase_if(clip.tracks, [](const Track& track) { return track.keys.empty(); });
  std::ranges::stable_sort(clip.events, {}, &Event::time);

  for (const Track& track : clip.tracks) clip.length = std::max(clip.length, track.keys.back().time);
  // A given length may cut keys short but not events: keys up to 2, a length of 1 and an event at
  // 1.5 give 1.5.
  if (const Node* length = node.Find("length")) reader.Read(*length, clip.length);
  if (!clip.events.empty()) clip.length = std::max(clip.length, clip.events.back().time);
  if (const Node* loop = node.Find("loop")) reader.Read(*loop, clip.loop);
  // Negated so that a length of NaN fails as well. Turning the loop off spares players from
  // wrapping time by almost nothing.
  if (clip.loop && !(clip.length >= 0.01f && std::isfinite(clip.length))) {
    reader.Error(node, "a clip that loops needs a length");
    clip.loop = false;
  }
}

Vec4 Clip::Track::Evaluate(float time) const {
  // Finds the first key later than `time`, so next[-1].time <= time < next->time and the two can't
  // coincide. Of several keys at one moment, the last gives the value. Outside the keys the
  // nearest one holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;
  return LerpUnclamped(next[-1].value, next->value, Eased(next->ease, InverseLerp(next[-1].time, next->time, time)));
}

}  // namespace engine
