/*
 * Creates the achievement back-end from a prefab chosen in the scene's data and initialises it.
 */
#include "services/platform/AchievementManager.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"

namespace Bobolulu::Achievements {

ENGINE_COMPONENT(AchievementManagerDummy);

void AchievementManagerFactory::Describe(engine::Type<AchievementManagerFactory>& type) {
  type.Order(Tier::Services).Required("TemplateWin", &AchievementManagerFactory::TemplateWin);
}
ENGINE_COMPONENT(AchievementManagerFactory);

void AchievementManagerFactory::OnCreate() {
  // The prefab decides which back-end is used; its root must carry some AchievementManager, and it
  // lives under this object.
  AchievementManager = &Instantiate(TemplateWin, {.parent = &transform()}).Require<Achievements::AchievementManager>();
  AchievementManager->Initialise();
}

}  // namespace Bobolulu::Achievements
