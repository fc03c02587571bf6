/*
 * Converts states to generic values and back through a list of classes that PERSISTENT_STATE
 * fills. Pack looks a class up by the state's dynamic type and writes a pair of name and fields;
 * Unpack looks it up by that name, makes a blank state and restores the fields into it.
 * PersistentAttributes applies the same field descriptions to the saved object itself and keeps
 * the result in a map.
 */
#include "core/persistence/PersistentState.h"

#include "core/persistence/Serialization.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

// The list is built on first use, so a registration that runs during static initialization finds
// it ready whatever order the source files start in.
std::vector<PersistentStates::Kind>& Kinds() {
  static std::vector<PersistentStates::Kind> kinds;
  return kinds;
}

const TypeInfo& TypeOfState(const PersistentState& state) {
  for (const PersistentStates::Kind& kind : Kinds()) {
    if (*kind.type().cppType == typeid(state)) return kind.type();
  }
  Fail("{} lacks its PERSISTENT_STATE", Types::NameOf(typeid(state)));
}

// Casting to a void pointer gives the address of the complete object, which is what a description
// of the dynamic type works on.
Value::Map FieldsOf(const PersistentState& state) { return TypeOfState(state).Save(dynamic_cast<const void*>(&state)); }

// Lists and maps end each item with a bar, so a list of 1 and true reads "1|True|". A value of no
// handled type gives an empty text.
std::string TextOf(const Value& value) {
  std::string text;
  if (const Value::List* list = value.If<Value::List>()) {
    for (const Value& item : *list) text += TextOf(item) + "|";
  } else if (const Value::Map* map = value.If<Value::Map>()) {
    for (const auto& [key, item] : *map) {
      text += fmt::format("[Key: '{}'] => ['{}']|", key, StringFormatter::Cut(TextOf(item), 50));
    }
  }
  if (const bool* flag = value.If<bool>()) return *flag ? "True" : "False";
  if (const int64_t* integer = value.If<int64_t>()) return fmt::format("{}", *integer);
  if (const float* number = value.If<float>()) return fmt::format("{}", *number);
  if (const std::string* string = value.If<std::string>()) return *string;
  return text;
}

std::string TextOfFields(const Value::Map& fields) {
  std::string text;
  for (const auto& [name, value] : fields) text += fmt::format("[{}] => {{{}}}|", name, TextOf(value));
  return text;
}

}  // namespace

std::string PersistentState::ToString() const { return TextOfFields(FieldsOf(*this)); }

void PersistentAttributes::Describe(Type<PersistentAttributes>& type) {
  type.Saved("Fields", &PersistentAttributes::Fields);
}
PERSISTENT_STATE(PersistentAttributes);

void PersistentAttributes::From(const IPersistentObject& obj) {
  PersistentState::From(obj);
  // The interface is not the first base of a PersistentComponent, so its address differs from the
  // component's. The cast finds the start of the whole object, and a plain pointer conversion
  // would read the wrong memory.
  Fields = obj.savedType().Save(dynamic_cast<const void*>(&obj));
}

void PersistentAttributes::To(IPersistentObject& obj) const {
  obj.savedType().Restore(dynamic_cast<void*>(&obj), Fields);
}

std::string PersistentAttributes::ToString() const { return TextOfFields(Fields); }

bool PersistentStates::Register(Kind kind) {
  Kinds().push_back(kind);
  return true;
}

Value PersistentStates::Pack(const PersistentState& state) {
  return {Value::List{{TypeOfState(state).name}, {FieldsOf(state)}}};
}

std::unique_ptr<PersistentState> PersistentStates::Unpack(const Value& packed) {
  const Value::List* pair = packed.If<Value::List>();
  // The shape is checked step by step, so malformed data gives null instead of a bad access.
  if (!pair || pair->size() != 2) return nullptr;
  const std::string* name = pair->front().If<std::string>();
  const Value::Map* fields = pair->back().If<Value::Map>();
  if (!name || !fields) return nullptr;
  for (const Kind& kind : Kinds()) {
    if (kind.type().name != *name) continue;
    std::unique_ptr<PersistentState> state = kind.make();
    kind.type().Restore(dynamic_cast<void*>(state.get()), *fields);
    return state;
  }
  // No class has this name. Renaming or removing a state class therefore makes every stored block
  // that contains one fail to decode.
  return nullptr;
}
