#pragma once

#include "engine/base/Math.h"

namespace engine {
class Collider;
}

class NPC;

/// The kind of an interaction, which decides what it needs and which glyph its prompt shows.
enum class ActionTypeEnum {
  DEFAULT,
  DIALOGUE,
  DOOR,
  ZIPLINE,
  MOVEMENT,
  PAINTING,
  BUY,
  DEFAULT_WITHOBJECT,
  DIALOGUE_WITHOBJECT,
  DEFAULT_WITHHAT
};

/// The side of its target on which a key prompt sits.
enum class TrackPosition { AccordingToNpc, ForceRight, ForceLeft, ForceCenter };

/// Something that a key prompt can point at.
class IUITrackable {
 public:
  virtual engine::Collider* GetCollider() const = 0;
  /// Where the prompt points.
  virtual engine::Vec2 GetTrackPoint() const = 0;
  /// Where distance and facing are measured to.
  virtual engine::Vec2 GetOriginPoint() const = 0;
  virtual ActionTypeEnum GetActionType() const = 0;
  virtual void LaunchAction(NPC* npc, int param) = 0;
  virtual TrackPosition GetTrackPosition() const = 0;

 protected:
  ~IUITrackable() = default;
};
