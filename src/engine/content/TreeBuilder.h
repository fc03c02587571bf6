#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Node.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/Scene.h"

namespace engine {

class PrefabRoots {
 public:
  void Add(const Object& root, std::string_view file) { files_.emplace(root.entityId(), file); }
  /// The nearest of `from` and its ancestors that is an instance of the prefab in `file`.
  const Object* RootOf(const Object& from, std::string_view file) const;

 private:
  std::multimap<EntityId, std::string_view> files_;
};

/// Turns scene and prefab files into objects: first every object and component, then their fields, so that any link
/// can be followed. It creates nothing, and reports what is wrong instead of throwing.
class TreeBuilder {
 public:
  explicit TreeBuilder(Scene& scene) : scene_(scene) {}

  static std::string FileOfPrefab(std::string_view name) { return "prefabs/" + std::string(name) + ".yaml"; }

  void BuildScene(std::string_view file);
  /// Null if the prefab can't be read.
  Object* BuildPrefab(std::string_view name, Transform* parent);
  /// `alone` is for a prefab that is checked by itself.
  void Link(bool alone = false);
  void Validate() const;

  /// Where each object and component was last written.
  const std::vector<std::pair<EntityId, SourceLine>>& sources() const { return sources_; }

 private:
  /// An object as its prefabs and overrides leave it.
  struct Draft {
    struct Part {
      std::string_view label;
      const TypeInfo* type;
      std::vector<const Node*> layers;
    };

    std::string_view name;
    SourceLine where;
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
    std::optional<int> layer;
    std::string_view tag;
    bool active = true;
    std::vector<Part> parts;
    std::vector<Draft> children;
    std::vector<std::string_view> prefabFiles;
  };
  struct Unlinked {
    Component* component;
    std::vector<const Node*> layers;
  };

  /// Reads a file unless it is already being read, or missing.
  void WithFile(const std::string& file, SourceLine from, const Callback<void(const Node&)>& read);
  void DraftList(const Node& list, std::vector<Draft>& drafts);
  void DraftInclude(const Node& entry, std::vector<Draft>& drafts);
  void DraftObject(const Node& node, Draft& draft);
  void DraftFromPrefab(std::string_view name, SourceLine from, Draft& draft);
  void Amend(const Node& node, Draft& draft);
  void AmendPlace(const Node& entry, Draft& draft);
  void AmendParts(const Node& components, Draft& draft);
  void DropParts(const Node& labels, Draft& draft);
  void ApplyOverrides(const Node& overrides, std::vector<Draft>& drafts);
  Object& Build(Draft& draft, Transform* parent, int inheritedLayer);

  Scene& scene_;
  std::vector<std::string> openFiles_;
  int draftCount_ = 0;
  PrefabRoots roots_;
  std::vector<Unlinked> components_;
  std::vector<std::pair<EntityId, SourceLine>> sources_;
};

}  // namespace engine
