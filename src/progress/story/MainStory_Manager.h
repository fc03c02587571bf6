#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "progress/story/MainStory_SO.h"

/// Reads and advances the story index, which lives in the save slot: -1 in a new game, 47 after the finale.
class MainStory_Manager : public engine::Component {
 public:
  static constexpr int afterFinale = 47;

  static inline engine::Ref<MainStory_Manager> S;
  static void Describe(engine::Type<MainStory_Manager>& type);

  int CurrentSegment() const;
  /// Neither saves nor tells anybody.
  void SetCurrentSegment(int index);
  /// Sets the index, saves, may announce the objective, then raises `OnNewSegmentEvent`.
  void StartNewSegment(int NewSegmentIndex, bool ShowNotification = true);
  void ShowSegmentNotification(int SegmentIndex) const;
  void LaunchRuntimeSave(int segmentToSave);
  bool IsCurrent(int SegmentIndex) const { return SegmentIndex == CurrentSegment(); }
  bool IsDone(int SegmentIndex) const { return SegmentIndex < CurrentSegment(); }

  /// These three give nothing before the story starts.
  const MainStory_Segment* GetCurrentSegment() const { return MainStory_Obj->Find(CurrentSegment()); }
  std::string GetCurrentSegmentLocalizationID() const { return MainStory_Obj->GetLocalizedID(CurrentSegment()); }
  engine::AssetPtr<SceneSO> GetCurrentSceneTarget() const;
  std::string GetSegmentLocalizedName(int SegmentIndex, languageEnum language) const;

  bool ShowNotificationOnStart = true;
  engine::AssetPtr<MainStory_SO> MainStory_Obj;
  engine::Signal<int> OnNewSegmentEvent;

 private:
  void OnCreate() override;
  void OnStart() override;
};
