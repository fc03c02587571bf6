#pragma once

#include <bit>
#include <type_traits>

#include "engine/content/Codec.h"
#include "engine/content/Saver.h"
#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace engine {
namespace detail {

template <class V>
constexpr int ChannelCount() {
  if constexpr (std::is_same_v<V, float> || std::is_same_v<V, int> || std::is_same_v<V, bool>) return 1;
  if constexpr (std::is_same_v<V, Vec2>) return 2;
  if constexpr (std::is_same_v<V, Vec3>) return 3;
  if constexpr (std::is_same_v<V, Vec4> || std::is_same_v<V, Color>) return 4;
  return 0;
}

/// `Number` is the type of each channel.
template <class Number>
float GetChannel(const void* value, int channel) {
  return static_cast<float>(static_cast<const Number*>(value)[channel]);
}
template <class Number>
void SetChannel(void* value, int channel, float number) {
  static_cast<Number*>(value)[channel] = static_cast<Number>(std::is_integral_v<Number> ? Round(number) : number);
}
template <class V>
using ChannelOf = std::conditional_t<std::is_same_v<V, int> || std::is_same_v<V, bool>, V, float>;

template <class V>
inline constexpr ValueOps valueOps{
    [](void* value, const Node& node, Reader& reader) { Codec<V>::Read(*static_cast<V*>(value), node, reader); },
    [](void* to, const void* from, const Counterpart& counterpart) {
      CopyValue(*static_cast<V*>(to), *static_cast<const V*>(from), counterpart);
    },
    ChannelCount<V>(), &GetChannel<ChannelOf<V>>, &SetChannel<ChannelOf<V>>};

/// The part of `Type<T>` that needn't be compiled again for each `T`.
class TypeBuilder {
 protected:
  TypeBuilder(TypeInfo& info, std::ptrdiff_t baseOffset) : info_(info), baseOffset_(baseOffset) {}

  FieldInfo& AddField(std::string_view name, std::ptrdiff_t offset, const ValueOps* ops);
  void AddAction(std::string_view name, ActionInfo::Call call);

  TypeInfo& info_;
  std::ptrdiff_t baseOffset_;  ///< Of the class being described, within the class that `info_` is about.
};

}  // namespace detail

/// What a class says of itself in its `Describe`. Names are string literals.
template <class T>
class Type : private detail::TypeBuilder {
 public:
  explicit Type(TypeInfo& info, std::ptrdiff_t baseOffset = 0) : TypeBuilder(info, baseOffset) {}

  /// Takes over the fields, actions and order of a described base class. Call it first.
  template <class B>
  Type& Base() {
    info_.bases.push_back(Types::NameOf(typeid(B)));
    Type<B> base(info_, baseOffset_ + OffsetOf(std::bit_cast<char B::*>(std::ptrdiff_t{0})));
    B::Describe(base);
    return *this;
  }

  /// A field that content may set, a clone copies and, if it is made of numbers, a clip may animate.
  template <class V, class Owner>
  Type& Field(std::string_view name, V Owner::* member) {
    AddField(name, OffsetOf(member), &detail::valueOps<V>);
    return *this;
  }
  template <class V, class Owner>
  Type& Required(std::string_view name, V Owner::* member) {
    AddField(name, OffsetOf(member), &detail::valueOps<V>).required = true;
    return *this;
  }
  /// A field that goes into saves under this name. For content to set it too, also describe it as a `Field`.
  template <class V, class Owner>
  Type& Saved(std::string_view name, V Owner::* member) {
    FieldInfo& field = AddField(name, OffsetOf(member), nullptr);
    field.save = [](const void* value) { return Saver<V>::Save(*static_cast<const V*>(value)); };
    field.restore = [](void* value, const Value& saved) { return Saver<V>::Restore(*static_cast<V*>(value), saved); };
    return *this;
  }
  /// The field that is meant when content gives a scalar or a list in place of a map: `MeshRenderer: village/house`.
  Type& Shorthand(std::string_view fieldName) {
    info_.shorthand = fieldName;
    return *this;
  }
  /// Reads the whole node by hand, in place of the fields. It may still call `Reader::ReadFields` for a map of them.
  Type& ReadWith(void (*read)(T&, const Node&, Reader&)) {
    info_.customRead = [read, offset = baseOffset_](void* instance, const Node& node, Reader& reader) {
      read(*reinterpret_cast<T*>(static_cast<std::byte*>(instance) + offset), node, reader);
    };
    return *this;
  }

