#include "engine/physics/Collider.h"
#include "engine/scene/Scenes.h"
#include "engine/text/WorldText.h"
#include "support/Playthrough.h"
#include "ui/text/TutorialText.h"

using namespace engine;

namespace {

// A split screen gives each player half of a 16:9 picture that shows 18 units of height: 16 units across.
constexpr float halfSplitView = 8;

// A hint that shows while its reader stands in its trigger must fit in the reader's half of a split screen wherever in
// the trigger the reader stands, or its words run off that half.
TEST(Hints, FitInTheHalfOfASplitScreenThatFollowsTheirReader) {
  int triggered = 0;
  for (const char* scene : {"COOP_COURSE", "COOP_RACE", "COOP_BASKET"}) {
    Playthrough play("hints", {.scene = scene});
    for (const TutorialText* hint : Scenes::FindAll<TutorialText>()) {
      const BoxCollider* trigger = hint->object().Get<BoxCollider>();
      if (!trigger) continue;
      ++triggered;
      const float scale = std::abs(hint->transform().scale().x);
      const float reach = (trigger->size().x / 2 + hint->object().Require<WorldText>().size.x / 2) * scale;
      EXPECT_LE(reach, halfSplitView) << scene << " " << hint->object().path();
    }
  }
  EXPECT_GT(triggered, 0);
}

}  // namespace
