#pragma once

#include <optional>
#include <vector>

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

/// Plays short punches, shakes, wiggles and hops on a transform. All are offsets over a reference pose, so they add
/// up, and leave the object exactly where it was. It is enabled only while something plays.
class AutoJuicer : public engine::Component {
 public:
  enum class UpdateType { UPDATE, PHYSICSSTEP, AFTERFRAME, UNSCALED };
  enum class EasingTypes {
    CUBIC_OUT,
    CUBIC_IN,
    QUAD_OUT,
    QUAD_IN,
    LINEAR,
    BACK_IN,
    BACK_OUT,
    SPRING,
    ELASTIC_IN,
    ELASTIC_OUT
  };
  enum class AnimationTypes { POSITION, ROTATION, SCALE, SHAKE, WIGGLE, JUMP_POS, CONST_SHAKE };

  /// An authored list of effects.
  struct JuiceEffects {
    struct SingleEffect {
      static void Describe(engine::Type<SingleEffect>& description);
      void Launch(AutoJuicer& autoJuicer) const;

      AnimationTypes type = AnimationTypes::WIGGLE;
      engine::Vec3 amplitude{0.05f, 0.05f, 0};
      float duration = 0.5f;
      float speedMultiplier = 1;
      EasingTypes juiceEasing = EasingTypes::LINEAR;
    };

    static void Describe(engine::Type<JuiceEffects>& type);
    void Launch() const;

    engine::Ref<AutoJuicer> autoJuicer;
    std::vector<SingleEffect> effects;
  };

  /// One kind of effect. Launching it again starts it afresh.
  struct Channel {
    bool isUpdating = false;
    float duration = 0;
    float time = 0;
    engine::Vec3 add{0};
    EasingTypes easing = EasingTypes::CUBIC_OUT;
  };

  static void Describe(engine::Type<AutoJuicer>& type);
  static float GetEasing(float val, EasingTypes easing);

  /// Takes the reference pose from the transform, but for what the `useRef` flags keep.
  void Initialize();

  // A punch starts at its amplitude and eases back to rest.
  void Launch_Position(engine::Vec3 amplitude, float duration, EasingTypes easing);
  void Launch_Rotation(engine::Vec3 amplitude, float duration, EasingTypes easing);
  void Launch_Scale(engine::Vec3 amplitude, float duration, EasingTypes easing);
  void Launch_Shake(float amplitude_X, float amplitude_Y, float duration, EasingTypes easing);
  void Launch_Shake(engine::Vec3 amplitude, float duration, EasingTypes easing);
  void Launch_Wiggle(float amplitude_x, float amplitude_y, float speedMultiplier, float duration, EasingTypes easing);
  void Launch_Wiggle(engine::Vec3 amplitude, float speedMultiplier, float duration, EasingTypes easing);
  /// Without a custom curve the hop peaks at a quarter of the amplitude.
  void Launch_PosJump(engine::Vec3 amplitude, float duration);
  void Launch_ConstantShake(float amplitude_X, float amplitude_Y);
  void Launch_ConstantShake(engine::Vec3 amplitude);

  // These leave the transform as it was last written.
  void Kill_Position() { position.isUpdating = false; }
  void Kill_Rotation() { rotation.isUpdating = false; }
  void Kill_Scale() { scale.isUpdating = false; }
  void Kill_Shake() { shake.isUpdating = false; }
  void Kill_Wiggle() { wiggle.isUpdating = false; }
  void Kill_PosJump() { posJump.isUpdating = false; }
  void Kill_ConstantShake() { constantShake.isUpdating = false; }
  /// Stops everything and goes back to the reference pose at once.
  void KillAll();

  engine::Ref<engine::Transform> animatedTransform;  ///< Its own unless set.
  UpdateType updateType = UpdateType::UPDATE;
  bool useRefPosition = false;
  engine::Vec3 ref_startPosition{1};
  bool useRefScale = false;
  engine::Vec3 ref_startScale{1};
  bool useRefRotation = false;
  engine::Vec3 ref_startRotation{0};
  bool posJump_UseCustomCurve = false;
  engine::Curve posJump_customCurve;

  Channel position, rotation, scale, shake, wiggle, posJump, constantShake;
  float wiggle_speedMultiplier = 0;

 private:
  void OnEnabled() override { EnsureInitialized(); }
  void OnStart() override { Initialize(); }
  void OnUpdate() override;
  void OnPhysicsStep() override;
  void OnAfterFrame() override;

  void EnsureInitialized();
  void Launch(Channel& channel, engine::Vec3 amplitude, float duration, EasingTypes easing);
  void UpdateAnimations(float deltaTime);
  // Each advances the channels of one property, and gives nothing if none of them runs.
  std::optional<engine::Vec3> StepPosition(float deltaTime);
  std::optional<engine::Vec3> StepRotation(float deltaTime);
  std::optional<engine::Vec3> StepScale(float deltaTime);
  float HopHeight(float progress) const;

  bool hasBeenInitialized_ = false;
};
