#pragma once

#include "characters/NPC.h"

// Characters that do nothing but talk, which the base already knows how to do.

class Spider : public NPC {
 public:
  static void Describe(engine::Type<Spider>& type);
};

class TalkingRock : public NPC {
 public:
  static void Describe(engine::Type<TalkingRock>& type);
};
