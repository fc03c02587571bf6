/*
 * Rebuilds stems point by point as they sway, and lets jointed plants ease back to their rest
 * shape. BendFlower and WobblePlant start on a player's touch, compute a sideways shift for each
 * point of their line, and pass the finished line to Crown, which seats the blossom on it. Plant
 * has no line here: it turns each joint towards an angle read from a curve.
 */
#include "geometry/plants/SwayingStems.h"

#include "core/GameManager.h"
#include "engine/content/Type.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "services/sound/SoundSystem.h"
#include "services/util/Extensions.h"

using namespace engine;

namespace {

/// Puts a blossom on the end of a stem, along its last stretch.
void Crown(Transform& top, const std::vector<Vec3>& stem) {
  // The stem needs at least two points, which the checks on steps and division ensure.
  top.SetLocalPosition(WithZ(XY(stem.back()), top.localPosition().z));
  // An upright stretch has a heading of 90 degrees and must leave the blossom unturned.
  top.SetLocalAngle(Heading(XY(stem.back() - stem[stem.size() - 2])) - 90);
}

}  // namespace

void BendFlower::Describe(Type<BendFlower>& type) {
  type.Required("FlowerTop", &BendFlower::FlowerTop)
      .Required("lineRenderer", &BendFlower::lineRenderer)
      .Field("curve", &BendFlower::curve)
      .Field("wobbleCurve", &BendFlower::wobbleCurve)
      .Field("steps", &BendFlower::steps)
      .Field("bending", &BendFlower::bending)
      .Field("MaxXOffset", &BendFlower::MaxXOffset)
      .Field("WobbleDuration", &BendFlower::WobbleDuration)
      .Field("WobbleSpeedMultiplier", &BendFlower::WobbleSpeedMultiplier)
      .Field("SFX", &BendFlower::SFX);
}
ENGINE_COMPONENT(BendFlower);

void BendFlower::Validate(Problems& problems) const {
  if (steps < 2) problems.Add("steps must be at least 2");
}

void BendFlower::OnCreate() {
  // Read before SetPositions, which moves the blossom and would otherwise change the height it is
  // built from.
  TopHeight = FlowerTop->localPosition().y;
  SetPositions();
  SetEnabled(false);
}

void BendFlower::OnTriggerEnter(Collider& other) {
  if (Collider2DExtension::IsBobo(other)) StartWobble(other.bounds().center().x < FlowerTop->position().x ? -1 : 1);
}

void BendFlower::StartWobble(int from) {
  if (enabled()) {
    // Another touch lengthens the running wobble and keeps its clock and phase, so the stem does
    // not jump. With a WobbleDuration of 2, a touch after 1.5 seconds makes it 3.5 in total, and
    // progress falls back from 0.75 to about 0.43.
    WobbleTempDuration += 0.75f * WobbleDuration;
  } else {
    SetEnabled(true);
    WobbleCurrentTime = 0;
    WobbleTempDuration = WobbleDuration;
    WobbleAdd = from == -1 ? 0 : pi;
  }
  GameManager::SoundSystem->PlayW_SFX(SFX, FlowerTop->position2(), 1);
}

bool BendFlower::Wobble() {
  // The curve is the share of the wobble already lost. It has to end at 1, or the target does not
  // fade to 0 and the stem may never count as settled.
  const float strength = 1 - wobbleCurve.Evaluate(InverseLerp(0, WobbleTempDuration, WobbleCurrentTime));
  const float target = std::sin((WobbleCurrentTime + WobbleAdd) * WobbleSpeedMultiplier) * strength;
  // Follows the wave by at most 20 units a second, which softens sudden changes of the target.
  bending = MoveTowards(bending, target, 20 * Time::delta());
  WobbleCurrentTime = MoveTowards(WobbleCurrentTime, WobbleTempDuration, Time::delta());
  SetPositions();
  // True once the time is used up and the stem is also upright again.
  return Approximately(WobbleCurrentTime, WobbleTempDuration) && Approximately(bending, 0);
}

void BendFlower::SetPositions() {
  // Lowers the tip as it leans to either side, by about a third of the shift: bending 0.5 with a
  // MaxXOffset of 0.6 moves it 0.3 sideways and 0.1 down.
  const float height = TopHeight - 0.333f * MaxXOffset * std::abs(bending);
  lineRenderer->points.resize(steps);
  for (int i = 0; i < steps; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(steps - 1);
    lineRenderer->points[i] = {bending * MaxXOffset * Clamp01(curve.Evaluate(along)), along * height, 0};
  }
  Crown(*FlowerTop, lineRenderer->points);
}

