/*
 * Describes the two item lists and, once each is loaded, reports items that share an id within the
 * same list. Objects and hats are checked apart, so an object and a hat may have the same number.
 */
#include "progress/inventory/InventoryDatabase.h"

#include <set>

#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "progress/inventory/HatSO.h"
#include "progress/inventory/Inventory_Object.h"

using namespace engine;

namespace {

template <class Item>
void CheckIds(const std::vector<AssetPtr<Item>>& items, Problems& problems) {
  std::set<int> ids;
  for (const AssetPtr<Item>& item : items) {
    // Empty entries are passed over. The first item with an id keeps it, and each later one is
    // reported.
    if (item && !ids.insert(item->UniqueID).second) problems.Add("the id of {} is taken", item->assetName());
  }
}

}  // namespace

void InventoryDatabase::Describe(Type<InventoryDatabase>& type) {
  type.Required("Objects", &InventoryDatabase::Objects);
}
ENGINE_ASSET(InventoryDatabase);

void InventoryDatabase::OnLoaded(Problems& problems) { CheckIds(Objects, problems); }

void HatsDatabase::Describe(Type<HatsDatabase>& type) { type.Required("hats", &HatsDatabase::hats); }
ENGINE_ASSET(HatsDatabase);

void HatsDatabase::OnLoaded(Problems& problems) { CheckIds(hats, problems); }
