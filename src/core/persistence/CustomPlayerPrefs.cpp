/*
 * Keeps one store of saved data for the run: the save file, opened on first use, unless
 * `SwitchToPlayerPrefs` puts the engine's store in its place.
 */
#include "core/persistence/CustomPlayerPrefs.h"

#include "core/persistence/EnginePlayerPrefs.h"
#include "core/persistence/SteamPlayerPrefs.h"

using namespace engine;

namespace {

struct PrefsOfRun : System {
  std::unique_ptr<PlayerPrefsInterface> playerPrefs;
};
ENGINE_SYSTEM(PrefsOfRun);

}  // namespace

void CustomPlayerPrefs::SwitchToPlayerPrefs() {
  System::Get<PrefsOfRun>().playerPrefs = std::make_unique<EnginePlayerPrefs>();
}

PlayerPrefsInterface& CustomPlayerPrefs::store() {
  std::unique_ptr<PlayerPrefsInterface>& installed = System::Get<PrefsOfRun>().playerPrefs;
  if (installed) return *installed;
  auto saveFile = std::make_unique<SteamPlayerPrefs>();
  saveFile->Init();  // May install the other store.
  // `installed` is a reference, so it shows a store that `Init` has put in, and that one is kept.
  if (!installed) installed = std::move(saveFile);
  return *installed;
}
