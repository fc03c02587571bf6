#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/Node.h"

namespace engine {

class Problems;
template <class T>
class Type;

/// Shared, mutable data that is loaded on first use and kept for the run. A class derives from this, declares
/// `static void Describe(Type<T>&)` and registers with `ENGINE_ASSET(T)`. Code may also make assets of its own.
class Asset {
 public:
  virtual ~Asset() = default;

  /// "village/house"; empty for one written in place or made by code.
  const std::string& assetName() const { return assetName_; }
  SourceLine assetSource() const { return assetSource_; }

  /// After its fields are read: derive what depends on them, and report what is wrong with them.
  virtual void OnLoaded(Problems&) {}

 private:
  friend class AssetLibrary;

  std::string assetName_;
  SourceLine assetSource_;
};

/// A field of this type is written as an asset's name, or as the asset's own fields in place.
template <class T>
using AssetPtr = std::shared_ptr<T>;

namespace detail {
AssetPtr<Asset> LoadAsset(const std::type_info& type, std::string_view name);
}

/// The asset of that name. Throws a `GameError` if there is none.
template <class T>
AssetPtr<T> LoadAsset(std::string_view name) {
  return std::static_pointer_cast<T>(detail::LoadAsset(typeid(T), name));
}

}  // namespace engine
