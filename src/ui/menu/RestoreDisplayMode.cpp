/*
 * On creation, hands the saved size and full-screen state to the window, and logs a warning if
 * they are refused.
 */
#include "ui/menu/RestoreDisplayMode.h"

#include "core/persistence/Settings.h"
#include "engine/content/Type.h"
#include "engine/platform/Window.h"

ENGINE_COMPONENT(RestoreDisplayMode);

void RestoreDisplayMode::OnCreate() {
  const Settings& settings = Settings::S();
  const engine::Vec2i size{settings.resolution.x, settings.resolution.y};
  // A side of zero or less means no saved size, and the window is left alone.
  const bool wasChosen = size.x > 0 && size.y > 0;
  if (wasChosen && !engine::Window::Get().SetMode(size, settings.isFullscreen)) {
    engine::Log::Warning("The display refuses the saved mode, {}x{}.", size.x, size.y);
  }
}
