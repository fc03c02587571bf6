#pragma once

#include <vector>

#include "events/EventTrigger.h"
#include "events/SideEvent.h"
#include "progress/dialogue/dialogueSegment.h"

class MountainVillage_Pottery;
class MountainVillage_Slime;

/// A slime shows off six pots, and takes it worse with each that breaks. All six in one visit earn a trophy.
class MountainVillage_PotteryGallery : public SideEvent {
 public:
  static void Describe(engine::Type<MountainVillage_PotteryGallery>& type);
  void OnPotteryDestroyed() { ++destroyedCount; }

  engine::Ref<MountainVillage_Slime> slime;
  engine::Ref<Bobolulu::Event::EventTrigger> trigger_insideHouse;
  std::vector<engine::Ref<MountainVillage_Pottery>> potteries;
  engine::Ref<engine::Object> object_trophy;

  int destroyedCount = 0;

 private:
  void Validate(engine::Problems& problems) const override;
  void OnStart() override;
  engine::Sequence EventsCoroutine() override;
  engine::Sequence _AfterBreaking(int count, dialogueSegment line);

  bool hasDestroyedPotteries = false;  ///< On an earlier visit.
};
