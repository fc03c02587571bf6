/*
 * Loads all the content and builds the prefabs and scenes without creating them, so that errors in
 * them get reported. The YAML files are read first, then palettes, assets and prefabs are checked,
 * then the scenes are built, and the registered rules see those scenes together. Last, UsageWalk
 * follows names from the same scenes to find components that nothing places.
 */
#include "engine/content/ContentCheck.h"

#include <deque>
#include <set>

#include "engine/content/AssetLibrary.h"
#include "engine/content/Content.h"
#include "engine/content/Reader.h"
#include "engine/content/TreeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneDirector.h"

namespace engine {
namespace {

std::vector<SceneRule>& SceneRules() {
  // Made on the first call, so a rule can be registered during static initialisation, whatever
  // order the source files start in.
  static std::vector<SceneRule> rules;
  return rules;
}

void CheckPalettes() {
  for (const std::string& path : Content::List("art/palettes", ".yaml")) {
    const Node* palette = Content::ReadYaml(path);
    if (!palette || !Reader().ExpectMap(*palette)) continue;
    for (const Node& entry : palette->items) {
      // ParseColor also takes names such as "village.grass", so the test for '#' is what stops an
      // entry from referring to another palette.
      if (!entry.text.starts_with('#') || !Content::ParseColor(entry.text)) {
        Problems::At(entry.where, "'{}' must be a colour such as \"#aabbcc\"", entry.key);
      }
    }
  }
}

void CheckPrefabs() {
  constexpr std::string_view folder = "prefabs/", extension = ".yaml";
  for (const std::string& path : Content::List("prefabs", extension)) {
    // "prefabs/temple/gate.yaml" has 24 characters; without the 8 in front and the 5 at the end,
    // "temple/gate" is left.
    const std::string name = path.substr(folder.size(), path.size() - folder.size() - extension.size());
    Scene scene("", -1);
    TreeBuilder builder(scene);
    builder.BuildPrefab(name, nullptr);
    builder.Link(true);
  }
}

/// Finds the component types that content names, following every word that is the name of a prefab, a piece of a
/// scene or a data file.
class UsageWalk {
 public:
  void VisitFile(const std::string& path) {
    const Node* root = Content::ReadYaml(path);
    // Marked before it is walked, so files that name each other don't recurse forever.
    if (root && visited_.insert(path).second) Visit(*root);
  }

  /// The game itself is built without the development tools, so a listed scene that names one could not load.
  static void RefuseDevelopmentTool(const Node& entry, const TypeInfo* type) {
    if (type && type->developmentOnly)
      Problems::At(entry.where, "{} is a development tool: the game is built without it", type->name);
  }

  std::set<std::string, std::less<>> usedTypes;

 private:
  void Visit(const Node& node) {
    if (node.key == "components") {
      for (const Node& entry : node.items) {
        // "Door#2" is looked up as "Door"; without a '#', substr keeps the whole key.
        const TypeInfo* type = Types::Find(entry.key.substr(0, entry.key.find('#')));
        RefuseDevelopmentTool(entry, type);
        Use(type);
      }
    }
    if (node.isScalar()) {
      VisitFile(TreeBuilder::FileOfPrefab(node.text));
      if (node.key == "include") VisitFile(SceneDirector::FileOf(node.text));
      VisitFile("data/" + node.text + ".yaml");
      // "items/sword" tries data/items/sword.yaml above and data/items.yaml here. Without a slash
      // both paths are the same, and visited_ stops the second walk.
      VisitFile("data/" + node.text.substr(0, node.text.rfind('/')) + ".yaml");
    }
    for (const Node& item : node.items) Visit(item);
  }

  void Use(const TypeInfo* type) {
    if (!type) return;
    usedTypes.insert(type->name);
    // A base counts as used when only a type derived from it is placed.
    usedTypes.insert(type->bases.begin(), type->bases.end());
  }

  std::set<std::string> visited_;
};

std::vector<std::string> UnusedComponents(const std::vector<CheckedScene>& scenes) {
  UsageWalk walk;
  for (const CheckedScene& checked : scenes) walk.VisitFile(std::string(checked.where.file));
  std::vector<std::string> unused;
  for (const TypeInfo* type : Types::all()) {
    if (type->makeComponent && !type->partOfEngine && !Types::IsAddedByCode(*type) &&
        !walk.usedTypes.contains(type->name))
      unused.push_back(type->name);
  }
  return unused;
}

}  // namespace

SourceLine CheckedScene::SourceOf(const Entity& entity) const {
  const auto found = std::ranges::find(sources, entity.entityId(), &std::pair<EntityId, SourceLine>::first);
  return found == sources.end() ? where : found->second;
}

bool RegisterSceneRule(SceneRule rule) {
  SceneRules().push_back(rule);
  return true;
}

std::vector<std::string> CheckContent() {
  for (const std::string& path : Content::List("", ".yaml")) Content::ReadYaml(path);
  CheckPalettes();
  System::Get<AssetLibrary>().LoadAll();
  CheckPrefabs();

  // Deques, because growing one at its end leaves references to its elements valid, and each
  // CheckedScene refers to its Scene.
  std::deque<Scene> scenes;
  std::deque<TreeBuilder> builders;
  std::vector<CheckedScene> listed;
  for (const std::string& name : Scenes::names()) {
    const std::string file = SceneDirector::FileOf(name);
    Scene& scene = scenes.emplace_back(name, Scenes::IndexOf(name));
    TreeBuilder& builder = builders.emplace_back(scene);
    builder.BuildScene(file);
    builder.Link();
    builder.Validate();
    // Workshop scenes are still built and validated, but no rule sees them, and a component that
    // only they place counts as unused.
    if (!name.starts_with("workshop/")) listed.push_back({scene, Content::LineOf(file, 1), builder.sources()});
  }
  for (const SceneRule rule : SceneRules()) Guarded({}, [&] { rule(listed); });
  return UnusedComponents(listed);
}

}  // namespace engine
