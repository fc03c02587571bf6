/*
 * Turns a type and a name into a shared asset, made on first request and handed out again after
 * that. `LoadAsset` goes through `Find`, which looks in YAML or in a file of the type's own format
 * and then asks the type's `provide`. Assets written inside other content come through
 * `MakeInPlace`. Lookups from files list an asset before filling it, so a request made meanwhile
 * gets the same, half-filled object.
 */
#include "engine/content/AssetLibrary.h"

#include <set>

#include "engine/content/Content.h"
#include "engine/content/ContentStore.h"
#include "engine/content/Reader.h"

namespace engine {
namespace {

/// "art/village/house.svg" in "art" is "village/house".
std::string_view NameOfFile(std::string_view folder, std::string_view path) {
  // In the example the folder takes 3 characters and the last dot is at 17, so 17 - 3 - 1 = 13
  // characters are kept from place 4 on. The result points into `path`.
  return path.substr(folder.size() + 1, path.rfind('.') - folder.size() - 1);
}

}  // namespace

ENGINE_SYSTEM(AssetLibrary);

// The `LoadAsset` template casts without a check, so the type is verified here.
AssetPtr<Asset> detail::LoadAsset(const std::type_info& type, std::string_view name) {
  const TypeInfo* wanted = Types::Find(type);
  if (!wanted) Fail("{} lacks its ENGINE_ASSET", Types::NameOf(type));
  AssetPtr<Asset> asset = System::Get<AssetLibrary>().Find(*wanted, name);
  const Asset* found = asset.get();
  // Comes before the test below, so that refused content ends with its collected errors and not
  // with a mere missing asset.
  Content::RefuseIfBroken();
  if (!found || !Types::Find(typeid(*found))->IsA(wanted->name)) Fail("there is no {} '{}'", wanted->name, name);
  return asset;
}

AssetLibrary::~AssetLibrary() {
  // Assets may name each other in a ring, which only emptying their fields breaks.
  const Counterpart same = [](EntityId id) { return id; };
  for (const auto& [key, asset] : named_) {
    const Asset& loaded = *asset;
    const TypeInfo& type = *Types::Find(typeid(loaded));
    // `named_` still owns each asset while a blank one's fields are copied over it, so none of
    // them dies in the middle of the loop.
    const std::unique_ptr<Asset> blank(type.makeAsset());
    for (const FieldInfo& field : type.fields) {
      if (field.ops)
        field.ops->copy(field.In(dynamic_cast<void*>(asset.get())), field.In(dynamic_cast<void*>(blank.get())), same);
    }
  }
}

AssetPtr<Asset> AssetLibrary::Find(const TypeInfo& type, std::string_view name) {
  AssetPtr<Asset> asset = type.parseFile ? FindInFile(type, name) : FindInYaml(type.folder, name);
  return asset || !type.provide ? asset : FindProvided(type, name);
}

AssetPtr<Asset> AssetLibrary::FindInYaml(std::string_view folder, std::string_view name) {
  const std::string key = fmt::format("{}/{}", folder, name);
  if (const auto loaded = named_.find(key); loaded != named_.end()) return loaded->second;

  const Node* file = Content::ReadYaml(key + ".yaml");
  const Node* node = file;
  // With the folder `props`, `village/house` is tried as `props/village/house.yaml`, then as
  // `house` under `assets` in `props/village.yaml`. A file that has such a table is no asset
  // itself.
  if (!file || file->Find("assets")) {
    const size_t slash = key.rfind('/');
    file = Content::ReadYaml(key.substr(0, slash) + ".yaml");
    const Node* table = file ? file->Find("assets") : nullptr;
    node = table ? table->Find(key.substr(slash + 1)) : nullptr;
  }
  // An entry without a `type` takes its file's. A missing node gives null without a report.
  const TypeInfo* type = node ? TypeNamedIn(node->Find("type") ? *node : *file, nullptr) : nullptr;
  if (!type) return nullptr;
  // Listed before it is filled, so that it can name itself.
  AssetPtr<Asset> asset = named_[key] = Make(*type, name, node->where);
  Fill(*asset, *type, *node);
  return asset;
}

AssetPtr<Asset> AssetLibrary::FindInFile(const TypeInfo& type, std::string_view name) {
  const std::string path = fmt::format("{}/{}{}", type.folder, name, type.extension);
  const std::string key = type.name + ":" + path;
  if (const auto loaded = named_.find(key); loaded != named_.end()) return loaded->second;
  std::optional<ReadAhead::File> file = TakeContentFile(path, true);
  if (!file) return nullptr;
  Problems problems(Content::LineOf(path, 1));
  if (file->asset && file->assetType == &type) {
    AssetPtr<Asset> asset = named_[key] = Named(std::move(file->asset), name, problems.where());
    // Found while the file was parsed ahead, and reported now. The message is passed as an
    // argument because braces in it would upset a format string.
    for (const auto& [where, message] : file->assetProblems) Problems::At(where, "{}", message);
    asset->OnLoaded(problems);
    return asset;
  }
  AssetPtr<Asset> asset = named_[key] = Make(type, name, problems.where());
  type.parseFile(*asset, file->text.value_or(""), problems);
  asset->OnLoaded(problems);
  return asset;
}

AssetPtr<Asset> AssetLibrary::FindProvided(const TypeInfo& type, std::string_view name) {
  const std::string key = fmt::format("{}:{}", type.name, name);
  if (const auto loaded = named_.find(key); loaded != named_.end()) return loaded->second;
  const AssetPtr<Asset> asset = Make(type, name, {});
  // Listed only once `provide` accepts it, so a refused name is asked again next time.
  return type.provide(*asset, name) ? named_[key] = asset : nullptr;
}

AssetPtr<Asset> AssetLibrary::MakeInPlace(const TypeInfo& wanted, const Node& node) {
  const InPlaceKey key{node.where.file, node.offset, wanted.name};
  if (const auto made = inPlace_.find(key); made != inPlace_.end()) return made->second;
  const TypeInfo* type = TypeNamedIn(node, &wanted);
  if (!type) return nullptr;
  AssetPtr<Asset> asset = Make(*type, "", node.where);
  // An asset whose node has a negative offset is not kept, so a second call for such a node makes
  // a new one.
  if (node.offset >= 0) inPlace_[key] = asset;
  Fill(*asset, *type, node);
  return asset;
}

const TypeInfo* AssetLibrary::TypeNamedIn(const Node& node, const TypeInfo* fallback) {
  // An asset's own field may be called "type".
  const Node* name = fallback && fallback->FindField("type") ? nullptr : node.Find("type");
  const TypeInfo* type = name ? Types::Find(name->text) : fallback;
  if (type && type->makeAsset) return type;
  if (name) Problems::At(name->where, "'{}' is not a type of asset", name->text);
  if (!name) Problems::At(node.where, "an asset needs 'type'");
  return nullptr;
}

AssetPtr<Asset> AssetLibrary::Make(const TypeInfo& type, std::string_view name, SourceLine where) {
  return Named(AssetPtr<Asset>(type.makeAsset()), name, where);
}

AssetPtr<Asset> AssetLibrary::Named(AssetPtr<Asset> asset, std::string_view name, SourceLine where) {
  asset->assetName_ = name;
  asset->assetSource_ = where;
  return asset;
}

void AssetLibrary::Fill(Asset& asset, const TypeInfo& type, const Node& node) {
  // The fields are found from the start of the complete object, which `dynamic_cast<void*>` gives
  // whatever the bases are.
  Reader().ReadFields(type, dynamic_cast<void*>(&asset), node);
  Problems problems(node.where);
  asset.OnLoaded(problems);
}

void AssetLibrary::LoadAll() {
  // Several types may share a folder, and its files are to be visited once.
  std::set<std::string_view> yamlFolders;
  for (const TypeInfo* type : Types::all()) {
    if (!type->makeAsset) continue;
    if (!type->parseFile) {
      yamlFolders.insert(type->folder);
      continue;
    }
    for (const std::string& path : Content::List(type->folder, type->extension)) {
      FindInFile(*type, NameOfFile(type->folder, path));
    }
  }
  for (const std::string_view folder : yamlFolders) {
    for (const std::string& path : Content::List(folder, ".yaml")) LoadYamlFile(folder, path);
  }
}

void AssetLibrary::LoadYamlFile(std::string_view folder, const std::string& path) {
  const Node* file = Content::ReadYaml(path);
  const Node* table = file ? file->Find("assets") : nullptr;
  const std::string_view name = NameOfFile(folder, path);
  if (!table) {
    FindInYaml(folder, name);
  } else if (Reader reader; reader.ExpectKeys(*file, {"type", "assets"}) && reader.ExpectMap(*table)) {
    // In `village.yaml` the entry `house` gives `village/house`, which `FindInYaml` takes apart
    // again.
    for (const Node& entry : table->items) FindInYaml(folder, fmt::format("{}/{}", name, entry.key));
  }
}

}  // namespace engine
