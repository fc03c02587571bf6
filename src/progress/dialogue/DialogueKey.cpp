/*
 * Animates the key prompt by its scale: it grows when launched and shrinks when closed. Launch and
 * Close only set the direction and enable the component, OnUpdate does the moving, and Rest
 * disables it again at either end. ShouldOpen stays set while the open key rests, which tells it
 * from a hidden one.
 */
#include "progress/dialogue/DialogueKey.h"

#include "core/PlayerManager.h"
#include "engine/canvas/Image.h"
#include "engine/content/Type.h"
#include "services/util/Ease.h"

using namespace engine;

void DialogueKey::Describe(Type<DialogueKey>& type) {
  type.Required("rect", &DialogueKey::rect)
      .Required("img", &DialogueKey::img)
      .Field("duration", &DialogueKey::duration);
}
ENGINE_COMPONENT(DialogueKey);

void DialogueKey::OnStart() {
  PlayerManager::S->Event_OnControllerChanged.Add(this, &DialogueKey::OnControllerChanged);
}

void DialogueKey::Launch() {
  ShouldOpen = true;
  timeOnStart = Time::now();
  RefreshGlyph();
  SetEnabled(true);
}

void DialogueKey::Close() {
  ShouldOpen = false;
  // Closing starts with a jump to 1.5, whatever the scale was, and shrinks from there.
  rect->SetLocalScale(Vec3(1.5f));
  SetEnabled(true);
}

void DialogueKey::OnControllerChanged(int PlayerID) {
  // A hidden key is left alone, as Launch fetches the sprite anyway.
  if (PlayerID == 0 && (enabled() || ShouldOpen)) RefreshGlyph();
}

void DialogueKey::RefreshGlyph() { img->sprite = PlayerManager::S->GetPlayer(0).GetInputSprite(InputWorld::Dialogue); }

void DialogueKey::OnUpdate() {
  if (ShouldOpen) {
    const float elapsed = Time::now() - timeOnStart;
    // Returning here also keeps a duration of 0 from being divided by.
    if (elapsed >= duration) return Rest(1);
    rect->SetLocalScale(Vec3(Clamp01(Ease::OutBack(elapsed / duration))));
  } else {
    // Takes off a share of what is left: a third at 60 frames a second, so 1.5 becomes 1, then
    // 0.67. It would only creep towards 0, hence the cut at 0.05.
    rect->SetLocalScale(Lerp(rect->localScale(), Vec3(0), Time::delta() * 20));
    if (rect->localScale().x <= 0.05f) Rest(0);
  }
}

void DialogueKey::Rest(float scale) {
  rect->SetLocalScale(Vec3(scale));
  SetEnabled(false);
}
