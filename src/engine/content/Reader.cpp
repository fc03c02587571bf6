/*
 * Fills C++ values from content nodes, guided by the type descriptions. ReadFields matches a
 * node's entries with the fields of a type and hands each value to that field's read function,
 * which may come back into the same Reader for links, assets, choices, number lists and signal
 * bindings. Paths in links and bindings go through FindObject, which starts at the object the
 * Reader was made for, so the tree around that object must already be built. Mistakes in the
 * content are reported at their node, and reading goes on with the rest.
 */
#include "engine/content/Reader.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/content/AssetLibrary.h"
#include "engine/content/Codec.h"
#include "engine/content/TreeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {
namespace {

/// The two sides of the first `separator`; the second is empty without one.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator) {
  // Only the first separator counts: "a:b:c" split at ':' gives "a" and "b:c".
  const size_t at = text.find(separator);
  return {text.substr(0, at), at == std::string_view::npos ? std::string_view{} : text.substr(at + 1)};
}

/// `selector` is "", "Type" or "Type#2".
Component* Select(const Object& object, std::string_view selector, bool (*accepts)(Entity&)) {
  const auto [typeName, numberText] = Split(selector, '#');
  // Counts down to the wanted match: "Door#2" starts at 2 and passes over the first Door.
  // from_chars leaves the 0 in place when it can't read a number, and a countdown from 0 goes on
  // to -1, so such a selector finds nothing.
  int number = numberText.empty() ? 1 : 0;
  std::from_chars(numberText.data(), numberText.data() + numberText.size(), number);
  for (Component* component : object.components()) {
    // A component that `accepts` turns down doesn't use up a number.
    const bool fits = (typeName.empty() || component->typeInfo().IsA(typeName)) && accepts(*component);
    if (fits && --number == 0) return component;
  }
  return nullptr;
}

std::string FieldNames(const TypeInfo& type) {
  std::vector<std::string_view> names;
  for (const FieldInfo& field : type.fields) {
    // A field described with `Saved` has no ops, so content can't set it and the message leaves it
    // out.
    if (field.ops) names.push_back(field.name);
  }
  return fmt::format("{}", fmt::join(names, ", "));
}

}  // namespace

bool Reader::ExpectScalar(const Node& node) {
  if (!node.isScalar()) Error(node, "expected a single value");
  return node.isScalar();
}

bool Reader::ExpectList(const Node& node) {
  if (!node.isList() && !node.isNull()) Error(node, "expected a list");
  return node.isList() || node.isNull();
}

bool Reader::ExpectMap(const Node& node) {
  if (!node.isMap() && !node.isNull()) Error(node, "expected a map");
  return node.isMap() || node.isNull();
}

bool Reader::ExpectKeys(const Node& node, std::initializer_list<std::string_view> keys) {
  if (!ExpectMap(node)) return false;
  for (const Node& entry : node.items) {
    // An unknown key is reported but doesn't make the result false, so the caller still reads the
    // keys it knows.
    if (std::ranges::count(keys, entry.key) == 0) {
      Error(entry, "unknown key '{}'; expected one of {}", entry.key, fmt::join(keys, ", "));
    }
  }
  return true;
}

void Reader::ReadFields(const TypeInfo& type, void* instance, const Node& node) {
  const Node* layer = &node;
  ReadFields(type, instance, std::span(&layer, 1));
}

void Reader::ReadFields(const TypeInfo& type, void* instance, std::span<const Node* const> layers) {
  std::vector<const FieldInfo*> given;
  // A custom reader that calls ReadFields for its own instance arrives here with `readingByHand_`
  // equal to it, and so gets the fields instead of calling itself without end. Another instance
  // read in the meantime can still use its custom reader; the exchange below puts the outer one
  // back afterwards.
  const bool byHand = type.customRead && instance != readingByHand_;
  for (const Node* layer : layers) {
    if (byHand) {
      void* const outer = std::exchange(readingByHand_, instance);
      type.customRead(instance, *layer, *this);
      readingByHand_ = outer;
    } else {
      ReadLayer(type, instance, *layer, given);
    }
  }
  // After a custom read, required fields are checked only by the ReadFields call that the custom
  // reader may make, one layer at a time.
  if (byHand || treeIsAlone_) return;
  for (const FieldInfo& field : type.fields) {
    if (field.required && std::ranges::count(given, &field) == 0) {
      const std::string owner = holder_ ? " on " + holder_->path() : "";
      // At the empty list, if there is one.
      const Node* where = layers.back();
      for (const Node* layer : layers) {
        if (const Node* written = layer->isMap() ? layer->Find(field.name) : nullptr) where = written;
      }
      Error(*where, "{}{} needs '{}'", type.name, owner, field.name);
    }
  }
}

