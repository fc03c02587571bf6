/*
 * Registers two kinds of NPC with the engine, adding no fields to those of the base.
 */
#include "npcs/Talkers.h"

#include "engine/content/Type.h"

void Spider::Describe(engine::Type<Spider>& type) { type.Base<NPC>().Order(engine::Order::Default); }
ENGINE_COMPONENT(Spider);

void TalkingRock::Describe(engine::Type<TalkingRock>& type) { type.Base<NPC>().Order(engine::Order::Default); }
ENGINE_COMPONENT(TalkingRock);
