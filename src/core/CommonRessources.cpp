/*
 * Hands the shared assets to the content system by name, and has the first instance claim
 * `GameManager::Common` on creation and live on through scene changes.
 */
#include "core/CommonRessources.h"

#include "core/GameManager.h"
#include "core/Tiers.h"
#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/text/Font.h"
#include "progress/dialogue/dialogueSO.h"
#include "progress/dialogue/staticDialSO.h"

using namespace engine;

void CommonRessources::Describe(Type<CommonRessources>& type) {
  type.Order(Tier::Services)
      .Field("DoorLockedDial", &CommonRessources::DoorLockedDial)
      .Field("AvoidanceLayer", &CommonRessources::AvoidanceLayer)
      .Field("UI", &CommonRessources::UI)
      .Field("CommonDialogues", &CommonRessources::CommonDialogues)
      .Field("blackMat", &CommonRessources::blackMat)
      .Field("whiteMat", &CommonRessources::whiteMat)
      .Field("RandomColors", &CommonRessources::RandomColors)
      .Field("NormalFont", &CommonRessources::NormalFont)
      .Field("RobotFont", &CommonRessources::RobotFont);
}
ENGINE_COMPONENT(CommonRessources);

void CommonRessources::OnCreate() {
  // The check has to come first: a later copy would otherwise replace the pointer and be kept too.
  // `GameManager::Reset` empties it, so a new run claims it afresh.
  if (GameManager::Common) return object().Destroy();
  GameManager::Common = this;
  object().KeepAcrossScenes();
}
