#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Ref.h"
#include "engine/base/Value.h"
#include "engine/content/Node.h"

namespace engine {

class Asset;
class Component;
class Problems;
class Reader;

/// The tier of a class in creation, start and every update: lower tiers go first, and within one tier objects go in
/// the order they were made. The engine knows two; a game names its own between and after them, as `Order{-20}`.
enum class Order : int {
  Engine = -100,  ///< Bodies, colliders, renderers and the like: ready before any game code runs.
  Default = 0,    ///< A class that names no tier.
};

/// Gives the copy of an entity that is being cloned, or the same entity if it lies outside the cloned tree.
using Counterpart = Callback<EntityId(EntityId)>;

/// What can be done with a field's value without knowing its type.
struct ValueOps {
  void (*read)(void* value, const Node& node, Reader& reader);
  void (*copy)(void* to, const void* from, const Counterpart& counterpart);
  /// How many numbers an animator sees in it; 0 if it can't be animated. Flags and integers count as one.
  int channels;
  float (*getChannel)(const void* value, int channel);
  void (*setChannel)(void* value, int channel, float number);
};

struct FieldInfo {
  /// `instance` is the address of the whole object, as `dynamic_cast<void*>` gives it.
  void* In(void* instance) const { return static_cast<std::byte*>(instance) + offset; }
  const void* In(const void* instance) const { return static_cast<const std::byte*>(instance) + offset; }

  std::string_view name;
  std::ptrdiff_t offset = 0;
  const ValueOps* ops = nullptr;
  bool required = false;
  /// Both set on saved fields only. Restoring a value of another type changes nothing and returns false.
  Value (*save)(const void* value) = nullptr;
  bool (*restore)(void* value, const Value& saved) = nullptr;
};

struct ActionInfo {
  using Call = Callback<void(Component&)>;

  std::string_view name;
  /// Reads the argument, if the action takes one, and gives the call to make on a component of this type.
  Callback<Call(const Node* argument, SourceLine where, Reader& reader)> bind;
};

/// The one description of a type that serves loading, cloning, actions, animation and saving. `Type<T>` fills it in.
struct TypeInfo {
  const FieldInfo* FindField(std::string_view fieldName) const;
  const ActionInfo* FindAction(std::string_view actionName) const;
  /// True for this type and for the bases it describes.
  bool IsA(std::string_view typeName) const;

  /// The saved fields of `instance` by name.
  Value::Map Save(const void* instance) const;
  /// A stored field that is unknown or of another type is logged and skipped.
  void Restore(void* instance, const Value::Map& saved) const;

  std::string name;  ///< Without namespaces.
  const std::type_info* cppType = nullptr;
  std::vector<std::string> bases;
  std::vector<FieldInfo> fields;
  std::vector<ActionInfo> actions;
  std::string_view shorthand;

  Component* (*makeComponent)() = nullptr;
  Order order = Order::Default;
  Order creationOrder = Order::Default;
  bool startsOnActivation = false;
  bool partOfEngine = false;
  /// Only the development tools are built with it, so no scene that the game lists may name it.
  bool developmentOnly = false;

  Asset* (*makeAsset)() = nullptr;
  std::string_view folder = "data";
  std::string_view extension;  ///< Set for assets that have a file format of their own.
  Callback<void(Asset&, std::string_view text, Problems&)> parseFile;
  /// `parseFile` touches nothing but the asset and the palettes, so the files may be parsed as they are read ahead.
  bool parsesOnAnyThread = false;
  Callback<bool(Asset&, std::string_view name)> provide;
  /// Where `provide` reads the asset "a/b" from, if it reads files: `providedFrom`/a/b.yaml and the files below
  /// `providedFrom`/a/b/.
  std::string_view providedFrom;
  Callback<void(void* instance, const Node&, Reader&)> customRead;
};

/// The registered component and asset types.
namespace Types {
const TypeInfo* Find(std::string_view name);
const TypeInfo* Find(const std::type_info& type);
/// Sorted by name.
std::vector<const TypeInfo*> all();
/// A C++ type's name without namespaces.
std::string NameOf(const std::type_info& type);
/// For `ENGINE_COMPONENT` and `ENGINE_ASSET`. The description is only asked for once the program runs.
bool Register(const TypeInfo& (*describe)());
/// Whether code in this program adds the component to an object (`Object::Add`), so that it needs no scene to place it.
bool IsAddedByCode(const TypeInfo& type);
}  // namespace Types

}  // namespace engine
