/*
 * Builds scenes and prefabs in stages. Files are first read into drafts, where prefabs, includes
 * and overrides are merged without touching the scene; Build then creates the objects and attaches
 * their components. Link must come after that, since links in the fields may lead to any object or
 * component of the tree, and Validate after Link, when the fields are filled. Drafts and
 * `components_` hold pointers and views into the parsed nodes, so those nodes must outlive the
 * last of these calls.
 */
#include "engine/content/TreeBuilder.h"

#include "engine/content/Codec.h"
#include "engine/content/Content.h"
#include "engine/scene/Lifecycle.h"

namespace engine {
namespace {

/// Prefabs that each hold several of the next multiply without ever including themselves.
constexpr int maxObjects = 200'000;

void ReadFinite(const Node& node, Vec3& value) {
  // Reads into a copy, so that a value that isn't finite is reported without replacing the old
  // one.
  Vec3 read = value;
  Reader().Read(node, read);
  if (!IsFinite(read)) return Problems::At(node.where, "'{}' must be finite", node.key);
  value = read;
}

}  // namespace

const Object* PrefabRoots::RootOf(const Object& from, std::string_view file) const {
  // One object can be the root of several files, when a prefab is itself based on another prefab.
  const auto [first, last] = files_.equal_range(from.entityId());
  if (std::any_of(first, last, [&](const auto& entry) { return entry.second == file; })) return &from;
  return from.parent() ? RootOf(*from.parent(), file) : nullptr;
}

void TreeBuilder::BuildScene(std::string_view file) {
  std::vector<Draft> drafts;
  WithFile(std::string(file), Content::LineOf(file, 1), [&](const Node& list) { DraftList(list, drafts); });
  // Building starts only when the whole file is drafted, as later overrides can still change
  // drafts made earlier.
  for (Draft& draft : drafts) Build(draft, nullptr, 0);
}

Object* TreeBuilder::BuildPrefab(std::string_view name, Transform* parent) {
  // DraftFromPrefab would give the draft a name even without a file, and Build would then create
  // an empty object.
  if (!Content::ReadYaml(FileOfPrefab(name))) return nullptr;
  Draft draft;
  DraftFromPrefab(name, Content::LineOf(FileOfPrefab(name), 1), draft);
  return &Build(draft, parent, 0);
}

void TreeBuilder::WithFile(const std::string& file, SourceLine from, const Callback<void(const Node&)>& read) {
  if (!Content::Exists(file)) return Problems::At(from, "there is no {}", file);
  // `openFiles_` holds only the files being read right now, so using a prefab twice side by side
  // is fine, while a prefab that leads back to itself is stopped here.
  if (std::ranges::count(openFiles_, file) > 0) return Problems::At(from, "{} includes itself", file);
  // Tested on opening a file, as files are what multiplies: six levels of prefabs with ten
  // children each would make a million objects.
  if (draftCount_ > maxObjects) return Problems::At(from, "too many objects");
  const Node* root = Content::ReadYaml(file);
  if (!root) return;
  openFiles_.push_back(file);
  read(*root);
  openFiles_.pop_back();
}

void TreeBuilder::DraftList(const Node& list, std::vector<Draft>& drafts) {
  if (!Reader().ExpectList(list)) return;
  for (const Node& entry : list.items) {
    ++draftCount_;
    if (entry.Find("include")) {
      DraftInclude(entry, drafts);
      continue;
    }
    // The reference stays valid during the call, because nested lists go into `draft.children` and
    // not into `drafts`.
    DraftObject(entry, drafts.emplace_back());
    if (drafts.back().name.empty()) Problems::At(entry.where, "an object needs 'name' or 'prefab'");
  }
}

void TreeBuilder::DraftInclude(const Node& entry, std::vector<Draft>& drafts) {
  Reader().ExpectKeys(entry, {"include", "overrides"});
  // Kept apart at first, so that the overrides reach only what this include brought in. The
  // include leaves no object of its own; its objects join the list around it.
  std::vector<Draft> included;
  const std::string file = "scenes/" + entry.Find("include")->text + ".yaml";
  WithFile(file, entry.where, [&](const Node& list) { DraftList(list, included); });
  if (const Node* overrides = entry.Find("overrides")) ApplyOverrides(*overrides, included);
  std::ranges::move(included, std::back_inserter(drafts));
}

void TreeBuilder::DraftObject(const Node& node, Draft& draft) {
  const Node* prefab = node.Find("prefab");
  // The prefab comes first, so that what the node itself says overrides it. A prefab based on
  // another repeats this, innermost first.
  if (prefab && Reader().ExpectScalar(*prefab)) DraftFromPrefab(prefab->text, prefab->where, draft);
  Amend(node, draft);
}

void TreeBuilder::DraftFromPrefab(std::string_view name, SourceLine from, Draft& draft) {
  WithFile(FileOfPrefab(name), from, [&](const Node& root) {
    DraftObject(root, draft);
    // Takes the file name from the node, because the string from FileOfPrefab is a temporary and
    // PrefabRoots keeps just a view. Reader::FindObject compares it with the `where.file` of a
    // link.
    draft.prefabFiles.push_back(root.where.file);
  });
  // "village/house" gives "house". Without a slash, npos + 1 wraps to 0 and the whole name is
  // used. If neither of two nested prefabs gives a name, the inner file's name stays.
  if (draft.name.empty()) draft.name = name.substr(name.rfind('/') + 1);
}

void TreeBuilder::Amend(const Node& node, Draft& draft) {
  draft.where = node.where;
  if (!Reader().ExpectKeys(node, {"name", "prefab", "position", "rotation", "scale", "layer", "tag", "active",
                                  "components", "without", "overrides", "children"})) {
    return;
  }
  for (const Node& entry : node.items) AmendPlace(entry, draft);
  // Dropping comes before adding, so a node can drop a component of its prefab and describe it
  // afresh without the old layers. Overrides come last and so reach both the prefab's children and
  // those added here.
  if (const Node* without = node.Find("without")) DropParts(*without, draft);
  if (const Node* components = node.Find("components")) AmendParts(*components, draft);
  if (const Node* children = node.Find("children")) DraftList(*children, draft.children);
  if (const Node* overrides = node.Find("overrides")) ApplyOverrides(*overrides, draft.children);
}

void TreeBuilder::AmendPlace(const Node& entry, Draft& draft) {
  Reader reader;
  if (entry.key == "name" && reader.ExpectScalar(entry)) draft.name = entry.text;
  if (entry.key == "tag" && reader.ExpectScalar(entry)) draft.tag = entry.text;
  if (entry.key == "position") ReadFinite(entry, draft.position);
  if (entry.key == "rotation") reader.Read(entry, draft.rotation);
  if (entry.key == "scale") ReadFinite(entry, draft.scale);
  if (entry.key == "active") reader.Read(entry, draft.active);
  if (entry.key == "layer") {
    // An unknown layer is reported and leaves the draft without one, so Build falls back on the
    // inherited layer.
    draft.layer = Content::FindLayer(entry.text);
    if (!draft.layer) reader.Error(entry, "there is no layer '{}'", entry.text);
  }
}

void TreeBuilder::AmendParts(const Node& components, Draft& draft) {
  if (!Reader().ExpectMap(components)) return;
  for (const Node& entry : components.items) {
    const std::string_view label = entry.key;
    const auto existing = std::ranges::find(draft.parts, label, &Draft::Part::label);
    const TypeInfo* type = Types::Find(label.substr(0, label.find('#')));
    if (existing != draft.parts.end()) {
      // The same label again adds a layer to the existing component, and ReadFields lets later
      // layers override earlier ones. A new label such as "Door#2" makes a second component of
      // type Door.
      existing->layers.push_back(&entry);
    } else if (type && type->makeComponent) {
      draft.parts.push_back({label, type, {&entry}});
    } else {
      Problems::At(entry.where, "'{}' is not a type of component", label);
    }
  }
}

void TreeBuilder::DropParts(const Node& labels, Draft& draft) {
  for (const std::string& label : Reader().As<std::vector<std::string>>(labels)) {
    // Labels must match in full: "Door" doesn't drop "Door#2".
    const size_t dropped = std::erase_if(draft.parts, [&](const Draft::Part& part) { return part.label == label; });
    if (dropped == 0) Problems::At(labels.where, "{} has no {} to do without", draft.name, label);
  }
}

void TreeBuilder::ApplyOverrides(const Node& overrides, std::vector<Draft>& drafts) {
  const auto find = [&](std::string_view path) -> Draft* {
    // "house/door" looks for "house" in this list, then for "door" among its children. The first
    // of several drafts with the same name is taken.
    for (std::vector<Draft>* level = &drafts;;) {
      const size_t slash = path.find('/');
      const auto found = std::ranges::find(*level, path.substr(0, slash), &Draft::name);
      if (found == level->end()) return nullptr;
      if (slash == std::string_view::npos) return &*found;
      level = &found->children;
      path.remove_prefix(slash + 1);
    }
  };
  if (!Reader().ExpectMap(overrides)) return;
  for (const Node& entry : overrides.items) {
    // Looked up anew for each entry, as an earlier override may have added children and moved the
    // drafts in memory.
    Draft* target = find(entry.key);
    if (!target) Problems::At(entry.where, "there is no '{}' to override", entry.key);
    if (entry.Find("prefab")) Problems::At(entry.where, "an override can't change the prefab");
    if (target) Amend(entry, *target);
  }
}

Object& TreeBuilder::Build(Draft& draft, Transform* parent, int inheritedLayer) {
  Object& object = scene_.CreateObject(std::string(draft.name), parent);
  object.transform().SetLocalPosition(draft.position);
  object.transform().SetLocalRotation(draft.rotation);
  object.transform().SetLocalScale(draft.scale);
  // A layer passes down to children that set none; at the top it is the 0 given by the callers.
  object.SetLayer(draft.layer.value_or(inheritedLayer));
  object.SetTag(std::string(draft.tag));
  object.SetActive(draft.active);
  sources_.emplace_back(object.entityId(), draft.where);
  for (const std::string_view file : draft.prefabFiles) roots_.Add(object, file);
  for (Draft::Part& part : draft.parts) {
    Component& component = Lifecycle::Attach(object, *part.type);
    // Must come before the next line, which moves the layers out of the draft.
    sources_.emplace_back(component.entityId(), part.layers.back()->where);
    components_.push_back({&component, std::move(part.layers)});
  }
  for (Draft& child : draft.children) Build(child, &object.transform(), object.layer());
  return object;
}

void TreeBuilder::Link(bool alone) {
  for (const auto& [component, layers] : components_) {
    Reader reader(component->object(), &roots_, alone);
    // Field offsets count from the start of the complete object, which dynamic_cast to void* gives
    // even where the Component part lies elsewhere in it.
    Guarded(component->entityId(),
            [&] { reader.ReadFields(component->typeInfo(), dynamic_cast<void*>(component), layers); });
    for (const Node* layer : layers) {
      // The last layer with `enabled` decides.
      if (const Node* enabled = layer->Find("enabled")) component->SetEnabled(reader.As<bool>(*enabled));
    }
  }
}

void TreeBuilder::Validate() const {
  for (const auto& [component, layers] : components_) {
    Problems problems(layers.back()->where);
    try {
      component->Validate(problems);
    } catch (const GameError& error) {
      problems.Add("{}: {}", component->DebugName(), error.what());
    }
  }
}

}  // namespace engine
