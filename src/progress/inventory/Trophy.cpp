/*
 * Describes the trophy assets and keeps their list in step with TrophiesManager. Each row holds a
 * copy of its trophy's state: RetrieveTrophyFromPlayerPrefs fills the copies from the manager, and
 * SeeTrophy changes the copy and tells the manager. A change made elsewhere, such as a catch,
 * shows in a row only after the next read.
 */
#include "progress/inventory/Trophy.h"

#include "engine/content/Type.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "progress/inventory/TrophiesManager.h"

void Trophy::Describe(engine::Type<Trophy>& type) {
  type.Required("ID", &Trophy::ID)
      .Required("achievementID", &Trophy::achievementID)
      .Required("mesh", &Trophy::mesh)
      .Field("materials", &Trophy::materials)
      .Field("UNLIT_materials", &Trophy::UNLIT_materials)
      .Field("useLargeBase", &Trophy::useLargeBase)
      .Field("offset", &Trophy::offset)
      .Field("scale", &Trophy::scale);
}
ENGINE_ASSET(Trophy);

void Trophy::OnTrophyCatch() const { TrophiesManager::S().CatchTrophy(*this); }

void Trophy_List::TrophyItem::Describe(engine::Type<TrophyItem>& type) {
  type.Required("asset", &TrophyItem::asset).Shorthand("asset");
}

void Trophy_List::TrophyItem::GetState() { state = TrophiesManager::S().GetTrophyState(*asset); }

// Only Collected passes, so a second look returns early and hasChangedState marks just the first
// one, until the viewer clears it on saving.
void Trophy_List::TrophyItem::SeeTrophy() {
  if (state != TrophyState::Collected) return;
  state = TrophyState::CollectedAndSeen;
  TrophiesManager::S().OnTrophySeen(*asset);
  hasChangedState = true;
}

void Trophy_List::Describe(engine::Type<Trophy_List>& type) { type.Required("trophies", &Trophy_List::trophies); }
ENGINE_ASSET(Trophy_List);

std::vector<std::string> Trophy_List::trophiesID() const {
  std::vector<std::string> ids;
  ids.reserve(trophies.size());
  for (const TrophyItem& row : trophies) ids.push_back(row.asset->ID);
  return ids;
}

void Trophy_List::RetrieveTrophyFromPlayerPrefs() {
  for (TrophyItem& row : trophies) row.GetState();
}