void Reader::ReadLayer(const TypeInfo& type, void* instance, const Node& node, std::vector<const FieldInfo*>& given) {
  const auto readField = [&](const FieldInfo& field, const Node& value) {
    field.ops->read(field.In(instance), value, *this);
    // `given` keeps what the last mention of a field said: if one layer sets `mesh` and a later
    // one makes it null, the field is taken out again, and a required `mesh` is reported as
    // missing.
    std::erase(given, &field);
    // A required list is one that the code takes at least one of: a pair of legs with none divides by nothing.
    if (!value.isNull() && !(field.required && value.isList() && value.items.empty())) given.push_back(&field);
  };
  const FieldInfo* shorthand = type.FindField(type.shorthand);
  // A map goes on to the loop below even if the type has a shorthand.
  if (shorthand && (node.isScalar() || node.isList())) return readField(*shorthand, node);
  if (!ExpectMap(node)) return;
  for (const Node& entry : node.items) {
    // A described field comes first. Otherwise `enabled` on a component and `type` on an asset
    // pass without an error; TreeBuilder::Link reads `enabled` itself.
    if (const FieldInfo* field = type.FindField(entry.key)) {
      readField(*field, entry);
    } else if (!(entry.key == "enabled" && type.makeComponent) && !(entry.key == "type" && type.makeAsset)) {
      Error(entry, "{} has no field '{}'; it has {}", type.name, entry.key, FieldNames(type));
    }
  }
}

size_t Reader::ReadNumbers(const Node& node, std::span<float> numbers, size_t required) {
  if (!node.isList() || node.items.size() < required || node.items.size() > numbers.size()) {
    // With 3 required and room for 4 this says "3 to 4 numbers"; with 3 and 3, just "3 numbers".
    Error(node, "expected a list of {}{} numbers", required,
          required == numbers.size() ? "" : fmt::format(" to {}", numbers.size()));
    return 0;
  }
  // An item that can't be read keeps the number that was there before, and still counts in the
  // result.
  for (size_t i = 0; i < node.items.size(); ++i) Read(node.items[i], numbers[i]);
  return node.items.size();
}

int Reader::ReadChoice(const Node& node, std::span<const std::string_view> names) {
  const auto found = std::ranges::find(names, node.text);
  // Empty text never matches, so a blank entry in `names` can hold an index without being a
  // choice.
  if (found != names.end() && !node.text.empty()) return static_cast<int>(found - names.begin());
  std::vector<std::string_view> choices(names.begin(), names.end());
  std::erase(choices, "");
  Error(node, "expected one of {}, not '{}'", fmt::join(choices, ", "), node.text);
  return -1;
}

Object* Reader::FindObject(const Node& node, std::string_view path) {
  if (!holder_) {
    Error(node, "an asset can't link to an object");
    return nullptr;
  }
  Object* found = nullptr;
  if (path.starts_with('~')) {
    // The root is the nearest instance of the file in which the link is written, not of the
    // outermost prefab, so "~" keeps its meaning when a prefab is nested in another. "~/Door"
    // becomes "./Door" from that root.
    const Object* root = roots_ ? roots_->RootOf(*holder_, node.where.file) : nullptr;
    if (root) found = root->Find("." + std::string(path.substr(1)));
  } else {
    found = holder_->Find(path);
  }
  // A prefab checked by itself lacks its surroundings, so an unresolved path that starts with "/"
  // or ".." gives null without an error.
  const bool mayLeadOutside = treeIsAlone_ && (path.starts_with('/') || path.starts_with(".."));
  if (!found && !mayLeadOutside) Error(node, "'{}' leads nowhere from {}", path, holder_->path());
  return found;
}

