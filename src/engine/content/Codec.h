/*
 * Decides at compile time how a value of a given type is read from a content node and how it is
 * copied. Plain types go to the `ReadPlain` overloads, and described structs go field by field
 * through their `TypeInfo`. Containers hand their elements back to the reader or to `CopyValue`,
 * so nested types work by recursion. That matters for links: a `Ref` inside a copied container is
 * translated by the `Counterpart`, however deep it lies.
 */
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/base/Math.h"
#include "engine/content/EnumNames.h"
#include "engine/content/Prefab.h"
#include "engine/content/Reader.h"
#include "engine/scene/Layer.h"

namespace engine {

template <class T>
const TypeInfo& TypeOf();

/// A struct with a `static void Describe(Type<T>&)`.
template <class T>
concept Described = requires(Type<T>& type) { T::Describe(type); };

/// How a type is read from content. Specialise it, with a static `Read`, for a type with a notation of its own.
/// One that holds links also has a static `Copy`.
template <class V>
struct Codec;

template <class V>
void CopyValue(V& to, const V& from, const Counterpart& counterpart) {
  // Without a `Copy` a value is assigned, which suits types that hold no links. A new codec for a
  // container needs one, or the links inside would still name the originals.
  if constexpr (requires { Codec<V>::Copy(to, from, counterpart); }) {
    Codec<V>::Copy(to, from, counterpart);
  } else {
    to = from;
  }
}

namespace detail {
// An overload here is enough to make a type readable. As `value` is a non-const reference, nothing
// converts on the way: a `double` does not fit the `float` one.
void ReadPlain(bool& value, const Node& node, Reader& reader);
void ReadPlain(int& value, const Node& node, Reader& reader);
void ReadPlain(int64_t& value, const Node& node, Reader& reader);
void ReadPlain(float& value, const Node& node, Reader& reader);
void ReadPlain(std::string& value, const Node& node, Reader& reader);
void ReadPlain(Vec2& value, const Node& node, Reader& reader);
void ReadPlain(Vec2i& value, const Node& node, Reader& reader);
void ReadPlain(Vec3& value, const Node& node, Reader& reader);
void ReadPlain(Vec4& value, const Node& node, Reader& reader);
void ReadPlain(Quat& value, const Node& node, Reader& reader);
void ReadPlain(Color& value, const Node& node, Reader& reader);
void ReadPlain(Rect& value, const Node& node, Reader& reader);
void ReadPlain(Curve& value, const Node& node, Reader& reader);
void ReadPlain(Gradient& value, const Node& node, Reader& reader);
void ReadPlain(LayerMask& value, const Node& node, Reader& reader);
void ReadPlain(Prefab& value, const Node& node, Reader& reader);
/// Keeps the node itself, for a value whose type only shows later.
void ReadPlain(Node& value, const Node& node, Reader& reader);
void CopyFields(const TypeInfo& type, void* to, const void* from, const Counterpart& counterpart);
/// A map's key as a node of its own.
Node KeyNode(const Node& entry);
}  // namespace detail

// Described types are shut out because they would match two specialisations at once if a
// `ReadPlain` also took them.
template <class V>
  requires requires(V& value, const Node& node, Reader& reader) {
    { detail::ReadPlain(value, node, reader) };
  } && (!Described<V>)
struct Codec<V> {
  static void Read(V& value, const Node& node, Reader& reader) { detail::ReadPlain(value, node, reader); }
};

template <class V>
  requires std::is_enum_v<V>
struct Codec<V> {
  static void Read(V& value, const Node& node, Reader& reader) {
    // `index` counts from the first name, so `firstEnumValue` is added to get the enumerator. A
    // negative one means that no name fitted, and `value` stays.
    const int index = reader.ReadChoice(node, detail::enumNames<V>);
    if (index >= 0) value = static_cast<V>(index + detail::firstEnumValue);
  }
};

template <Described V>
struct Codec<V> {
  static void Read(V& value, const Node& node, Reader& reader) { reader.ReadFields(TypeOf<V>(), &value, node); }
  static void Copy(V& to, const V& from, const Counterpart& counterpart) {
    detail::CopyFields(TypeOf<V>(), &to, &from, counterpart);
  }
};

template <class T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& value, const Node& node, Reader& reader) {
    // The test passed along tells the reader which entities fit. The outer cast turns null into
    // null, which empties the link.
    value = dynamic_cast<T*>(reader.ReadLink(node, typeid(T), [](Entity& e) { return !!dynamic_cast<T*>(&e); }));
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, const Counterpart& counterpart) {
    to = Ref<T>::FromId(counterpart(from.id()));
  }
};

