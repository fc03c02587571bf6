#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <memory>
#include <span>
#include <string_view>

#include "engine/base/Signal.h"
#include "engine/content/Asset.h"
#include "engine/content/Problems.h"
#include "engine/content/TypeInfo.h"

namespace engine {

class Object;
template <class V>
struct Codec;

/// The prefabs that the objects of a tree under construction are the roots of; it gives "~" its meaning.
class PrefabRoots;

/// Reads values from nodes. What is wrong is reported and leaves the value as it was.
class Reader {
 public:
  /// For assets, which can't link to objects.
  Reader() = default;
  /// For the components of `holder`, from which relative paths start.
  explicit Reader(Object& holder, const PrefabRoots* roots = nullptr, bool treeIsAlone = false)
      : holder_(&holder), roots_(roots), treeIsAlone_(treeIsAlone) {}

  /// Reads any type that can be a field; needs engine/content/Type.h.
  template <class V>
  void Read(const Node& node, V& value) {
    Codec<V>::Read(value, node, *this);
  }
  template <class V>
  V As(const Node& node) {
    V value{};
    Read(node, value);
    return value;
  }

  template <class... Args>
  void Error(const Node& node, fmt::format_string<Args...> format, Args&&... args) {
    Problems::At(node.where, format, std::forward<Args>(args)...);
  }
  /// These report a node of another kind. Nothing counts as an empty list or map.
  bool ExpectScalar(const Node& node);
  bool ExpectList(const Node& node);
  bool ExpectMap(const Node& node);
  /// Expects a map and reports each key that isn't one of `keys`.
  bool ExpectKeys(const Node& node, std::initializer_list<std::string_view> keys);

  /// Reads a map of `type`'s fields, or its shorthand, and reports the required fields that are missing.
  void ReadFields(const TypeInfo& type, void* instance, const Node& node);
  /// The same for several nodes, each overriding those before it.
  void ReadFields(const TypeInfo& type, void* instance, std::span<const Node* const> layers);
  /// Reads a list of at least `required` and at most `numbers.size()` numbers; returns how many, or 0.
  size_t ReadNumbers(const Node& node, std::span<float> numbers, size_t required);
  /// The index of the node's text among `names`, or -1.
  int ReadChoice(const Node& node, std::span<const std::string_view> names);
  /// Follows "path" or "path:Type" to the object, its transform or its first component that `accepts`.
  Entity* ReadLink(const Node& node, const std::type_info& wanted, bool (*accepts)(Entity&));
  AssetPtr<Asset> ReadAsset(const Node& node, const std::type_info& wanted, bool (*accepts)(Asset&));
  /// Adds one binding `{target: path, action: Type.Name, argument: value}` or a list of them.
  void ReadBindings(const Node& node, SignalBase& signal);

 private:
  Object* FindObject(const Node& node, std::string_view path);
  void ReadBinding(const Node& node, SignalBase& signal);
  void ReadLayer(const TypeInfo& type, void* instance, const Node& node, std::vector<const FieldInfo*>& given);

  Object* holder_ = nullptr;
  const PrefabRoots* roots_ = nullptr;
  void* readingByHand_ = nullptr;  ///< Lets a `ReadWith` function fall back on the fields.
  bool treeIsAlone_ = false;       ///< A prefab is being checked by itself: what its placement must give isn't missed.
};

}  // namespace engine
