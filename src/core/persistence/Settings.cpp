/*
 * Holds one settings record for the run, which S() creates on its first call and whose constructor
 * loads it through its block. Changes, the list of slot names among them, stay in this object
 * until Save passes them to the block.
 */
#include "core/persistence/Settings.h"

#include "core/persistence/CustomPlayerPrefs.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

// Optional, so that the prefs are read at the first call of S() and not when the system is
// created.
struct SettingsOfRun : System {
  std::optional<Settings> settings;
};
ENGINE_SYSTEM(SettingsOfRun);

}  // namespace

void Settings::Describe(Type<Settings>& type) {
  type.Saved("CurrentSlotName", &Settings::CurrentSlotName)
      .Saved("Volume_Music", &Settings::Volume_Music)
      .Saved("Volume_SFX", &Settings::Volume_SFX)
      .Saved("allowScreenshake", &Settings::allowScreenshake)
      .Saved("allowRumble", &Settings::allowRumble)
      .Saved("UnlockedMultiScenes", &Settings::UnlockedMultiScenes)
      .Saved("allowVsync", &Settings::allowVsync)
      .Saved("isFullscreen", &Settings::isFullscreen)
      .Saved("antialiasing", &Settings::antialiasing)
      .Saved("resolution", &Settings::resolution)
      .Saved("SlotNames", &Settings::SlotNames);
}

const TypeInfo& Settings::savedType() const { return TypeOf<Settings>(); }

Settings& Settings::S() {
  std::optional<Settings>& settings = System::Get<SettingsOfRun>().settings;
  return settings ? *settings : settings.emplace();
}

Settings::Settings() : Block(PersistentID()) {
  // The block must know its object before Load, which takes no target.
  Block.Register(this);
  Block.Load();
  // Passes *this because S() may still be inside emplace here, and calling it would construct
  // another record.
  if (!CustomPlayerPrefs::HasKey("PlayerLanguage")) Platform_LanguageSettings::SaveSystemDesiredLanguage(*this);
}

// Keeps names unique. The change is in memory only, so callers follow it with Save.
bool Settings::RegisterSlot(const std::string& slotName) {
  std::vector<std::string>& names = S().SlotNames;
  if (std::ranges::find(names, slotName) != names.end()) return false;
  names.push_back(slotName);
  return true;
}

bool Settings::RemoveSlot(const std::string& slotName) { return std::erase(S().SlotNames, slotName) > 0; }

void Platform_LanguageSettings::SaveSystemDesiredLanguage(Settings& settings) {
  const char* locale = std::getenv("LANG");
  // The null test comes first, as a string_view can't be made from a null pointer.
  const bool chinese = locale && std::string_view(locale).starts_with("zh");
  settings.SetLanguage(chinese ? languageEnum::SCH : languageEnum::EN);
}
