/*
 * Connects a clip's track to the numbers it moves. Bind resolves the track's path and property
 * name once and stores a getter and a setter, both working on a Vec4 whatever the real type is.
 * Read and Write then use them without any lookup, after checking that the target still lives.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/content/Problems.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// Takes a trailing ".x" or ".a" off the name and returns its channel.
std::optional<int> TakeChannel(std::string_view& name) {
  // Needs at least one character before the dot. The letters are laid out so that the index modulo
  // 4 is the channel: "position.y" gives 1, and ".a" gives 7 % 4 = 3, the same as ".w".
  const size_t channel = name.size() > 2 && name[name.size() - 2] == '.'
                             ? std::string_view("xyzwrgba").find(name.back())
                             : std::string_view::npos;
  if (channel == std::string_view::npos) return std::nullopt;
  name.remove_suffix(2);
  return channel % 4;
}

}  // namespace

std::optional<AnimatedProperty> AnimatedProperty::Bind(const Clip::Track& track, const Object& root) {
  std::string_view name = track.property;
  std::optional<int> channel = TakeChannel(name);
  // With the channel gone, a remaining dot parts component type from field, and a name without one
  // belongs to the object's pose. "Light.color.a" becomes type Light, field color, channel 3.
  const size_t dot = name.find('.');
  Object* object = root.Find(track.path);
  AnimatedProperty property;
  const bool found = object && (dot == std::string_view::npos
                                    ? property.BindPose(*object, name)
                                    : property.BindField(*object, name.substr(0, dot), name.substr(dot + 1)));
  if (!found) {
    Problems::At(track.where, "there is no '{} {}' to animate below {}", track.path, track.property, root.path());
    return std::nullopt;
  }
  // A lone number for a rotation means a turn about z.
  if (property.isRotation_ && track.width == 1 && !channel) channel = 2;
  property.first_ = channel.value_or(0);
  // A lone number without a named channel drives all of them, so a one-number scale track covers
  // three.
  property.count_ = channel || track.width > 1 ? track.width : property.channels_;
  // Refuses keys that reach past the property, such as three numbers for "active", and a named
  // channel with more than one number.
  if (property.first_ + property.count_ > property.channels_ || (channel && track.width > 1)) {
    Problems::At(track.where, "the keys don't fit '{}'", track.property);
    return std::nullopt;
  }
  return property;
}

bool AnimatedProperty::BindPose(Object& object, std::string_view name) {
  Transform* transform = &object.transform();
  target_ = object.entityId();
  channels_ = name == "active" ? 1 : 3;
  isRotation_ = name == "rotation";
  if (name == "position") {
    get_ = [transform] { return Vec4(transform->localPosition(), 0); };
    set_ = [transform](Vec4 value) { transform->SetLocalPosition(Vec3(value)); };
  } else if (name == "scale") {
    get_ = [transform] { return Vec4(transform->localScale(), 0); };
    set_ = [transform](Vec4 value) { transform->SetLocalScale(Vec3(value)); };
  } else if (name == "rotation") {
    get_ = [transform] { return Vec4(transform->localEuler(), 0); };
    set_ = [transform](Vec4 value) { transform->SetLocalEuler(Vec3(value)); };
  } else if (name == "active") {
    get_ = [&object] { return Vec4(object.activeSelf()); };
    set_ = [&object](Vec4 value) { object.SetActive(value.x > 0.5f); };
  }
  // An unknown name has set no setter, which tells Bind that nothing was found.
  return static_cast<bool>(set_);
}

bool AnimatedProperty::BindField(Object& object, std::string_view typeName, std::string_view fieldName) {
  const auto found =
      std::ranges::find_if(object.components(), [&](Component* c) { return c->typeInfo().IsA(typeName); });
  if (found == object.components().end()) return false;
  Component* component = *found;
  // Follows the component and not its object, since the component can be destroyed alone.
  target_ = component->entityId();
  if (fieldName == "enabled") {
    channels_ = 1;
    get_ = [component] { return Vec4(component->enabled()); };
    set_ = [component](Vec4 value) { component->SetEnabled(value.x > 0.5f); };
    return true;
  }
  const FieldInfo* field = component->typeInfo().FindField(fieldName);
  if (!field) return false;
  const ValueOps* ops = field->ops;
  // Casting to void* gives the address of the complete object, whichever base the Component
  // pointer refers to.
  void* address = field->In(dynamic_cast<void*>(component));
  channels_ = ops->channels;
  get_ = [ops, address] {
    Vec4 value(0);
    for (int i = 0; i < ops->channels; ++i) value[i] = ops->getChannel(address, i);
    return value;
  };
  set_ = [ops, address, component](Vec4 value) {
    for (int i = 0; i < ops->channels; ++i) ops->setChannel(address, i, value[i]);
    component->OnFieldsChanged();
  };
  // A field whose type offers no channels can't be animated.
  return channels_ > 0;
}

// The getters hold plain pointers, so they may run only while the target lives.
Vec4 AnimatedProperty::Read() const { return target_.FindAlive() ? get_() : Vec4(0); }

void AnimatedProperty::Write(Vec4 keyed, Vec4 from, float weight) const {
  if (!target_.FindAlive()) return;
  // Starts from the present value so that channels outside the track survive: a "position.y" track
  // leaves x and z alone.
  const Vec4 current = get_();
  Vec4 next = current;
  for (int i = 0; i < count_; ++i) {
    const int channel = first_ + i;
    // `from` is indexed by the property's channel, `keyed` by the track's own number. For
    // "position.y" that is from[1] and keyed[0].
    const float blended =
        isRotation_ ? LerpAngle(from[channel], keyed[i], weight) : Lerp(from[channel], keyed[i], weight);
    // At full weight the key is taken as it is, and `from` plays no part.
    next[channel] = weight < 1 ? blended : keyed[i];
  }
  // An unchanged value isn't set, which spares calls such as OnFieldsChanged.
  if (next != current) set_(next);
}

}  // namespace engine
