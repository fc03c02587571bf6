#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A place in the content. `file` is the path below the content folder, and lives as long as the program.
struct SourceLine {
  std::string_view file;
  int line = 0;
};

/// A piece of parsed YAML that knows where it was written.
struct Node {
  enum class Kind { Null, Scalar, List, Map };

  bool isNull() const { return kind == Kind::Null; }
  bool isScalar() const { return kind == Kind::Scalar; }
  bool isList() const { return kind == Kind::List; }
  bool isMap() const { return kind == Kind::Map; }
  /// A map's value for `key`, or null.
  const Node* Find(std::string_view wanted) const;

  Kind kind = Kind::Null;
  SourceLine where;
  int offset = -1;          ///< In its file; -1 for a node made by code.
  std::string key;          ///< Set when this is a value in a map.
  std::string text;         ///< Of a scalar.
  std::vector<Node> items;  ///< Of a list or a map, in written order.
};

}  // namespace engine
