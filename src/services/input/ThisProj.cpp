#include "engine/canvas/Canvas.h"
#include "engine/canvas/Selectable.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/System.h"

using namespace engine;

/// Makes the whole interface answer to the mouse and to fingers, whatever a scene was authored with.
namespace ThisProj {
namespace {

void OnSceneLoaded() {
  for (Canvas* canvas : Scenes::FindAll<Canvas>(Inactive::Include)) canvas->receivesPointer = true;
  for (CanvasGroup* group : Scenes::FindAll<CanvasGroup>(Inactive::Include)) group->receivesPointer = true;
  Selection::SetPointerEnabled(true);
}

void Init() { Scenes::onLoaded().Add(&OnSceneLoaded); }

}  // namespace
}  // namespace ThisProj

ENGINE_AT_STARTUP(ThisProj::Init);
