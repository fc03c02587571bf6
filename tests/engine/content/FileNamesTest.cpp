/*
 * Checks how FileNames finds, in parsed YAML, the files that its values may name. A list of paths
 * and a set of folder rules go in; FindIn then walks a document and fills two lists of indices,
 * one for prefabs and scenes and one for the other files. Paths turns those indices back into
 * text, so that a failed expectation prints names instead of numbers.
 */
#include "engine/content/FileNames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Yaml.h"

using namespace engine;
using testing::ElementsAreArray;

namespace {

const std::vector<std::string> paths{
    "animations/harvester.yaml",
    "art/doors/door.svg",
    "art/palettes/folk.yaml",
    "data/main_story.yaml",
    "data/trophies.yaml",
    "prefabs/doors/door.yaml",
    "scenes/village/arrival.yaml",
    "shaders/grass.glsl",
    "text/dialogue/chase.yaml",
    "text/dialogue/village/arrival.yaml",
    "text/dialogue/village/folk.yaml",
};

std::vector<std::string> Paths(const std::vector<int>& files) {
  std::vector<std::string> named;
  named.reserve(files.size());
  for (const int file : files) named.push_back(paths[static_cast<size_t>(file)]);
  return named;
}

TEST(FileNames, FindsTheFilesThatAFieldMayNameWhateverItHolds) {
  // Only the last rule has a third entry. With it a folder stands for the files below it: {sheet:
  // village} finds two dialogues, while a bare doors finds nothing under art.
  const FileNames names(
      paths, {{"animations"}, {"art", ".svg"}, {"data"}, {"shaders", ".glsl"}, {"text/dialogue", ".yaml", true}});
  using Found = std::vector<std::string>;
  // Text, expected prefabs and scenes, expected others. Prefabs, scenes and palettes are found
  // without a rule here, and trophies/worms finds data/trophies.yaml by its first part.
  const std::vector<std::tuple<std::string, Found, Found>> cases{
      {"{include: village/arrival}", {"scenes/village/arrival.yaml"}, {}},
      {"{prefab: doors/door}", {"prefabs/doors/door.yaml"}, {}},
      {"{mesh: doors/door}", {}, {"art/doors/door.svg"}},
      {"{story: main_story}", {}, {"data/main_story.yaml"}},
      {"{gift: trophies/worms}", {}, {"data/trophies.yaml"}},
      {"{color: folk.paper@0.5}", {}, {"art/palettes/folk.yaml"}},
      {"{sheet: village}", {}, {"text/dialogue/village/arrival.yaml", "text/dialogue/village/folk.yaml"}},
      {"{sheet: chase}", {}, {"text/dialogue/chase.yaml"}},
      {"{states: {Run: harvester}}", {}, {"animations/harvester.yaml"}},
      {"{shader: grass}", {}, {"shaders/grass.glsl"}},
      {"[1.5, main_story.5, /doors/door, ../doors/door, '#ff0000', 'Hello there.', village/nowhere, doors]", {}, {}},
      // In the order written, at any depth.
      {"[{prefab: doors/door, components: {Shape: {mesh: doors/door}}}, {include: village/arrival}, grass]",
       {"prefabs/doors/door.yaml", "scenes/village/arrival.yaml"},
       {"art/doors/door.svg", "shaders/grass.glsl"}},
  };
  for (const auto& [text, parts, rest] : cases) {
    const ParsedYaml parsed = ParseYaml(text, "test.yaml");
    ASSERT_TRUE(parsed.root) << text;
    std::vector<int> foundParts, foundRest;
    names.FindIn(*parsed.root, foundParts, foundRest);
    EXPECT_THAT(Paths(foundParts), ElementsAreArray(parts)) << text;
    EXPECT_THAT(Paths(foundRest), ElementsAreArray(rest)) << text;
  }
}

}  // namespace
