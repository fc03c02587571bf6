#include "progress/dialogue/dialogueSegment.h"

#include "core/CommonRessources.h"
#include "core/GameManager.h"
#include "core/LevelSpecific.h"
#include "engine/content/Type.h"
#include "progress/dialogue/dialogueSO.h"

using namespace engine;

void dialogueSegment::Describe(Type<dialogueSegment>& type) {
  type.Field("ID", &dialogueSegment::ID).Field("dialType", &dialogueSegment::dialType).Shorthand("ID");
}

dialogueSO* dialogueSegment::GetSheet(const LevelSpecific& levelSpecific) const {
  if (dialType == dialogueType::SceneSpecific) return levelSpecific.SceneDialogues.get();
  if (dialType == dialogueType::LocationSpecific) return levelSpecific.LocationDialogues.get();
  return GameManager::Common ? GameManager::Common->CommonDialogues.get() : nullptr;
}

const DialRow* dialogueSegment::GetSegment(const LevelSpecific& levelSpecific) const {
  dialogueSO* sheet = GetSheet(levelSpecific);
  return sheet ? sheet->GetRow(ID) : nullptr;
}
