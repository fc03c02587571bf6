#include "geometry/terrain/VertexBlock.h"

#include "engine/content/Type.h"
#include "geometry/terrain/MeshColliders.h"

using namespace engine;

template <>
struct engine::Codec<Bobolulu::Terrain::VertexBlock::Corner> {
  static void Read(Bobolulu::Terrain::VertexBlock::Corner& corner, const Node& node, Reader& reader) {
    std::array<float, 3> numbers{0, 0, 0};
    const size_t count = reader.ReadNumbers(node, numbers, 2);
    corner = {{numbers[0], numbers[1]}, count > 2 ? std::optional(numbers[2]) : std::nullopt};
  }
};

namespace Bobolulu::Terrain {
namespace {
constexpr int maxColliderPoints = 1000;
}

void VertexBlock::Describe(Type<VertexBlock>& type) {
  type.Order(Order::Engine)
      .Field("Corners", &VertexBlock::Corners)
      .Field("Points", &VertexBlock::Points)
      .Field("Extrusions", &VertexBlock::Extrusions)
      .Field("Smooths", &VertexBlock::Smooths)
      .Field("FlipMesh", &VertexBlock::FlipMesh)
      .Field("CreateCollider", &VertexBlock::CreateCollider)
      .Field("Step", &VertexBlock::Step)
      .Shorthand("Corners");
}
ENGINE_COMPONENT(VertexBlock);

void VertexBlock::Validate(Problems& problems) const {
  if (Step <= 0) problems.Add("Step must be positive");
  if (Corners.empty() == Points.empty()) problems.Add("give either Corners or Points");
}

void VertexBlock::OnCreate() {
  TakeCorners();
  CreateMesh();
}

void VertexBlock::TakeCorners() {
  if (Corners.empty()) return;
  Points.clear();
  Smooths.clear();
  Extrusions.clear();
  for (const auto& [point, curve] : std::exchange(Corners, {})) {
    Points.push_back(point);
    Smooths.push_back(curve.has_value());
    Extrusions.push_back(curve.value_or(0));
  }
}

Vec2 VertexBlock::GetTangent(int i, int j) const {
  return Normalized(Points.at(CatmullRomSpline::Clamp(Points, j)) - Points.at(CatmullRomSpline::Clamp(Points, i)));
}

float VertexBlock::GetExtrusion(int i) const {
  const size_t index = CatmullRomSpline::Clamp(Points, i);
  return index < Extrusions.size() ? Extrusions[index] : 0;
}

Vec2 VertexBlock::GetNormal(int i) const {
  const int last = static_cast<int>(Points.size()) - 1;
  return Perpendicular(GetTangent(i > 0 ? i - 1 : last, i < last ? i + 1 : 0));
}

std::vector<Vec2> VertexBlock::SampleOutline() const {
  std::vector<Vec2> controls = Points;
  controls.insert(controls.end(), {Points[0], Points[1]});
  std::vector<Vec2> samples;
  for (size_t i = 0; i < Points.size(); ++i) {
    if (i < Smooths.size() && Smooths[i]) {
      for (float s = 0; s < 1; s += Step) samples.push_back(CatmullRomSpline::GetPosition(controls, i + s, *this));
    } else {
      samples.push_back(Points[i]);
    }
  }
  return samples;
}

void VertexBlock::CreateMesh() {
  if (Points.size() < 2 || Step <= 0) Fail("{} needs more points, or a positive step", object().path());
  FillOutline(object(), SampleOutline(), FlipMesh, CreateCollider, maxColliderPoints);
}

namespace CatmullRomSpline {

int Clamp(std::span<const Vec2> list, int i) { return std::max(0, std::min(i, static_cast<int>(list.size()) - 1)); }

Vec2 GetPosition(float t, Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
  return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * (t * t) +
                 (-p0 + 3.f * p1 - 3.f * p2 + p3) * (t * t * t));
}

Vec2 GetPosition(std::span<const Vec2> list, float t, const VertexBlock& block) {
  const int from = Clamp(list, FloorToInt(t)), to = Clamp(list, CeilToInt(t));
  const int before = Clamp(list, from - 1), after = Clamp(list, to + 1);
  const float extrusion = block.GetExtrusion(from);
  return GetPosition(t - from, list[before] + block.GetTangent(from, before) * extrusion, list[from], list[to],
                     list[after] + block.GetTangent(to, after) * extrusion);
}

}  // namespace CatmullRomSpline
}  // namespace Bobolulu::Terrain
