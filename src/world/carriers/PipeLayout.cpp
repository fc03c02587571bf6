/*
 * Turns a list of corners into nodes for the traveller and a rounded line for the eye. OnCreate
 * makes a child node at each corner, moves the mouths to the first and last, then gives each line
 * the points from CenterLine. The nodes keep the sharp corners, while the line cuts across them in
 * curves.
 */
#include "world/carriers/PipeLayout.h"

#include "engine/content/Problems.h"
#include "engine/content/Type.h"
#include "engine/render/LineRenderer.h"
#include "world/carriers/PipeTravel.h"

using namespace engine;

namespace {

/// Close enough together for the shader to bulge the line smoothly.
constexpr float pointSpacing = 0.25f;

}  // namespace

void PipeLayout::Describe(Type<PipeLayout>& type) {
  type.Required("corners", &PipeLayout::corners)
      .Required("mouthA", &PipeLayout::mouthA)
      .Required("mouthB", &PipeLayout::mouthB)
      .Required("lines", &PipeLayout::lines)
      .Field("bendRadius", &PipeLayout::bendRadius)
      .Shorthand("corners");
}
ENGINE_COMPONENT(PipeLayout);

void PipeLayout::Validate(Problems& problems) const {
  if (corners.size() < 2) problems.Add("a pipe needs at least two corners");
}

void PipeLayout::OnCreate() {
  // Validate reports a short list, but the code below would still call front() and back() on it if
  // it were empty.
  if (corners.size() < 2) return;
  PipeTravel& pipe = object().Require<PipeTravel>();
  for (const Vec2 corner : corners) {
    Transform& node = Object::Create(fmt::format("Node{}", pipe.Nodes.size()), &transform()).transform();
    node.SetLocalPosition(WithZ(corner));
    pipe.Nodes.emplace_back(&node);
  }
  mouthA->SetPosition2(pipe.Nodes.front()->position2());
  mouthB->SetPosition2(pipe.Nodes.back()->position2());
  for (const Ref<LineRenderer> line : lines) line->points = CenterLine();
}

std::vector<Vec3> PipeLayout::CenterLine() const {
  std::vector<Vec3> points{WithZ(corners.front())};
  const auto curveTo = [&](Vec2 control, Vec2 end) {
    const Vec2 start = XY(points.back());
    // The legs through the control point are at least as long as the curve, so they give enough
    // pieces: two legs of 1.2 make 2.4 / 0.25, rounded up to 10. The start is already in the list,
    // so i begins at 1.
    const int pieces = CeilToInt((glm::distance(start, control) + glm::distance(control, end)) / pointSpacing);
    for (int i = 1; i <= pieces; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(pieces);
      points.push_back(WithZ(Lerp(Lerp(start, control, t), Lerp(control, end, t), t)));
    }
  };
  // A control point halfway makes the curve a straight line with evenly spaced points.
  const auto lineTo = [&](Vec2 end) { curveTo((XY(points.back()) + end) * 0.5f, end); };
  // Half the segment is the limit, so two bends on a short one meet in its middle and don't
  // overlap: a segment of 2 allows 1, not 1.2.
  const auto towards = [&](Vec2 from, Vec2 to) { return from + ClampLength((to - from) * 0.5f, bendRadius); };
  for (size_t i = 1; i + 1 < corners.size(); ++i) {
    lineTo(towards(corners[i], corners[i - 1]));
    curveTo(corners[i], towards(corners[i], corners[i + 1]));
  }
  lineTo(corners.back());
  return points;
}
