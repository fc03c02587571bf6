/*
 * Moves the main story along without keeping an index of its own: reads and writes go straight to
 * the current save slot. StartNewSegment is the full step, which stores the index, saves, may
 * notify, and then raises the event that the world music listens to. S is set on creation, so that
 * other components can reach the manager when they start.
 */
#include "progress/story/MainStory_Manager.h"

#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "core/Tiers.h"
#include "core/persistence/SlotManager.h"
#include "engine/content/Type.h"
#include "services/sound/SoundSystem.h"
#include "services/sound/WorldMusic_Manager.h"
#include "ui/hud/NotificationsManager.h"

using namespace engine;

void MainStory_Manager::Describe(Type<MainStory_Manager>& type) {
  type.Order(Tier::Managers)
      .Field("ShowNotificationOnStart", &MainStory_Manager::ShowNotificationOnStart)
      .Required("MainStory_Obj", &MainStory_Manager::MainStory_Obj)
      .Field("OnNewSegmentEvent", &MainStory_Manager::OnNewSegmentEvent);
}
ENGINE_COMPONENT(MainStory_Manager);

void MainStory_Manager::OnCreate() { S = this; }

void MainStory_Manager::OnStart() {
  // Index 47 is still an entry of the story and would be announced, so it is excluded by hand; -1
  // needs no test, as Find gives null for it.
  if (ShowNotificationOnStart && CurrentSegment() != afterFinale) ShowSegmentNotification(CurrentSegment());
  if (GameManager::SoundSystem) {
    OnNewSegmentEvent.Add(&*GameManager::SoundSystem->WorldMusic, &WorldMusic_Manager::SetSettings);
  }
}

int MainStory_Manager::CurrentSegment() const { return GameManager::CurrentSlot().MainStoryIndex; }

void MainStory_Manager::SetCurrentSegment(int index) { GameManager::CurrentSlot().MainStoryIndex = index; }

void MainStory_Manager::StartNewSegment(int NewSegmentIndex, bool ShowNotification) {
  SetCurrentSegment(NewSegmentIndex);
  // A negative index, such as -1 for a new game, is set but not saved here.
  if (NewSegmentIndex >= 0) LaunchRuntimeSave(NewSegmentIndex);
  const MainStory_Segment* segment = MainStory_Obj->Find(NewSegmentIndex);
  if (ShowNotification && segment && segment->ShouldShowNotification) ShowSegmentNotification(NewSegmentIndex);
  // Raised last, so a listener that reads CurrentSegment gets the new index. It is raised even for
  // an index without a segment.
  OnNewSegmentEvent.Raise(NewSegmentIndex);
}

void MainStory_Manager::ShowSegmentNotification(int SegmentIndex) const {
  if (!MainStory_Obj->Find(SegmentIndex)) return;
  NotificationsManager::S->AddNotification("MainObjective", MainStory_Obj->GetLocalizedID(SegmentIndex),
                                           MainStory_Obj->DS);
}

void MainStory_Manager::LaunchRuntimeSave(int segmentToSave) {
  // Set before saving, so that a direct call also writes this segment into the slot.
  SetCurrentSegment(segmentToSave);
  SlotManager::S->Save(LevelSpecific::S->Save_AtRuntime, true);
}

AssetPtr<SceneSO> MainStory_Manager::GetCurrentSceneTarget() const {
  const MainStory_Segment* segment = GetCurrentSegment();
  return segment ? segment->TargetScene : nullptr;
}

std::string MainStory_Manager::GetSegmentLocalizedName(int SegmentIndex, languageEnum language) const {
  return MainStory_Obj->GetLocalizedName(SegmentIndex, language);
}
