#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/content/Node.h"

/// The files of the content folder, by their path below it. Only listed files can be opened, so no name leads outside.
namespace engine::Content {

bool Exists(std::string_view path);
/// The sorted paths of the files below `folder`, at any depth, that end in `extension`.
std::vector<std::string> List(std::string_view folder, std::string_view extension);
/// Nothing if there is no such file.
std::optional<std::string> ReadText(std::string_view path);
/// Parsed once and kept for the run. Null if there is no such file, or if it is malformed, which is reported.
const Node* ReadYaml(std::string_view path);
/// A place in a file, for reporting problems in formats other than YAML.
SourceLine LineOf(std::string_view path, int line);

/// "#rgb", "#rrggbb", "#rrggbbaa", or "village.grass" from art/palettes/village.yaml; then optionally "@0.5" for alpha.
std::optional<Color> ParseColor(std::string_view text);
/// While one lives, `ParseColor` on this thread finds palettes in these parsed files, by path, and touches nothing
/// else.
class PalettesHere {
 public:
  explicit PalettesHere(const std::map<std::string, Node, std::less<>>& palettes);
  ~PalettesHere();
  PalettesHere(const PalettesHere&) = delete;
  PalettesHere& operator=(const PalettesHere&) = delete;

 private:
  const std::map<std::string, Node, std::less<>>* outer_;
};
/// A layer's number from the `names` of layers.yaml.
std::optional<int> FindLayer(std::string_view name);

/// The content errors of this run so far, each once, as "file:line: message".
const std::vector<std::string>& errors();
/// Throws a `BrokenContent` with the errors, if there are any and the engine's options say to refuse them.
void RefuseIfBroken();

}  // namespace engine::Content
