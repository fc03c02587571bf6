#pragma once

#include <string>
#include <vector>

#include "core/persistence/DataManager.h"
#include "engine/content/Asset.h"
#include "services/platform/AchievementIds.h"

namespace engine {
class Material;
class Mesh;
}  // namespace engine

/// One of the statues hidden in gift boxes.
class Trophy : public engine::Asset {
 public:
  static void Describe(engine::Type<Trophy>& type);

  void OnTrophyCatch() const;

  std::string ID;  ///< The text id of its name.
  engine::AssetPtr<engine::Mesh> mesh;
  std::vector<engine::AssetPtr<engine::Material>> materials;        ///< In the trophy room.
  std::vector<engine::AssetPtr<engine::Material>> UNLIT_materials;  ///< In a gift box.
  bool useLargeBase = false;
  engine::Vec3 offset{0};
  Bobolulu::Achievements::Trophies achievementID{};
  float scale = 1;
};

/// The trophies in the order of the trophy room, each with its state as last read.
class Trophy_List : public engine::Asset {
 public:
  struct TrophyItem {
    static void Describe(engine::Type<TrophyItem>& type);

    bool found() const { return state != TrophyState::None; }
    void GetState();
    /// Only a trophy that was found and is still new changes.
    void SeeTrophy();

    engine::AssetPtr<Trophy> asset;
    TrophyState state = TrophyState::None;
    bool hasChangedState = false;  ///< Seen since the last save.
  };

  static void Describe(engine::Type<Trophy_List>& type);

  std::vector<std::string> trophiesID() const;
  void RetrieveTrophyFromPlayerPrefs();

  std::vector<TrophyItem> trophies;
};
