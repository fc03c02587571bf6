#pragma once

#include <map>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/TypeInfo.h"
#include "engine/scene/System.h"

namespace engine {

/// Loads assets on first use and keeps them for the run.
class AssetLibrary : public System {
 public:
  ~AssetLibrary() override;

  /// Null if there is none of that name. What it finds in a data file may be of another type.
  AssetPtr<Asset> Find(const TypeInfo& type, std::string_view name);
  /// One asset for all the instances of the prefab that writes it in place.
  AssetPtr<Asset> MakeInPlace(const TypeInfo& wanted, const Node& node);
  void LoadAll();

 private:
  using InPlaceKey = std::tuple<std::string_view, int, std::string_view>;  ///< File, offset and type.

  AssetPtr<Asset> FindInYaml(std::string_view folder, std::string_view name);
  AssetPtr<Asset> FindInFile(const TypeInfo& type, std::string_view name);
  AssetPtr<Asset> FindProvided(const TypeInfo& type, std::string_view name);
  void LoadYamlFile(std::string_view folder, const std::string& path);
  static const TypeInfo* TypeNamedIn(const Node& node, const TypeInfo* fallback);
  static AssetPtr<Asset> Make(const TypeInfo& type, std::string_view name, SourceLine where);
  static AssetPtr<Asset> Named(AssetPtr<Asset> asset, std::string_view name, SourceLine where);
  static void Fill(Asset& asset, const TypeInfo& type, const Node& node);

  std::map<std::string, AssetPtr<Asset>, std::less<>> named_;  ///< By folder, name and extension.
  std::map<InPlaceKey, AssetPtr<Asset>> inPlace_;
};

}  // namespace engine
