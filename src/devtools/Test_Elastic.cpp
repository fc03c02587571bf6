/*
 * Simulates a two-part leg whose knee is pulled by a damped spring. The length at the start counts
 * as the stretched leg, and after each frame the knee moves towards the bend that fits the current
 * distance.
 */
#include "devtools/Test_Elastic.h"

#include "engine/content/Type.h"
#include "engine/render/DebugDraw.h"

using engine::Vec3;

namespace {

void DrawCircle(Vec3 center, float radius) {
  constexpr float step = 15;
  const auto rim = [&](float angle) { return center + engine::WithZ(engine::Rotated({radius, 0}, angle)); };
  for (float angle = 0; angle < 360; angle += step) engine::DebugDraw::Line(rim(angle), rim(angle + step));
}

}  // namespace

void Test_Elastic::Describe(engine::Type<Test_Elastic>& type) {
  type.DevelopmentOnly();

  type.Required("target", &Test_Elastic::target)
      .Field("k", &Test_Elastic::k)
      .Field("mass", &Test_Elastic::mass)
      .Field("damp", &Test_Elastic::damp)
      .Field("debug", &Test_Elastic::debug);
}
ENGINE_COMPONENT(Test_Elastic);

void Test_Elastic::OnStart() { maxLength_ = glm::distance(transform().position(), target->position()); }

void Test_Elastic::OnAfterFrame() {
  const Vec3 hip = transform().position();
  const Vec3 foot = target->position();
  // Half the leg is the long side of a right triangle: a length of 10 and a distance of 6 give √64
  // / 2 = 4, so each part measures 5. The max keeps an overstretched leg from rooting a negative
  // number.
  const float restingBend = std::sqrt(std::max(0.f, maxLength_ * maxLength_ - engine::SqrLength(foot - hip))) / 2;
  // Counted per frame: k 0.2, mass 1, damp 0.5 and a resting bend of 4 move a still, straight knee
  // by 0.4.
  bendSpeed_ = (bendSpeed_ + k * (restingBend - bend_) / mass) * damp;
  bend_ += bendSpeed_;

  const engine::Vec2 sideways = engine::Perpendicular(engine::Normalized(engine::XY(foot - hip)));
  const Vec3 knee = (hip + foot) / 2.f + engine::WithZ(sideways * bend_);
  engine::DebugDraw::Line(hip, knee);
  engine::DebugDraw::Line(knee, foot);
  if (!debug) return;
  // The circles cross where the resting knee belongs.
  DrawCircle(hip, maxLength_ / 2);
  DrawCircle(foot, maxLength_ / 2);
  engine::Log::Info("thigh {}, shin {}", glm::distance(hip, knee), glm::distance(knee, foot));
}
