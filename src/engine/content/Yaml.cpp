/*
 * Builds a tree of nodes from the events of yaml-cpp's parser. Start events push a level, end
 * events pop it, and finished nodes pass through Finish, which puts them into the innermost open
 * list or map or makes them the root. A bad key is noted and parsing goes on; malformed text or an
 * exceeded limit throws and leaves no root.
 */
#include "engine/content/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>

namespace engine {
namespace {

constexpr size_t maxDepth = 64;
/// Aliases of aliases grow exponentially.
constexpr size_t maxAliasedNodes = 200'000;

size_t CountNodes(const Node& node) {
  size_t count = 1;
  for (const Node& item : node.items) count += CountNodes(item);
  return count;
}

class NodeAssembler : public YAML::EventHandler {
 public:
  explicit NodeAssembler(std::string_view file) : file_(file) { root.where = {file, 1}; }

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(started_, true)) throw YAML::ParserException(mark, "unexpected text after the document");
  }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Finish(New(Node::Kind::Null, mark), anchor); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
    Node node = New(Node::Kind::Scalar, mark);
    node.text = text;
    Finish(std::move(node), anchor);
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    const auto found = anchors_.find(anchor);
    // An anchor is stored once its node is finished, so in `&a [*a]` the alias finds nothing yet.
    if (found == anchors_.end()) throw YAML::ParserException(mark, "an alias inside its own anchor");
    // An alias becomes a full copy, counted before it is made: one to a list of 9 words costs 10.
    aliasedNodes_ += CountNodes(found->second);
    if (aliasedNodes_ > maxAliasedNodes) throw YAML::ParserException(mark, "the aliases expand too far");
    Finish(found->second, YAML::NullAnchor);
  }
  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Open(Node::Kind::List, mark, anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Open(Node::Kind::Map, mark, anchor);
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  Node root;
  std::vector<std::pair<SourceLine, std::string>> errors;

 private:
  struct Level {
    Node node;
    YAML::anchor_t anchor;
    std::optional<Node> key;
  };

  Node New(Node::Kind kind, const YAML::Mark& mark) const {
    return {.kind = kind, .where = {file_, mark.line + 1}, .offset = mark.pos};
  }

  void Open(Node::Kind kind, const YAML::Mark& mark, YAML::anchor_t anchor) {
    if (open_.size() >= maxDepth) throw YAML::ParserException(mark, "nested too deeply");
    open_.push_back({New(kind, mark), anchor});
  }

  void Close() {
    // The level must leave the stack first, since Finish takes the top one for the parent.
    Level level = std::move(open_.back());
    open_.pop_back();
    Finish(std::move(level.node), level.anchor);
  }

  void Finish(Node node, YAML::anchor_t anchor) {
    if (anchor != YAML::NullAnchor) anchors_[anchor] = node;
    if (open_.empty()) {
      root = std::move(node);
    } else if (open_.back().node.isList()) {
      open_.back().node.items.push_back(std::move(node));
    } else if (!open_.back().key) {
      // In a map, nodes arrive as key, value, key, value; the key waits here for its value.
      open_.back().key = std::move(node);
    } else {
      AddEntry(open_.back().node, *std::exchange(open_.back().key, std::nullopt), std::move(node));
    }
  }

  void AddEntry(Node& map, Node key, Node value) {
    if (!key.isScalar()) return errors.push_back({key.where, "a key must be a word"});
    if (map.Find(key.text)) return errors.push_back({key.where, "the key '" + key.text + "' is given twice"});
    value.key = std::move(key.text);
    value.where = key.where;
    map.items.push_back(std::move(value));
  }

  std::string_view file_;
  std::vector<Level> open_;
  std::map<YAML::anchor_t, Node> anchors_;
  size_t aliasedNodes_ = 0;
  bool started_ = false;
};

}  // namespace

ParsedYaml ParseYaml(const std::string& text, std::string_view file) {
  std::istringstream stream(text);
  NodeAssembler assembler(file);
  try {
    YAML::Parser parser(stream);
    while (parser.HandleNextDocument(assembler)) {
    }
  } catch (const YAML::Exception& error) {
    // yaml-cpp counts lines from 0 and marks an unknown place with -1, so the result is kept at 1
    // or more.
    assembler.errors.push_back({{file, std::max(error.mark.line + 1, 1)}, error.msg});
    return {std::nullopt, std::move(assembler.errors)};
  }
  return {std::move(assembler.root), std::move(assembler.errors)};
}

}  // namespace engine
