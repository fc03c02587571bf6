/*
 * Reads plain values, such as numbers, vectors, colours and curves, from parsed content nodes.
 * `Codec` in the header forwards to these `ReadPlain` overloads, and some of them call back into
 * the reader for their parts, as a gradient does for its colours. Bad input is reported to the
 * reader. A number or a curve then keeps its old value, while `Gradient`, `LayerMask` and `Prefab`
 * are reset before reading.
 */
#include "engine/content/Codec.h"

#include <charconv>

#include "engine/content/Content.h"
#include "engine/content/TreeBuilder.h"

namespace engine::detail {
namespace {

template <class Number>
void ReadNumber(Number& value, const Node& node, Reader& reader, std::string_view expected) {
  const char* end = node.text.data() + node.text.size();
  Number number{};
  const auto result = std::from_chars(node.text.data(), end, number);
  // The whole text must be used up, so a whole number refuses both `12px` and `1.5`, and one too
  // large for its type fails through `ec`. `number == number` turns away NaN, but infinity passes.
  if (node.isScalar() && result.ec == std::errc{} && result.ptr == end && number == number) {
    value = number;
  } else {
    reader.Error(node, "expected {}{}", expected, node.isScalar() ? ", not '" + node.text + "'" : "");
  }
}

/// One number stands for all axes; axes that a list leaves out keep their value.
template <class Vector>
void ReadVector(Vector& value, const Node& node, Reader& reader, size_t required) {
  if (node.isScalar()) {
    value = Vector(reader.As<float>(node));
  } else {
    reader.ReadNumbers(node, {&value[0], static_cast<size_t>(Vector::length())}, required);
  }
}

void ReadNamedCurve(Curve& curve, const Node& node, Reader& reader) {
  static const std::map<std::string_view, Curve> named{
      {"linear", Curve::Linear()},
      {"easeIn", {{{0, 0, 0, 0}, {1, 1, 2, 2}}}},
      {"easeOut", {{{0, 0, 2, 2}, {1, 1, 0, 0}}}},
      {"easeInOut", Curve::EaseInOut()},
      {"hill", {{{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}}},
  };
  const auto found = named.find(node.text);
  // Text that names no curve must be a number: `0.5` gives a curve that is 0.5 throughout.
  curve = found != named.end() ? found->second : Curve::Constant(reader.As<float>(node));
}

}  // namespace

void ReadPlain(bool& value, const Node& node, Reader& reader) {
  constexpr std::array<std::string_view, 2> names{"false", "true"};
  const int choice = reader.ReadChoice(node, names);
  // The choice is a place in `names`, negative if the node fits neither.
  if (choice >= 0) value = choice == 1;
}

void ReadPlain(int& value, const Node& node, Reader& reader) { ReadNumber(value, node, reader, "a whole number"); }
void ReadPlain(int64_t& value, const Node& node, Reader& reader) { ReadNumber(value, node, reader, "a whole number"); }
void ReadPlain(float& value, const Node& node, Reader& reader) { ReadNumber(value, node, reader, "a number"); }

void ReadPlain(std::string& value, const Node& node, Reader& reader) {
  if (reader.ExpectScalar(node)) value = node.text;
}

void ReadPlain(Vec2& value, const Node& node, Reader& reader) { ReadVector(value, node, reader, 2); }
// Two numbers are enough here: `[3, 4]` leaves z alone.
void ReadPlain(Vec3& value, const Node& node, Reader& reader) { ReadVector(value, node, reader, 2); }
void ReadPlain(Vec4& value, const Node& node, Reader& reader) { ReadVector(value, node, reader, 4); }

void ReadPlain(Vec2i& value, const Node& node, Reader& reader) {
  const auto [x, y] = reader.As<std::array<int, 2>>(node);
  value = {x, y};
}

void ReadPlain(Quat& value, const Node& node, Reader& reader) {
  Vec3 degrees(0);
  if (node.isScalar()) {
    // A single number turns about z, so `90` means `[0, 0, 90]`.
    reader.Read(node, degrees.z);
  } else {
    reader.ReadNumbers(node, {&degrees.x, 3}, 3);
  }
  // `ReadNumber` lets infinity through, which would spoil the quaternion.
  if (!IsFinite(degrees)) return reader.Error(node, "a rotation must be finite");
  value = FromEuler(degrees);
}

void ReadPlain(Color& value, const Node& node, Reader& reader) {
  if (node.isList()) {
    // Three numbers leave the alpha at 1.
    std::array<float, 4> channels{1, 1, 1, 1};
    if (reader.ReadNumbers(node, channels, 3)) value = {channels[0], channels[1], channels[2], channels[3]};
  } else if (const std::optional<Color> color = Content::ParseColor(node.text)) {
    value = *color;
  } else {
    reader.Error(node, "'{}' is not a colour (one that starts with # needs quotes)", node.text);
  }
}

void ReadPlain(Rect& value, const Node& node, Reader& reader) {
  std::array<float, 4> edges{};
  if (reader.ReadNumbers(node, edges, 4)) value = {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

void ReadPlain(Curve& value, const Node& node, Reader& reader) {
  if (node.isScalar()) return ReadNamedCurve(value, node, reader);
  if (!reader.ExpectList(node)) return;
  // Built apart and moved in at the end, so that an error keeps the old curve.
  Curve curve;
  std::vector<size_t> smoothKeys;
  for (const Node& item : node.items) {
    std::array<float, 4> numbers{};
    const size_t count = reader.ReadNumbers(item, numbers, 2);
    if (count == 0) return;
    if (!curve.keys.empty() && numbers[0] < curve.endTime()) return reader.Error(item, "keys must be in time order");
    if (count == 2) smoothKeys.push_back(curve.keys.size());
    // Time, value and the two slopes. A lone third number serves for both slopes: `[1, 5, 2]`
    // becomes 1, 5, 2, 2.
    curve.keys.push_back({numbers[0], numbers[1], numbers[2], numbers[count == 4 ? 3 : 2]});
  }
  // Keys given without slopes wait until now, when their later neighbours are in the curve too.
  for (const size_t i : smoothKeys) curve.keys[i].inSlope = curve.keys[i].outSlope = curve.SmoothSlope(i);
  value = std::move(curve);
}

void ReadPlain(Gradient& value, const Node& node, Reader& reader) {
  value.stops.clear();
  if (node.isScalar()) return value.stops.push_back({0, reader.As<Color>(node)});
  if (!reader.ExpectList(node)) return;
  // Untimed stops spread evenly over 0 to 1: three stand at 0, 0.5 and 1. The floor of 2 keeps the
  // divisor from being 0 for a single stop, which stands at 0.
  const float spacing = 1.f / static_cast<float>(std::max<size_t>(node.items.size(), 2) - 1);
  for (const Node& item : node.items) {
    // A colour in list form has at least three numbers, so a list of two must be a time and a
    // colour.
    const bool timed = item.isList() && item.items.size() == 2;
    const float time = timed ? reader.As<float>(item.items[0]) : spacing * static_cast<float>(value.stops.size());
    if (!value.stops.empty() && time < value.stops.back().time) return reader.Error(item, "stops must be in order");
    value.stops.push_back({time, reader.As<Color>(timed ? item.items[1] : item)});
  }
}

void ReadPlain(LayerMask& value, const Node& node, Reader& reader) {
  value = node.text == "all" ? LayerMask::All() : LayerMask{};
  if (node.text == "all") return;
  // A lone name reaches this loop as a list of one.
  for (const std::string& name : reader.As<std::vector<std::string>>(node)) {
    const std::optional<int> layer = Content::FindLayer(name);
    if (!layer) return reader.Error(node, "there is no layer '{}'", name);
    value.bits |= 1u << *layer;
  }
}

void ReadPlain(Prefab& value, const Node& node, Reader& reader) {
  value = {};
  if (node.isNull() || !reader.ExpectScalar(node)) return;
  if (!Content::Exists(TreeBuilder::FileOfPrefab(node.text))) {
    return reader.Error(node, "there is no prefab '{}'", node.text);
  }
  // Set only after the file is known to exist, so an unknown prefab leaves `value` empty.
  value.name = node.text;
}

void ReadPlain(Node& value, const Node& node, Reader&) { value = node; }

void CopyFields(const TypeInfo& type, void* to, const void* from, const Counterpart& counterpart) {
  for (const FieldInfo& field : type.fields) {
    // Fields without `ops` keep what `to` held.
    if (field.ops) field.ops->copy(field.In(to), field.In(from), counterpart);
  }
}

// The key takes its entry's line, so an error in it points to the right place.
Node KeyNode(const Node& entry) { return {.kind = Node::Kind::Scalar, .where = entry.where, .text = entry.key}; }

}  // namespace engine::detail
