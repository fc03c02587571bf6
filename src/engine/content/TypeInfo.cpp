/*
 * Holds the registry of described types and works on objects through their descriptions, without
 * knowing their C++ class. Registering only queues a function; the next lookup by name or type
 * runs the queue and files the results in two maps that point at the same descriptions. Saving and
 * restoring walk the field list and reach the values by offset.
 */
#include "engine/content/TypeInfo.h"

#include <cxxabi.h>

#include <deque>
#include <map>
#include <set>
#include <typeindex>

#include "engine/content/Type.h"

namespace engine {
namespace {

struct Registry {
  std::vector<const TypeInfo& (*)()> undescribed;
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::map<std::type_index, const TypeInfo*> byType;
};

// Built on first use, so that a static initialiser in another file can register a type before this
// file's own statics exist.
Registry& RawRegistry() {
  static Registry registry;
  return registry;
}

const Registry& DescribedRegistry() {
  Registry& registry = RawRegistry();
  // The queue is emptied before the loop, so a description that looks up a type itself doesn't run
  // the same functions again. Types registered meanwhile wait for the next lookup.
  for (const auto describe : std::exchange(registry.undescribed, {})) {
    const TypeInfo& info = describe();
    registry.byType[*info.cppType] = &info;
    // emplace keeps an entry that is already there, so of two types with one name the first
    // described is found by name, while both are found by type.
    if (registry.byName.emplace(info.name, &info).first->second != &info) {
      Log::Write(Log::Level::Fault, "two types are named " + info.name);
    }
  }
  return registry;
}

std::string Demangled(const std::type_info& type) {
  // The demangler allocates its result with malloc, hence the free. It gives null on failure, and
  // the mangled name serves instead.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : type.name();
}

}  // namespace

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  const auto found = std::ranges::find_if(fields, [&](const FieldInfo& f) { return f.ops && f.name == fieldName; });
  return found == fields.end() ? nullptr : &*found;
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const {
  // From the back, so that a class's own action hides its base's.
  const auto found =
      std::find_if(actions.rbegin(), actions.rend(), [&](const auto& a) { return a.name == actionName; });
  return found == actions.rend() ? nullptr : &*found;
}

bool TypeInfo::IsA(std::string_view typeName) const {
  return name == typeName || std::ranges::count(bases, typeName) > 0;
}

Value::Map TypeInfo::Save(const void* instance) const {
  Value::Map saved;
  for (const FieldInfo& field : fields) {
    if (field.save) saved[std::string(field.name)] = field.save(field.In(instance));
  }
  return saved;
}

void TypeInfo::Restore(void* instance, const Value::Map& saved) const {
  for (const auto& [key, value] : saved) {
    const auto field = std::ranges::find_if(fields, [&](const FieldInfo& f) { return f.restore && f.name == key; });
    if (field == fields.end()) {
      Log::Warning("{} has no saved field '{}'; it is skipped", name, key);
    } else if (!field->restore(field->In(instance), value)) {
      Log::Warning("the saved field '{}' of {} is of another type; it is skipped", key, name);
    }
  }
}

const TypeInfo* Types::Find(std::string_view name) {
  const auto& types = DescribedRegistry().byName;
  const auto found = types.find(name);
  return found == types.end() ? nullptr : found->second;
}

const TypeInfo* Types::Find(const std::type_info& type) {
  const auto& types = DescribedRegistry().byType;
  const auto found = types.find(type);
  return found == types.end() ? nullptr : found->second;
}

std::vector<const TypeInfo*> Types::all() {
  std::vector<const TypeInfo*> types;
  for (const auto& [name, type] : DescribedRegistry().byName) types.push_back(type);
  return types;
}

std::string Types::NameOf(const std::type_info& type) {
  const std::string name = Demangled(type);
  // The search goes back from the template arguments, so their own scopes don't count:
  // `engine::Foo<engine::Bar>` becomes `Foo<engine::Bar>`.
  const size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

namespace {

std::set<std::type_index>& AddedByCode() {
  static std::set<std::type_index> added;
  return added;
}

}  // namespace

bool detail::MarkAddedByCode(const std::type_info& type) { return AddedByCode().insert(type).second; }

bool Types::IsAddedByCode(const TypeInfo& type) { return type.cppType && AddedByCode().contains(*type.cppType); }

bool Types::Register(const TypeInfo& (*describe)()) {
  RawRegistry().undescribed.push_back(describe);
  return true;
}

TypeInfo& detail::NewTypeInfo(const std::type_info& type) {
  // A deque doesn't move its elements when it grows at the end, so the registry's pointers and the
  // returned reference stay valid.
  static std::deque<TypeInfo> all;
  TypeInfo& info = all.emplace_back();
  info.name = Types::NameOf(type);
  info.cppType = &type;
  info.partOfEngine = Demangled(type).starts_with("engine::");
  return info;
}

FieldInfo& detail::TypeBuilder::AddField(std::string_view name, std::ptrdiff_t offset, const ValueOps* ops) {
  // A class may describe a base's field again, to require it.
  if (ops) std::erase_if(info_.fields, [&](const FieldInfo& field) { return field.ops && field.name == name; });
  // baseOffset_ makes the offset count from the whole object: a field at 8 in a base at 16 gets
  // 24. The result refers into a vector, so adding another field may invalidate it.
  return info_.fields.emplace_back(FieldInfo{.name = name, .offset = baseOffset_ + offset, .ops = ops});
}

void detail::TypeBuilder::AddAction(std::string_view name, ActionInfo::Call call) {
  // An unwanted argument is reported, yet the call is still handed back, so binding goes on.
  info_.actions.push_back({name, [name, call = std::move(call)](const Node* argument, SourceLine where, Reader&) {
                             if (argument) Problems::At(where, "the action '{}' takes no argument", name);
                             return call;
                           }});
}

}  // namespace engine
