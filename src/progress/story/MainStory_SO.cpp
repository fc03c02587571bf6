/*
 * Holds the story's entries and, as the asset loads, checks them against the game's own table of
 * indices. Lookups go through Find, so an index outside the list ends in null, an empty key or a
 * message rather than a read out of bounds. Notifications, the text check and localized names
 * share GetLocalizedID, so they agree on which text a segment borrows.
 */
#include "progress/story/MainStory_SO.h"

#include "core/SceneSO.h"
#include "engine/content/Type.h"
#include "progress/dialogue/staticDialSO.h"
#include "progress/story/Story.h"

using namespace engine;

namespace {

// Only for an index that Find rejects: it calls any that isn't negative too high.
std::string OutOfRange(int index) { return index < 0 ? "Index is too low!" : "Index is too high!"; }

}  // namespace

void MainStory_Segment::Describe(Type<MainStory_Segment>& type) {
  type.Field("Name", &MainStory_Segment::Name)
      .Field("LocalizationID", &MainStory_Segment::LocalizationID)
      .Field("KeepPreviousName", &MainStory_Segment::KeepPreviousName)
      .Field("TargetScene", &MainStory_Segment::TargetScene)
      .Field("ShouldShowNotification", &MainStory_Segment::ShouldShowNotification);
}

void MainStory_SO::Describe(Type<MainStory_SO>& type) {
  type.Required("Segments", &MainStory_SO::Segments).Required("DS", &MainStory_SO::DS);
}
ENGINE_ASSET(MainStory_SO);

void MainStory_SO::OnLoaded(Problems& problems) {
  if (std::ssize(Segments) != Story::count)
    problems.Add("the story has {} entries where the game knows {}", Segments.size(), int(Story::count));
  for (int index = 0; index < std::ssize(Segments); ++index) {
    // Past the table Story::Name is empty, so a surplus entry with a name is reported here as well
    // as by the count.
    if (Segments[index].Name != Story::Name(index))
      problems.Add("story index {} is named '{}' where the game calls it '{}'", index, Segments[index].Name,
                   Story::Name(index));
  }
  for (int index = 0; DS && index < std::ssize(Segments); ++index) {
    const std::string key = GetLocalizedID(index);
    if (!DS->list.contains(key)) problems.Add("story index {} has no objective text '{}'", index, key);
  }
}

const MainStory_Segment* MainStory_SO::Find(int index) const {
  return index >= 0 && index < std::ssize(Segments) ? &Segments[index] : nullptr;
}

// Walks back to the nearest segment that doesn't keep the previous name: if 5 and 6 keep it and 4
// doesn't, index 6 gives the ID of 4. If the flags run down to entry 0, the index ends at -1 and
// the result is empty.
std::string MainStory_SO::GetLocalizedID(int index) const {
  while (Find(index) && Segments[index].KeepPreviousName) --index;
  return Find(index) ? Segments[index].LocalizationID : "";
}

std::string MainStory_SO::GetLocalizedName(int index, languageEnum language) const {
  return Find(index) ? DS->GetString(GetLocalizedID(index), language) : OutOfRange(index);
}

std::string MainStory_SO::GetDebugName(int index) const {
  return Find(index) ? Segments[index].Name : OutOfRange(index);
}
