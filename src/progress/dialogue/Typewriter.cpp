/*
 * Reveals a text by raising its count of visible characters each time a letter timer runs out,
 * until all of it shows, the stop callback ends it or a fresh press jumps to the end.
 */
#include "progress/dialogue/Typewriter.h"

#include "core/GameManager.h"
#include "engine/canvas/Text.h"
#include "progress/dialogue/DialogueManager.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Timer.h"

using namespace engine;

namespace {

constexpr int lettersPerTick = 4;

}  // namespace

Sequence TypeOut(Typewriter typewriter) {
  Text& text = *typewriter.text;
  const int total = text.characterCount();
  const auto stopped = [&] { return typewriter.stop && typewriter.stop(); };
  // A press that is left over from the previous line doesn't skip this one.
  bool heldFromBefore = DialogueManager::TalkHeld();
  bool skip = false;
  Timer letter{Time::now(), typewriter.secondsPerLetter};
  for (int step = 0; !stopped(); co_await NextFrame) {
    if (letter.IsDone()) {
      text.visibleCharacters = skip ? total : std::min(step, total);
      if (skip && typewriter.onSkip) typewriter.onSkip();
      // Ticks sound at steps 0, 4, 8 and so on; step 0 still shows no letters.
      if (step++ % lettersPerTick == 0) GameManager::SoundSystem->PlayUI_SFX(typewriter.tick, 1);
      if (text.visibleCharacters >= total) break;
      letter.Start(true);
    }
    // Once the button is seen released this stays false, so the next press counts as fresh.
    heldFromBefore = heldFromBefore && DialogueManager::TalkHeld();
    skip = typewriter.skippable && !heldFromBefore && DialogueManager::TalkHeld();
  }
}
