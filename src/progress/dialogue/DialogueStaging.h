#pragma once

#include <optional>

#include "characters/NPC.h"
#include "progress/dialogue/dialogueSegment.h"

class Bobo;

/// Where the characters of one dialogue stand and look, and what they were doing before it.
class DialogueStaging {
 public:
  /// `listener` may be unset: the first player then listens, and nobody is placed.
  DialogueStaging(engine::Ref<dialogueModule> module, engine::Ref<NPC> listener, DialMove move);

  engine::Ref<NPC> talker() const { return talker_; }
  engine::Ref<NPC> listener() const { return listener_; }

  void Begin();
  /// If the end gives this body back what it was doing at the start, makes it give him to his player instead, and
  /// says so.
  bool HandBackAtTheEnd(NPC& body);
  void ReleaseTalker(bool debug) const;
  void ReleaseListeners(bool debug) const;

 private:
  void LookAtObject() const;
  void LookAtCharacter();
  void Place() const;
  void WalkTalker() const;
  void HoldPlayer() const;
  bool playerListens() const;

  engine::Ref<dialogueModule> module_;
  engine::Ref<NPC> talker_, listener_;
  engine::Ref<Bobo> player_;
  DialMove move_;
  bool listenerGiven_;
  std::optional<NPC::StatePack> BoboSP, SPTalker, SPListener;
};