Entity* Reader::ReadLink(const Node& node, const std::type_info& wanted, bool (*accepts)(Entity&)) {
  if (node.isNull() || !ExpectScalar(node)) return nullptr;
  const auto [path, selector] = Split(node.text, ':');
  Object* object = FindObject(node, path);
  if (!object) return nullptr;
  // Without a selector the object itself is tried first, then its transform, then its components
  // in order. With one, as in "Gate:Door#2", only components are.
  if (selector.empty() && accepts(*object)) return object;
  if (selector.empty() && accepts(object->transform())) return &object->transform();
  Component* component = Select(*object, selector, accepts);
  if (!component) Error(node, "{} has no {}", object->path(), selector.empty() ? Types::NameOf(wanted) : selector);
  return component;
}

AssetPtr<Asset> Reader::ReadAsset(const Node& node, const std::type_info& wanted, bool (*accepts)(Asset&)) {
  if (node.isNull()) return nullptr;
  const TypeInfo* type = Types::Find(wanted);
  // Fail must not return, since `type` is dereferenced below.
  if (!type) Fail("{} lacks its ENGINE_ASSET", Types::NameOf(wanted));
  AssetLibrary& library = System::Get<AssetLibrary>();
  // A scalar names an asset in the library; any other node describes one on the spot.
  AssetPtr<Asset> asset = node.isScalar() ? library.Find(*type, node.text) : library.MakeInPlace(*type, node);
  if (!asset && node.isScalar()) Error(node, "there is no {} '{}'", type->name, node.text);
  if (!asset || accepts(*asset)) return asset;
  Error(node, "'{}' is not a {}", node.text, type->name);
  return nullptr;
}

void Reader::ReadBindings(const Node& node, SignalBase& signal) {
  if (node.isMap()) return ReadBinding(node, signal);
  if (!ExpectList(node)) return;
  for (const Node& binding : node.items) ReadBinding(binding, signal);
}

void Reader::ReadBinding(const Node& node, SignalBase& signal) {
  if (!ExpectKeys(node, {"target", "action", "argument"})) return;
  const Node* target = node.Find("target");
  const Node* action = node.Find("action");
  const Node* argument = node.Find("argument");
  if (!action) return Error(node, "a binding needs 'action'");
  if (target && !ExpectScalar(*target)) return;
  // Without a target, the action applies to the object found at "." from the holder.
  Object* object = target ? FindObject(*target, target->text) : FindObject(node, ".");
  if (!object) return;
  // Called while the binding is read, so the lambdas below capture a plain bool and keep no
  // pointer to the node. A missing argument is reported and counts as false, and the binding is
  // still added.
  const auto readFlag = [&] {
    if (!argument) Error(node, "the action '{}' needs an argument", action->text);
    return argument && As<bool>(*argument);
  };
  if (action->text == "SetActive") {
    return signal.AddAuthored(object->entityId(), [on = readFlag()](Entity* self, const void*) {
      static_cast<Object*>(self)->SetActive(on);
    });
  }

  // "Door#2.Open" gives the selector "Door#2" and the name "Open". Without a dot the name is
  // empty, which is an error here because SetActive, the one action of the object itself, was
  // handled above.
  const auto [selector, name] = Split(action->text, '.');
  const Component* component = Select(*object, selector, [](Entity&) { return true; });
  if (!component || name.empty()) return Error(*action, "{} has nothing that does '{}'", object->path(), action->text);
  ActionInfo::Call call;
  // A described action named SetEnabled takes precedence over the built-in one.
  if (const ActionInfo* described = component->typeInfo().FindAction(name)) {
    call = described->bind(argument, node.where, *this);
  } else if (name == "SetEnabled") {
    call = [on = readFlag()](Component& self) { self.SetEnabled(on); };
  } else {
    return Error(*action, "{} has no action '{}'", component->typeInfo().name, name);
  }
  // The cast relies on the signal passing back the entity whose id is given here.
  signal.AddAuthored(component->entityId(),
                     [call](Entity* self, const void*) { call(*static_cast<Component*>(self)); });
}

}  // namespace engine
