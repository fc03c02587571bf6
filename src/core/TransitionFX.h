#pragma once

#include <optional>

#include "engine/base/Curve.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
}  // namespace engine

/// An animated shape that covers or uncovers the screen, in scaled time. It only animates: the rest is the
/// `TransitionModule`'s.
class TransitionFX : public engine::Component {
 public:
  enum class TransitionAction { OPEN, CLOSE };

  static void Describe(engine::Type<TransitionFX>& type);

  virtual void Open(float duration, const std::optional<engine::Curve>& curve = {});
  virtual void Close(float duration, const std::optional<engine::Curve>& curve = {});
  /// Hides the shapes and goes idle.
  virtual void OnFinish();
  virtual void OnPreStart(bool /*ShouldClose*/) {}
  void DebugOpen() { Open(DebugDuration, DefaultOpenCurve); }
  void DebugClose() { Close(DebugDuration, DefaultCloseCurve); }

  bool isDone = false;
  engine::Curve DefaultOpenCurve = engine::Curve::Linear();
  engine::Curve DefaultCloseCurve = engine::Curve::Linear();
  float DebugDuration = 1.5f;

 protected:
  bool closing() const { return CurrentAction == TransitionAction::CLOSE; }
  /// How much of the screen is covered at `t`: the curve's value when closing, and its complement when opening.
  float CoverAt(float t) const;
  virtual void Show(bool shown) = 0;
  virtual void Pose(float t) = 0;
  /// Whether the shapes stay for one frame after `isDone`.
  virtual bool lingers() const { return true; }

  engine::Curve CurrentCurve = engine::Curve::Linear();

 private:
  void OnCreate() override { OnFinish(); }
  void OnUpdate() override;
  void Begin(TransitionAction action, float duration, const engine::Curve& curve);

  TransitionAction CurrentAction = TransitionAction::OPEN;
  float CurrentTime = 0;
  float CurrentDuration = 1.5f;
};

/// A round hole that shrinks to nothing.
class TransitionFX_Circle : public TransitionFX {
 public:
  static void Describe(engine::Type<TransitionFX_Circle>& type);

  engine::Ref<engine::Image> Panel_Img;  ///< Its shader cuts the hole, which at "_Scale" 1 clears the screen.

 private:
  void Show(bool shown) override;
  void Pose(float t) override;
};

class TransitionFX_HorizontalDoors : public TransitionFX {
 public:
  static void Describe(engine::Type<TransitionFX_HorizontalDoors>& type);

  engine::Ref<engine::Image> LeftPanel, RightPanel;

 private:
  void Show(bool shown) override;
  void Pose(float t) override;
  bool lingers() const override { return false; }
};

/// A panel that grows from one edge of the screen, and shrinks towards one.
class TransitionFX_Panel : public TransitionFX {
 public:
  static void Describe(engine::Type<TransitionFX_Panel>& type);

  engine::Ref<engine::Image> Panel;

 protected:
  TransitionFX_Panel(engine::Vec2 closingPivot, engine::Vec2 openingPivot)
      : closingPivot_(closingPivot), openingPivot_(openingPivot) {}

 private:
  void Show(bool shown) override;
  void Pose(float t) override;

  engine::Vec2 closingPivot_, openingPivot_;
};

class TransitionFX_LeftPanel : public TransitionFX_Panel {
 public:
  static void Describe(engine::Type<TransitionFX_LeftPanel>& type);
  TransitionFX_LeftPanel() : TransitionFX_Panel({1, 0.5f}, {0, 0.5f}) {}
};

class TransitionFX_RightPanel : public TransitionFX_Panel {
 public:
  static void Describe(engine::Type<TransitionFX_RightPanel>& type);
  TransitionFX_RightPanel() : TransitionFX_Panel({0, 0.5f}, {1, 0.5f}) {}
};

class TransitionFX_UpPanel : public TransitionFX_Panel {
 public:
  static void Describe(engine::Type<TransitionFX_UpPanel>& type);
  TransitionFX_UpPanel() : TransitionFX_Panel({0.5f, 1}, {0.5f, 1}) {}
};

class TransitionFX_DownPanel : public TransitionFX_Panel {
 public:
  static void Describe(engine::Type<TransitionFX_DownPanel>& type);
  TransitionFX_DownPanel() : TransitionFX_Panel({0.5f, 0}, {0.5f, 0}) {}
};

/// A field of small circles that a shader grows; its "_Progress" is 0 when the screen is covered.
class TransitionFX_PrettyLittleCircles : public TransitionFX {
 public:
  static void Describe(engine::Type<TransitionFX_PrettyLittleCircles>& type);

  /// It closes along its opening curve, backwards.
  void Close(float duration, const std::optional<engine::Curve>& curve) override;

  engine::Ref<engine::Image> img;

 private:
  void Show(bool shown) override;
  void Pose(float t) override;
  bool lingers() const override { return false; }
};
