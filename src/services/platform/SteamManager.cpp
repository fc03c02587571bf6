/*
 * Keeps a single store session object alive across scenes, creating it when first asked for. A
 * separate flag remembers that initialisation has happened, even if the object is gone.
 */
#include "services/platform/SteamManager.h"

#include "core/Tiers.h"
#include "engine/content/Type.h"

using namespace engine;

namespace {

Ref<SteamManager> s_instance;
bool s_EverInialized = false;

void ForgetStoreSession() { s_EverInialized = false; }
ENGINE_AT_STARTUP(ForgetStoreSession);

}  // namespace

void SteamManager::Describe(Type<SteamManager>& type) { type.Order(Tier::Services); }
ENGINE_COMPONENT(SteamManager);

SteamManager& SteamManager::Instance() {
  return s_instance ? *s_instance : Object::Create("SteamManager").Add<SteamManager>();
}

void SteamManager::SteamAPIDebugTextHook(int /*nSeverity*/, std::string_view text) { Log::Warning("{}", text); }

void SteamManager::OnCreate() {
  // This must precede the flag check: a surplus copy just removes itself, whereas a new manager
  // after the first has gone is an error.
  if (s_instance) return object().Destroy();
  s_instance = this;
  if (s_EverInialized) Fail("Tried to Initialize the SteamAPI twice in one session!");
  object().KeepAcrossScenes();
  m_bInitialized = s_EverInialized = true;
}

void SteamManager::OnEnabled() {
  // Takes the role again if the shared reference is empty, without initialising anew.
  if (!s_instance) s_instance = this;
}

ENGINE_COMPONENT(SteamScript);

void SteamScript::OnStart() {
  if (!SteamManager::Initialized()) Log::Info("NOT INITIALISED");
}
