#pragma once

#include "characters/face/Expression.h"
#include "engine/content/Asset.h"
#include "engine/scene/Component.h"

namespace engine {
class MeshRenderer;
}

class MouthSO;
struct MouthClass;

/// A mouth that changes with the expression. Its first blend shape closes it.
class NewMouth : public engine::Component {
 public:
  enum class MouthBehavior { OPEN, CLOSE, BABBLE };

  static constexpr float openWeight = 0;
  static constexpr float closedWeight = 100;

  static void Describe(engine::Type<NewMouth>& type);
  /// Moves a blend weight on by one frame of that behaviour. True once it has come to rest.
  static bool Animate(float& weight, MouthBehavior behavior, bool& opening);

  void Act(expressionEnum expression);
  /// A babbling mouth goes on babbling.
  void SwitchMouth(const MouthClass& mouth);
  void SetBehavior(MouthBehavior behavior, bool instant = false);
  void Open(bool instant = false) { Begin(MouthBehavior::OPEN, instant); }
  void Close(bool instant = false) { Begin(MouthBehavior::CLOSE, instant); }
  void Babble() { Begin(MouthBehavior::BABBLE, false); }
  /// Back to what the expression asks for.
  void ToPassive(bool instant = false) { Begin(PassiveBehavior, instant); }

  engine::AssetPtr<MouthSO> MouthObject;
  engine::Ref<engine::MeshRenderer> SMR;
  engine::Ref<engine::Transform> wrapper;  ///< Turned over for a flipped mouth.
  MouthBehavior Behavior = MouthBehavior::CLOSE;
  MouthBehavior PassiveBehavior = MouthBehavior::CLOSE;
  expressionEnum CurrentExpression = expressionEnum::none;
  float MouthValue = closedWeight;

 private:
  void OnUpdate() override;
  void Begin(MouthBehavior behavior, bool instant);

  bool ShouldBeOpen = true;
};
