#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A saved value: nothing, a flag, a number, a text, or a list or map of these.
struct Value {
  using List = std::vector<Value>;
  using Map = std::map<std::string, Value>;

  /// The content if it is a `T`, else null.
  template <class T>
  const T* If() const {
    return std::get_if<T>(&data);
  }
  friend bool operator==(const Value&, const Value&) = default;

  std::variant<std::monostate, bool, int64_t, float, std::string, List, Map> data;
};

}  // namespace engine
