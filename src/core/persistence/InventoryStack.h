#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

/// Distinct names, stacked by their type.
template <class Kind = std::string, class Name = std::string>
class InventoryStack {
 public:
  struct Entry {
    Kind Type;
    int Count = 0;
  };

  bool Contains(const Kind& type, const Name& name) const {
    const std::vector<Name>* names = GetAll(type);
    return names && std::ranges::find(*names, name) != names->end();
  }
  /// False if the name is there already.
  bool Add(const Kind& type, const Name& name) {
    if (Contains(type, name)) return false;
    Objects[type].push_back(name);
    return true;
  }
  /// Takes off the name that was added last.
  std::optional<Name> Remove(const Kind& type) {
    const auto stack = Objects.find(type);
    if (stack == Objects.end()) return std::nullopt;
    Name name = std::move(stack->second.back());
    stack->second.pop_back();
    if (stack->second.empty()) Objects.erase(stack);
    return name;
  }
  int Count(const Kind& type) const { return GetAll(type) ? static_cast<int>(GetAll(type)->size()) : 0; }
  /// Null for a type without names.
  const std::vector<Name>* GetAll(const Kind& type) const {
    const auto stack = Objects.find(type);
    return stack == Objects.end() ? nullptr : &stack->second;
  }
  std::vector<Entry> Entries() const {
    std::vector<Entry> entries;
    for (const auto& [type, names] : Objects) entries.push_back({type, static_cast<int>(names.size())});
    return entries;
  }

 private:
  std::map<Kind, std::vector<Name>> Objects;  ///< No list is empty.
};
