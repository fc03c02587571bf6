/*
 * Runs the whole splash from one start time. OnStart hides the logos and begins loading the next
 * scene with its activation held back. OnUpdate then fades the logos by elapsed time, shows the
 * notice once the second logo is over, and releases the scene after the last of them ends.
 */
#include "core/SplashScreenManager.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scenes.h"
#include "ui/text/AutoText.h"

using namespace engine;

void SplashScreenManager::Logo::Describe(Type<Logo>& type) {
  type.Required("image", &Logo::image)
      .Field("fadeRate", &Logo::fadeRate)
      .Field("fadeDelay", &Logo::fadeDelay)
      .Field("duration", &Logo::duration);
}

// Rises for the first half of the duration and falls for the second. With a fadeRate of 2 and a
// duration of 2, alpha passes 1 after 0.5 seconds, peaks near 2 and is back at 1 after 1.5, so the
// logo stands fully visible for about a second.
void SplashScreenManager::Logo::Fade(float elapsed) const {
  if (elapsed < fadeDelay) return;
  const bool rising = elapsed - fadeDelay <= duration / 2;
  image->color.a += Time::delta() * (rising ? fadeRate : -fadeRate);
}

void SplashScreenManager::Describe(Type<SplashScreenManager>& type) {
  type.Required("logo1", &SplashScreenManager::logo1)
      .Required("logo2", &SplashScreenManager::logo2)
      .Required("AutoSaveObject", &SplashScreenManager::AutoSaveObject)
      .Required("autoText_autosave", &SplashScreenManager::autoText_autosave)
      .Field("AutoSaveDisplayDuration", &SplashScreenManager::AutoSaveDisplayDuration);
}
ENGINE_COMPONENT(SplashScreenManager);

void SplashScreenManager::OnStart() {
  startTime = Time::now();
  logo1.image->color.a = logo2.image->color.a = 0;
  // at() throws if the splash is the last scene of the list.
  nextScene = Scenes::LoadInBackground(Scenes::names().at(Scenes::active().buildIndex() + 1));
  nextScene->allowActivation = false;
  AutoSaveObject->SetActive(false);
  const bool onPc = GameManager::CurrentInputContext() == GameManager::PlatformContext::PC;
  autoText_autosave->SetTextID(onPc ? "dontTurnOff_pc" : "dontTurnOff_console");
}

void SplashScreenManager::OnUpdate() {
  const float elapsed = Time::now() - startTime;
  logo1.Fade(elapsed);
  logo2.Fade(elapsed);
  if (elapsed >= logo2.end() && !AutoSaveObject->activeSelf()) {
    AutoSaveStartTime = elapsed;
    AutoSaveObject->SetActive(true);
  }
  // The notice's start must be recorded first: if logo2 ends at 5, the end moves to about 7 in
  // that same update, before the test below.
  const float end = std::max({logo1.end(), logo2.end(), AutoSaveStartTime + AutoSaveDisplayDuration});
  if (elapsed > end) nextScene->allowActivation = true;
}
