#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}
class SFX_Object;

/// How a line is typed out: a letter at a time, with a tick every few letters.
struct Typewriter {
  engine::Ref<engine::Text> text;
  float secondsPerLetter = 0.015f;
  engine::AssetPtr<SFX_Object> tick;
  /// A fresh press of the talk button shows the rest at once, and then calls `onSkip` if there is one.
  bool skippable = true;
  engine::Callback<void()> onSkip;
  /// If there is one, it is asked every frame whether to leave the text as it stands.
  engine::Callback<bool()> stop;
};

/// Types out all that the typewriter's text holds. Dialogues and the prologue's pages read alike this way.
engine::Sequence TypeOut(Typewriter typewriter);
