/*
 * Converts typed C++ values to the generic Value that saves are made of, and back. The compiler
 * picks a Saver by type, and the ones for vectors, lists and maps call the Saver of their
 * elements, so nested types work as long as each level has one. `Type::Saved` in Type.h ties these
 * functions to the fields of a described class.
 */
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Value.h"
#include "engine/content/Codec.h"

namespace engine {

/// How a type turns into a saved value and back. `Restore` returns false for a value of another type.
/// A field whose type has no saver can't be marked as saved: it doesn't compile.
template <class V>
struct Saver;

template <class V>
  requires std::is_same_v<V, bool> || std::is_same_v<V, int64_t> || std::is_same_v<V, float> ||
           std::is_same_v<V, std::string>
struct Saver<V> {
  static Value Save(const V& value) { return {value}; }
  static bool Restore(V& value, const Value& saved) {
    // `If` gives null when the value holds another type, and then `value` stays as it was.
    const V* stored = saved.If<V>();
    if (stored) value = *stored;
    return stored != nullptr;
  }
};

template <class V>
  requires std::is_same_v<V, int> || std::is_enum_v<V>
struct Saver<V> {
  // An enum is saved as its number, so its enumerators must keep their numbers for existing saves
  // to mean the same.
  static Value Save(V value) { return {static_cast<int64_t>(value)}; }
  static bool Restore(V& value, const Value& saved) {
    const int64_t* stored = saved.If<int64_t>();
    // Refuses what an int can't hold, such as 3000000000, instead of cutting it down.
    if (!stored || !std::in_range<int>(*stored)) return false;
    value = static_cast<V>(*stored);
    return true;
  }
};

template <glm::length_t size, class Number>
struct Saver<glm::vec<size, Number>> {
  static Value Save(glm::vec<size, Number> vector) {
    Value::List saved;
    for (int i = 0; i < size; ++i) saved.push_back(Saver<Number>::Save(vector[i]));
    return {std::move(saved)};
  }
  static bool Restore(glm::vec<size, Number>& vector, const Value& saved) {
    const Value::List* items = saved.If<Value::List>();
    if (!items || items->size() != size) return false;
    // Filled apart from the target, so a bad channel halfway leaves `vector` untouched.
    glm::vec<size, Number> restored;
    for (int i = 0; i < size; ++i) {
      if (!Saver<Number>::Restore(restored[i], (*items)[i])) return false;
    }
    vector = restored;
    return true;
  }
};

template <>
struct Saver<Value> {
  static Value Save(const Value& value) { return value; }
  // Takes a value of whatever type, so this one can't fail.
  static bool Restore(Value& value, const Value& saved) {
    value = saved;
    return true;
  }
};

template <Described V>
struct Saver<V> {
  static Value Save(const V& value) { return {TypeOf<V>().Save(&value)}; }
  static bool Restore(V& value, const Value& saved) {
    const Value::Map* fields = saved.If<Value::Map>();
    // The result only says whether there was a map, not how each field in it fared.
    if (fields) TypeOf<V>().Restore(&value, *fields);
    return fields != nullptr;
  }
};

template <class V>
struct Saver<std::vector<V>> {
  static Value Save(const std::vector<V>& list) {
    Value::List saved;
    for (const V& item : list) saved.push_back(Saver<V>::Save(item));
    return {std::move(saved)};
  }
  static bool Restore(std::vector<V>& list, const Value& saved) {
    const Value::List* items = saved.If<Value::List>();
    if (!items) return false;
    std::vector<V> restored;
    for (const Value& item : *items) {
      // Elements must be default-constructible. One that fails refuses the whole list, and the old
      // one stays.
      V value{};
      if (!Saver<V>::Restore(value, item)) return false;
      restored.push_back(std::move(value));
    }
    list = std::move(restored);
    return true;
  }
};

template <class V, class Compare>
struct Saver<std::map<std::string, V, Compare>> {
  using Map = std::map<std::string, V, Compare>;

  static Value Save(const Map& map) {
    Value::Map saved;
    for (const auto& [key, item] : map) saved[key] = Saver<V>::Save(item);
    return {std::move(saved)};
  }
  static bool Restore(Map& map, const Value& saved) {
    const Value::Map* items = saved.If<Value::Map>();
    if (!items) return false;
    Map restored;
    for (const auto& [key, item] : *items) {
      // `restored[key]` creates a default element for Restore to fill; as with lists, `map` is
      // replaced only once all have succeeded.
      if (!Saver<V>::Restore(restored[key], item)) return false;
    }
    map = std::move(restored);
    return true;
  }
};

}  // namespace engine