void WobblePlant::Describe(Type<WobblePlant>& type) {
  type.Required("edgeCollido", &WobblePlant::edgeCollido)
      .Required("line", &WobblePlant::line)
      .Required("top", &WobblePlant::top)
      .Field("height", &WobblePlant::height)
      .Field("division", &WobblePlant::division)
      .Field("width", &WobblePlant::width)
      .Field("maxYOffset", &WobblePlant::maxYOffset)
      .Field("wobbleDuration", &WobblePlant::wobbleDuration)
      .Field("speed", &WobblePlant::speed)
      .Field("HeightInfluence", &WobblePlant::HeightInfluence)
      .Field("ForceThroughTime", &WobblePlant::ForceThroughTime)
      .Field("audioSFX", &WobblePlant::audioSFX)
      .Action("Launch", &WobblePlant::Launch);
}
ENGINE_COMPONENT(WobblePlant);

void WobblePlant::Validate(Problems& problems) const {
  if (division < 1) problems.Add("division must be at least 1");
}

void WobblePlant::Setup() {
  line->width = width;
  // The collider is a straight edge from root to tip; Sway does not move it, so it stays upright
  // while the line swings.
  edgeCollido->SetPoints({{0, 0}, {0, height}});
  Sway(0);
}

void WobblePlant::OnTriggerEnter(Collider& other) {
  if (!enabled() && Collider2DExtension::IsBobo(other)) Launch();
}

void WobblePlant::Launch() {
  // Counts up from 0 to wobbleDuration.
  countdown = 0;
  SetEnabled(true);
  GameManager::SoundSystem->PlayW_SFX(audioSFX, transform().position2(), 1);
}

void WobblePlant::OnUpdate() {
  Sway(ForceThroughTime.Evaluate(InverseLerp(0, wobbleDuration, countdown)));
  countdown += Time::delta();
  if (wobbleDuration <= countdown) Stop();
}

void WobblePlant::Sway(float force) {
  // Point 0 stays at the root, and the loop starts at 1 to leave it there.
  line->points.assign(division + 1, Vec3(0));
  for (int i = 1; i <= division; ++i) {
    const float along = static_cast<float>(i) / static_cast<float>(division);
    // Each point is one radian ahead of the one below, so the wave travels through the stem
    // instead of tilting it as a whole.
    const float wave = std::sin(Time::now() * speed + static_cast<float>(i));
    // maxYOffset scales the shift along x. At 0.2, with a wave of 1, an influence of 0.5 and full
    // force, the point moves 0.1 sideways.
    line->points[i] = {maxYOffset * wave * HeightInfluence.Evaluate(along) * force, height * along, 0};
  }
  Crown(*top, line->points);
}

void Plant::Describe(Type<Plant>& type) {
  type.Required("Joints", &Plant::Joints).Field("Angles", &Plant::Angles).Field("SmoothTime", &Plant::SmoothTime);
}
ENGINE_COMPONENT(Plant);

void Plant::Validate(Problems& problems) const {
  if (Joints.size() < 2) problems.Add("a plant needs at least two joints");
}

float Plant::GetRestAngleForJoint(int i) const {
  // The first joint reads the curve at 0 and the last at 1; the third of five reads it at 0.5. A
  // single joint would divide by zero, hence the check above.
  return Angles.Evaluate(static_cast<float>(i) / static_cast<float>(Joints.size() - 1));
}

void Plant::OnUpdate() {
  // Smooth damping commonly divides by the time step, so a stopped clock must not reach it.
  if (Time::delta() == 0) return;
  Velocities.resize(Joints.size());
  for (int i = 0; i < std::ssize(Joints); ++i) {
    // Starts from the joint's current angle, so whatever else turns a joint is eased back to rest.
    // The speed in Velocities carries over between frames to keep that motion smooth.
    Joints[i]->SetLocalAngle(
        SmoothDampAngle(Joints[i]->localAngle(), GetRestAngleForJoint(i), Velocities[i], SmoothTime, Time::delta()));
  }
}
