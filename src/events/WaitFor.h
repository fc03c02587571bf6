#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class NPC;

namespace Bobolulu::Event::WaitFor {

/// Until the scene has counted that dialogue `times` times.
engine::WaitUntil Dialogue(std::string name, int times);
/// Until the character, or any of them, has talked; with `reset`, until the next time.
engine::WaitUntil Dialogue(engine::Ref<NPC> npc, bool reset);
engine::WaitUntil Dialogue(bool reset, std::vector<engine::Ref<NPC>> npcs);

}  // namespace Bobolulu::Event::WaitFor
