/*
 * Finds the row that a dialogue's name stands for in one of three sheets, two held by the level
 * and one by the common resources. Playing and validating choose the sheet through the same
 * function, but validating just looks for the key and leaves its rotation alone.
 */
#include "progress/dialogue/dialogueSegment.h"

#include "core/CommonRessources.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "engine/scene/Scene.h"
#include "progress/dialogue/dialogueSO.h"

using namespace engine;

namespace {

dialogueSO* SheetOf(dialogueType type, const LevelSpecific& level, const CommonRessources* common) {
  switch (type) {
    case dialogueType::SceneSpecific:
      return level.SceneDialogues.get();
    case dialogueType::LocationSpecific:
      return level.LocationDialogues.get();
    case dialogueType::Common:
      return common ? common->CommonDialogues.get() : nullptr;
  }
  return nullptr;
}

}  // namespace

void dialogueSegment::Describe(Type<dialogueSegment>& type) {
  type.Field("ID", &dialogueSegment::ID).Field("dialType", &dialogueSegment::dialType).Shorthand("ID");
}

const DialRow* dialogueSegment::GetSegment(const LevelSpecific& levelSpecific) const {
  dialogueSO* sheet = SheetOf(dialType, levelSpecific, GameManager::Common.get());
  return sheet && !ID.empty() ? sheet->GetRow(ID) : nullptr;
}

void dialogueSegment::Validate(const Object& holder, Problems& problems) const {
  // An empty ID names no dialogue, which is allowed.
  if (ID.empty()) return;
  // A prefab that is checked by itself has no sheets to look in.
  const auto* level = holder.scene().FindFirst<LevelSpecific>();
  if (!level) return;
  // Without a common object in the game manager, the holder's own scene is searched for one.
  const auto* common = GameManager::Common ? GameManager::Common.get() : holder.scene().FindFirst<CommonRessources>();
  const dialogueSO* sheet = SheetOf(dialType, *level, common);
  // A sheet that isn't there is reported like a missing key.
  if (!sheet || !sheet->list.contains(ID)) problems.Add("the {} sheet has no dialogue '{}'", EnumName(dialType), ID);
}