  /// A method that signals and animation events can call by name.
  template <class Result, class Owner>
  Type& Action(std::string_view name, Result (Owner::*method)()) {
    AddAction(name, [method](Component& self) { (static_cast<T&>(self).*method)(); });
    return *this;
  }
  /// The same with one argument, of any type that can be a field.
  template <class Result, class Owner, class Argument>
  Type& Action(std::string_view name, Result (Owner::*method)(Argument)) {
    const auto bind = [name, method](const Node* argument, SourceLine where, Reader& reader) -> ActionInfo::Call {
      std::remove_cvref_t<Argument> value{};
      if (argument) reader.Read(*argument, value);
      if (!argument) Problems::At(where, "the action '{}' needs an argument", name);
      return [method, value](Component& self) { (static_cast<T&>(self).*method)(value); };
    };
    info_.actions.push_back({name, bind});
    return *this;
  }
  /// An action that isn't a method as it stands, such as one with default arguments.
  Type& Action(std::string_view name, void (*function)(T&)) {
    AddAction(name, [function](Component& self) { function(static_cast<T&>(self)); });
    return *this;
  }

  Type& Order(engine::Order order) {
    info_.order = info_.creationOrder = order;
    return *this;
  }
  /// After `Order`, for a class that is created at another point than it starts and updates.
  Type& CreationOrder(engine::Order order) {
    info_.creationOrder = order;
    return *this;
  }
  /// For a tool that only development builds link: the content check refuses it in every listed scene.
  Type& DevelopmentOnly() {
    info_.developmentOnly = true;
    return *this;
  }
  /// `OnStart` runs inside the call that first activates or instantiates it, so that an order given next survives.
  Type& StartsOnActivation() {
    info_.startsOnActivation = true;
    return *this;
  }

  /// The content folder that this asset type's names are relative to, if it isn't "data".
  Type& Folder(std::string_view folder) {
    info_.folder = folder;
    return *this;
  }
  /// For an asset type with a file format of its own: "a/b" is then the file `folder`/a/b`extension`.
  Type& Files(std::string_view folder, std::string_view extension, void (*parse)(T&, std::string_view, Problems&)) {
    info_.folder = folder;
    info_.extension = extension;
    info_.parseFile = [parse](Asset& asset, std::string_view text, Problems& problems) {
      parse(static_cast<T&>(asset), text, problems);
    };
    return *this;
  }
  /// Its `parse` touches nothing but the asset and colours from the palettes, so any thread may run it.
  Type& ParsedOnAnyThread() {
    info_.parsesOnAnyThread = true;
    return *this;
  }
  /// For names that no file has: `provide` fills in the asset of that name, or returns false.
  Type& Provided(bool (*provide)(T&, std::string_view name)) {
    info_.provide = [provide](Asset& asset, std::string_view name) { return provide(static_cast<T&>(asset), name); };
    return *this;
  }
  /// Says that `provide` makes the asset "a/b" from the sheets `folder`/a/b.yaml and below `folder`/a/b/, so that they
  /// can be read ahead of it.
  Type& ProvidedFrom(std::string_view folder) {
    info_.providedFrom = folder;
    return *this;
  }

 private:
  /// A pointer to a data member is that member's offset, on every ABI that clang builds this game for.
  template <class V, class Owner>
  static std::ptrdiff_t OffsetOf(V Owner::* member) {
    return std::bit_cast<std::ptrdiff_t>(static_cast<V T::*>(member));
  }
};

namespace detail {
/// Kept for the life of the program.
TypeInfo& NewTypeInfo(const std::type_info& type);
}  // namespace detail

/// The description of `T`. A component with nothing to say needs no `Describe`; one whose base has one must have its
/// own, which calls `Base`.
template <class T>
const TypeInfo& TypeOf() {
  static_assert(Described<T> || !requires { &T::Describe; }, "declare Describe, and call type.Base<...>() in it");
  static const TypeInfo& described = []() -> const TypeInfo& {
    TypeInfo& info = detail::NewTypeInfo(typeid(T));
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>) {
      info.makeComponent = []() -> Component* { return new T; };
    } else if constexpr (std::is_base_of_v<Asset, T> && std::is_default_constructible_v<T>) {
      info.makeAsset = []() -> Asset* { return new T; };
    }
    if constexpr (Described<T>) {
      Type<T> type(info);
      T::Describe(type);
    }
    return info;
  }();
  return described;
}

}  // namespace engine

/// Makes a class known to content by its name without namespaces. Write it once, in the class's source file.
#define ENGINE_COMPONENT(T) ENGINE_REGISTER(::engine::Types::Register(&::engine::TypeOf<T>))
#define ENGINE_ASSET(T) ENGINE_COMPONENT(T)