template <class T>
struct Codec<AssetPtr<T>> {
  static void Read(AssetPtr<T>& value, const Node& node, Reader& reader) {
    // The unchecked cast relies on the test given to `ReadAsset`. This codec has no `Copy`, so
    // copies share the asset.
    value =
        std::static_pointer_cast<T>(reader.ReadAsset(node, typeid(T), [](Asset& a) { return !!dynamic_cast<T*>(&a); }));
  }
};

template <class... Args>
struct Codec<Signal<Args...>> {
  // Takes the base, since the argument types play no part in reading or copying. The old bindings
  // go first, so content replaces them.
  static void Read(SignalBase& signal, const Node& node, Reader& reader) {
    signal.Clear();
    reader.ReadBindings(node, signal);
  }
  static void Copy(SignalBase& to, const SignalBase& from, const Counterpart& counterpart) {
    to.CopyAuthored(from, counterpart);
  }
};

template <class V>
struct Codec<std::optional<V>> {
  static void Read(std::optional<V>& value, const Node& node, Reader& reader) {
    value.reset();
    // Starts from a fresh `V`, so parts that the node leaves out do not keep what an overridden
    // value held.
    if (!node.isNull()) reader.Read(node, value.emplace());
  }
  static void Copy(std::optional<V>& to, const std::optional<V>& from, const Counterpart& counterpart) {
    to.reset();
    if (from) CopyValue(to.emplace(), *from, counterpart);
  }
};

/// A list replaces the one it overrides. A lone scalar stands for a list of one.
template <class V>
struct Codec<std::vector<V>> {
  static void Read(std::vector<V>& list, const Node& node, Reader& reader) {
    list.clear();
    if (node.isScalar()) return list.push_back(reader.As<V>(node));
    if (!reader.ExpectList(node)) return;
    list.reserve(node.items.size());
    for (const Node& item : node.items) list.push_back(reader.As<V>(item));
  }
  static void Copy(std::vector<V>& to, const std::vector<V>& from, const Counterpart& counterpart) {
    to.clear();
    for (const V& original : from) {
      // A local value also works for `std::vector<bool>`, whose elements cannot be bound to a
      // `V&`.
      V copy{};
      CopyValue(copy, original, counterpart);
      to.push_back(std::move(copy));
    }
  }
};

template <class V, size_t size>
struct Codec<std::array<V, size>> {
  static void Read(std::array<V, size>& list, const Node& node, Reader& reader) {
    // A list of another length is refused before any element is touched.
    if (!node.isList() || node.items.size() != size) return reader.Error(node, "expected a list of {}", size);
    for (size_t i = 0; i < size; ++i) reader.Read(node.items[i], list[i]);
  }
  static void Copy(std::array<V, size>& to, const std::array<V, size>& from, const Counterpart& counterpart) {
    for (size_t i = 0; i < size; ++i) CopyValue(to[i], from[i], counterpart);
  }
};

/// A map adds to the one it overrides.
template <class Key, class V, class Compare>
struct Codec<std::map<Key, V, Compare>> {
  using Map = std::map<Key, V, Compare>;

  static void Read(Map& map, const Node& node, Reader& reader) {
    if (!reader.ExpectMap(node)) return;
    // `map[...]` finds or adds the entry, and the node is read over it: with `{a: 1, b: 2}` in
    // place, `{b: 3}` gives `{a: 1, b: 3}`.
    for (const Node& entry : node.items) reader.Read(entry, map[reader.As<Key>(detail::KeyNode(entry))]);
  }
  static void Copy(Map& to, const Map& from, const Counterpart& counterpart) {
    // Unlike `Read`, a copy starts empty, so keys that only `to` had are gone.
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, counterpart);
  }
};

}  // namespace engine
