#pragma once

#include <string>
#include <vector>

#include "core/languageEnum.h"
#include "engine/content/Asset.h"

class SceneSO;
class staticDialSO;

/// One step of the main story.
struct MainStory_Segment {
  static void Describe(engine::Type<MainStory_Segment>& type);

  std::string Name;            ///< For authors and the log.
  std::string LocalizationID;  ///< The objective's text.
  bool KeepPreviousName = false;
  engine::AssetPtr<SceneSO> TargetScene;  ///< What the map marks.
  bool ShouldShowNotification = true;
};

/// The main story: entry i describes story index i.
class MainStory_SO : public engine::Asset {
 public:
  static void Describe(engine::Type<MainStory_SO>& type);

  /// Null outside the story.
  const MainStory_Segment* Find(int index) const;
  /// Empty outside the story.
  std::string GetLocalizedID(int index) const;
  std::string GetLocalizedName(int index, languageEnum language) const;
  std::string GetDebugName(int index) const;

  std::vector<MainStory_Segment> Segments;
  engine::AssetPtr<staticDialSO> DS;

 private:
  void OnLoaded(engine::Problems& problems) override;
};
