#include "engine/render/Painter.h"

#include "engine/base/Log.h"
#include "engine/render/Gpu.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

template <class T>
T AtOr(const std::vector<T>& list, size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

Vec3 Blended(const Mesh& mesh, size_t vertex, std::span<const float> weights) {
  Vec3 position = mesh.vertices[vertex];
  for (size_t shape = 0; shape < std::min(mesh.blendShapes.size(), weights.size()); ++shape) {
    position += AtOr(mesh.blendShapes[shape], vertex, Vec3(0)) * (weights[shape] / 100);
  }
  return position;
}

/// The same sums as a whole matrix times (point, 1), in the same order, without the fourth row.
Vec3 Moved(const Mat4& matrix, Vec3 point) {
  return (Vec3(matrix[0]) * point.x + Vec3(matrix[1]) * point.y) + (Vec3(matrix[2]) * point.z + Vec3(matrix[3]));
}

const Material* MaterialOfPart(const MeshStyle& style, size_t slot) {
  if (slot == 0) return style.material;
  return slot <= style.otherMaterials.size() ? style.otherMaterials[slot - 1].get() : nullptr;
}

bool Opaque(Color color) { return Texture::ToPixel(color).a == 255; }

/// The least and the greatest of some indices, of which there must be one.
std::pair<int, int> Extremes(std::span<const int> indices) {
  int lowest = indices[0], highest = indices[0];
  for (const int index : indices) {
    lowest = std::min(lowest, index);
    highest = std::max(highest, index);
  }
  return {lowest, highest};
}

/// A mesh that names a vertex outside its triangle's part is refused whole, before any of it is drawn.
void RequireVerticesOfParts(const Mesh& mesh, std::span<const Mesh::Part> parts) {
  Mesh::Part done;
  for (const Mesh::Part& part : parts) {
    const std::span indices = std::span(mesh.triangles).subspan(done.indexEnd, part.indexEnd - done.indexEnd);
    if (!indices.empty()) {
      const auto [lowest, highest] = Extremes(indices);
      if (std::cmp_less(lowest, done.vertexEnd)) Fail("a triangle names the missing vertex {}", lowest);
      if (std::cmp_greater_equal(highest, part.vertexEnd)) Fail("a triangle names the missing vertex {}", highest);
    }
    done = part;
  }
}

}  // namespace

/// Moves, tints and packs a mesh's vertices as the painter needs them.
struct MeshPacker {
  MeshPacker(const Mesh& mesh, const Mat4& matrix, const MeshStyle& style)
      : mesh(mesh),
        matrix(matrix),
        style(style),
        shadowShift(WithZ(Mesh::shadowOffset * std::sqrt(std::abs(Cross(Vec2(matrix[0]), Vec2(matrix[1])))))),
        blends(!mesh.blendShapes.empty() && !style.blendWeights.empty()) {}

  enum class Opacity { Opaque, SeeThrough, Mixed };

  /// Marks which of the vertices from `first` up to `end` are opaque, and says what they are together.
  Opacity MarkOpaque(size_t first, size_t end, std::vector<uint8_t>& marks) const {
    marks.resize(end - first);
    // The colours in a local, since a mark is a byte, which may alias them.
    const std::span<const Color> colors = mesh.colors;
    const size_t coloured = std::clamp(colors.size(), first, end);
    uint8_t* mark = marks.data();
    size_t opaque = end - coloured;
    for (size_t i = first; i < coloured; ++i) opaque += mark[i - first] = colors[i].a >= 1;
    // The rest are white.
    std::fill(mark + (coloured - first), mark + (end - first), 1);
    return opaque == end - first ? Opacity::Opaque : opaque == 0 ? Opacity::SeeThrough : Opacity::Mixed;
  }

  /// Whether the triangle that starts there has three corners that are marked opaque, counting from `first`. Its
  /// corners must have been checked to lie within the marks.
  bool Opaque(size_t triangle, size_t end, size_t first, const uint8_t* marks) const {
    if (triangle + 3 > end) return false;
    const int* corners = mesh.triangles.data() + triangle;
    return (marks[corners[0] - first] & marks[corners[1] - first] & marks[corners[2] - first]) != 0;
  }

  /// Packs the vertices from `first` up to `end`, each with that depth if one is given.
  void Pack(const Material& material, size_t first, size_t end, std::optional<float> depth,
            Painter::PackedVertex* out) const {
    // Taken into locals first: a packed colour is bytes, which may alias anything, so each of its stores would
    // otherwise have every one of these read again from memory.
    const std::span<const Vec3> positions = mesh.vertices;
    const std::span<const Color> colors = mesh.colors;
    const std::span<const float> lifts = mesh.lifts;
    const std::span<const Vec2> uvs = mesh.uvs;
    const Mat4 moving = matrix;
    const Vec3 shift = shadowShift;
    const Color tint = style.tint, own = material.color;
    const Vec2 scale = material.textureScale, offset = material.textureOffset;
    // A drawing's neighbouring vertices mostly share their colour, which is then packed once.
    std::optional<Color> lastColor;
    Texture::Pixel packed;
    for (size_t i = first; i < end; ++i, ++out) {
      const Color color = i < colors.size() ? colors[i] : Color::white;
      if (std::exchange(lastColor, color) != color) packed = Texture::ToPixel(color * tint * own);
      Vec3 position = Moved(moving, blends ? Blended(mesh, i, style.blendWeights) : positions[i]);
      position += shift * (i < lifts.size() ? lifts[i] : 0.f);
      if (depth) position.z = *depth;
      const Vec2 uv = i < uvs.size() ? uvs[i] : Vec2(0);
      *out = {position, packed, uv * scale + offset};
    }
  }

  const Mesh& mesh;
  const Mat4& matrix;
  const MeshStyle& style;
  const Vec3 shadowShift;
  const bool blends;
};

namespace {

using Corner = Painter::PackedVertex;
using Polygon = std::vector<Corner>;

Corner Between(const Corner& a, const Corner& b, float t) {
  const Vec4 color = glm::mix(Vec4(a.color()), Vec4(b.color()), t);
  return {glm::mix(a.position(), b.position(), t), glm::u8vec4(glm::round(color)), glm::mix(a.uv(), b.uv(), t)};
}

/// Positive on the inner side of a piece's edge from `a` to `b`.
float InsideOf(Vec2 a, Vec2 b, const Corner& corner) { return Cross(b - a, Vec2(corner.x, corner.y) - a); }

/// What of the convex polygon lies on the inner side of the edge, and what on the outer. A corner on it goes to both.
void Split(const Polygon& polygon, Vec2 a, Vec2 b, Polygon& inside, Polygon& outside) {
  inside.clear();
  outside.clear();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Corner& from = polygon[i];
    const Corner& to = polygon[(i + 1) % polygon.size()];
    const float atFrom = InsideOf(a, b, from), atTo = InsideOf(a, b, to);
    if (atFrom >= 0) inside.push_back(from);
    if (atFrom <= 0) outside.push_back(from);
    if ((atFrom > 0 && atTo < 0) || (atFrom < 0 && atTo > 0)) {
      const Corner crossing = Between(from, to, atFrom / (atFrom - atTo));
      inside.push_back(crossing);
      outside.push_back(crossing);
    }
  }
}

enum class Side { Outside, Inside, Across };

Side SideOf(const Polygon& polygon, std::span<const Vec2> piece) {
  bool inside = true;
  for (size_t i = 0; i < piece.size(); ++i) {
    const Vec2 a = piece[i], b = piece[(i + 1) % piece.size()];
    const auto lies = [&](const Corner& corner) { return InsideOf(a, b, corner); };
    if (std::ranges::all_of(polygon, [&](const Corner& corner) { return lies(corner) <= 0; })) return Side::Outside;
    inside &= std::ranges::all_of(polygon, [&](const Corner& corner) { return lies(corner) >= 0; });
  }
  return inside ? Side::Inside : Side::Across;
}

/// Adds to `kept` what of the polygon lies inside the piece, or outside it.
void Cut(const Polygon& polygon, std::span<const Vec2> piece, bool keepInside, std::vector<Polygon>& kept) {
  const Side side = SideOf(polygon, piece);
  if (side != Side::Across) {
    if ((side == Side::Inside) == keepInside) kept.push_back(polygon);
    return;
  }
  Polygon rest = polygon, inside, outside;
  for (size_t i = 0; i < piece.size() && rest.size() >= 3; ++i) {
    Split(rest, piece[i], piece[(i + 1) % piece.size()], inside, outside);
    if (!keepInside && outside.size() >= 3) kept.push_back(outside);
    std::swap(rest, inside);
  }
  if (keepInside && rest.size() >= 3) kept.push_back(rest);
}

bool Overlaps(const Rect& bounds, const Polygon& polygon) {
  Rect around{Vec2(infinity), Vec2(-infinity)};
  for (const Corner& corner : polygon)
    around = {glm::min(around.min, {corner.x, corner.y}), glm::max(around.max, {corner.x, corner.y})};
  return bounds.Overlaps(around);
}

}  // namespace

void Painter::CutByMasks(Batch& batch, size_t firstIndex) {
  uncut_.assign(batch.indices.begin() + static_cast<ptrdiff_t>(firstIndex), batch.indices.end());
  batch.indices.resize(firstIndex);
  for (size_t t = 0; t + 3 <= uncut_.size(); t += 3) {
    cutPolygons_.assign(1, {batch.vertices[uncut_[t]], batch.vertices[uncut_[t + 1]], batch.vertices[uncut_[t + 2]]});
    bool whole = true;
    for (const MaskArea& mask : masks_) {
      cutNext_.clear();
      for (const Polygon& polygon : cutPolygons_) {
        if (!Overlaps(mask.bounds, polygon)) {
          if (!mask.keepsInside) cutNext_.push_back(polygon);
          continue;
        }
        if (mask.keepsInside) {
          for (const std::vector<Vec2>& piece : mask.pieces) Cut(polygon, piece, true, cutNext_);
          continue;
        }
        std::vector<Polygon> left{polygon}, next;
        for (const std::vector<Vec2>& piece : mask.pieces) {
          next.clear();
          for (const Polygon& part : left) Cut(part, piece, false, next);
          std::swap(left, next);
        }
        cutNext_.insert(cutNext_.end(), left.begin(), left.end());
      }
      whole &= cutNext_.size() == 1 && cutNext_.front().size() == 3 &&
               std::memcmp(cutNext_.front().data(), cutPolygons_.front().data(), 3 * sizeof(Corner)) == 0;
      std::swap(cutPolygons_, cutNext_);
    }
    if (whole) {
      batch.indices.insert(batch.indices.end(), &uncut_[t], &uncut_[t] + 3);
      continue;
    }
    for (const Polygon& polygon : cutPolygons_) {
      const auto first = static_cast<uint32_t>(batch.vertices.size());
      batch.vertices.insert(batch.vertices.end(), polygon.begin(), polygon.end());
      for (uint32_t i = 2; i < polygon.size(); ++i)
        batch.indices.insert(batch.indices.end(), {first, first + i - 1, first + i});
    }
  }
}

namespace {

/// Places in the order are depths from the far end, each this much nearer: a 16-bit depth buffer tells them apart.
constexpr float placeStep = 1.f / (1 << 15);
constexpr float lastPlace = (1 << 15) - 1;

constexpr size_t verticesKept = 1 << 16;

/// Whether x, y and w leave out z, and w is 1, so that z can be given another meaning.
bool FrontOn(const Mat4& view) {
  return view[2][0] == 0 && view[2][1] == 0 && view[2][3] == 0 && view[0][3] == 0 && view[1][3] == 0 && view[3][3] == 1;
}

/// The view, with depth 1 - z * step. That is nearer for a later place, and the far end for place 0.
Mat4 OrderedView(Mat4 view) {
  view[0][2] = view[1][2] = 0;
  view[2][2] = -2 * placeStep;
  view[3][2] = 1;
  return view;
}

}  // namespace

Painter::Painter(Gpu& gpu, const Mat4& viewProjection, const Shader& defaultShader, Order order)
    : gpu_(gpu),
      viewProjection_(viewProjection),
      ordered_(OrderedView(viewProjection)),
      defaultShader_(defaultShader),
      order_(FrontOn(viewProjection) ? order : Order::AsGiven),
      batches_(gpu.batches) {}

const Material& Painter::Use(const Material* material, const Texture* texture, bool solid) {
  static const Material plain;
  const Material& used = material ? *material : plain;
  if (solid) KeepOrder();
  state_ = {used.shader ? used.shader.get() : &defaultShader_, texture ? texture : used.texture.get(),
            used.hasValues() ? &used : nullptr, used.blend, solid ? Depth::Solid : Depth::None};
  return used;
}

bool Painter::MayHide(const Material& material) const {
  return order_ == Order::OpaqueFirst && state_.blend == Material::Blend::Alpha && !state_.texture && !state_.values &&
         state_.shader->keepsAlpha() && Opaque(material.color);
}

Painter::Batch& Painter::StartBatch() {
  if (used_ == batches_.size()) batches_.emplace_back();
  Batch& batch = batches_[used_++];
  batch.state = state_;
  batch.clip = clip_;
  batch.vertices.clear();
  batch.indices.clear();
  // So that one picture with a great many triangles doesn't hold on to their room.
  if (batch.vertices.capacity() > verticesKept) batch.vertices.shrink_to_fit();
  if (batch.indices.capacity() > 2 * verticesKept) batch.indices.shrink_to_fit();
  return batch;
}

Painter::Batch& Painter::Begin(bool opaque) {
  if (order_ == Order::OpaqueFirst) state_.depth = opaque ? Depth::Hides : Depth::Hidden;
  // Opaque triangles write every pixel they cover, so nothing needs blending.
  if (opaque) state_.blend = Material::Blend::Replace;
  const auto takes = [this](size_t index) { return batches_[index].state == state_ && batches_[index].clip == clip_; };
  std::optional<size_t> chosen;
  if (opaque && last_ && takes(*last_)) {
    chosen = last_;
  } else if (opaque) {
    for (size_t i = 0; i < used_ && !chosen; ++i) {
      if (takes(i)) chosen = i;
    }
  } else if (inOrder_ && takes(*inOrder_)) {
    chosen = inOrder_;
  }
  // Triangles of one batch keep their order among themselves, so only a change of batch needs a new place.
  if (order_ == Order::OpaqueFirst && (!chosen || chosen != last_) && ++place_ > lastPlace) {
    Flush();
    gpu_.Clear(std::nullopt);
    place_ = 1;
    chosen.reset();
  }
  if (!chosen) {
    if (order_ == Order::AsGiven) Flush();
    StartBatch();
    chosen = used_ - 1;
  }
  if (!opaque) inOrder_ = chosen;
  last_ = chosen;
  return batches_[*chosen];
}

void Painter::Triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Material* material,
                        const Texture* texture) {
  const Material& used = Use(material, texture, false);
  const bool opaque =
      MayHide(used) && std::ranges::all_of(vertices, [&](const Vertex& v) { return Opaque(v.color * used.color); });
  Batch& batch = Begin(opaque);
  const size_t first = batch.vertices.size();
  for (const Vertex& vertex : vertices) {
    const Vec3 at = order_ == Order::OpaqueFirst ? Vec3(XY(vertex.position), place_) : vertex.position;
    batch.vertices.push_back(
        {at, Texture::ToPixel(vertex.color * used.color), vertex.uv * used.textureScale + used.textureOffset});
  }
  const size_t firstIndex = batch.indices.size();
  for (const int index : indices) batch.indices.push_back(static_cast<uint32_t>(first + index));
  if (!masks_.empty()) CutByMasks(batch, firstIndex);
}

void Painter::Quads(std::span<const Vertex> vertices, const Material* material, const Texture* texture) {
  constexpr std::array quad{0, 1, 2, 0, 2, 3};
  for (; vertices.size() >= 4; vertices = vertices.subspan(4)) Triangles(vertices.first(4), quad, material, texture);
}

void Painter::Fill(const Rect& area, Color color, const Material* material, const Texture* texture) {
  const auto corner = [&](Vec2 uv) { return Vertex{WithZ(area.min + area.size() * uv), color, uv}; };
  Quads(std::array{corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})}, material, texture);
}

void Painter::FillConvex(std::span<const Vec2> corners, const Mat4& matrix, Color color, const Material* material) {
  const std::pair whole{corners.size(), Color::white};
  FillConvexShapes(corners, std::span(&whole, 1), matrix, color, material);
}

void Painter::FillConvexShapes(std::span<const Vec2> corners, std::span<const std::pair<size_t, Color>> shapes,
                               const Mat4& matrix, Color tint, const Material* material) {
  const Material& used = Use(material, nullptr, false);
  const State given = state_;
  const bool mayHide = MayHide(used);
  const Color own = used.color;
  const Vec2 uv = used.textureOffset;
  // The ground is thousands of shapes, so a batch is only chosen again where one's opacity differs from the last's.
  Batch* batch = nullptr;
  bool batchIsOpaque = false;
  std::optional<float> depth;
  for (const auto& [count, fill] : shapes) {
    const std::span<const Vec2> shape = corners.first(count);
    corners = corners.subspan(count);
    const Texture::Pixel packed = Texture::ToPixel(fill * tint * own);
    const bool opaque = mayHide && packed.a == 255;
    if (!batch || opaque != batchIsOpaque) {
      state_ = given;
      batch = &Begin(opaque);
      batchIsOpaque = opaque;
      depth = order_ == Order::OpaqueFirst ? std::optional(place_) : std::nullopt;
    }
    const size_t firstIndex = batch->indices.size();
    AddFan(*batch, shape, matrix, depth, packed, uv);
    if (!masks_.empty()) CutByMasks(*batch, firstIndex);
  }
}

void Painter::AddFan(Batch& batch, std::span<const Vec2> corners, Mat4 matrix, std::optional<float> depth,
                     glm::u8vec4 color, Vec2 uv) {
  const auto first = static_cast<uint32_t>(batch.vertices.size());
  batch.vertices.resize(first + corners.size());
  Painter::PackedVertex* vertex = &batch.vertices[first];
  for (const Vec2 corner : corners) {
    Vec3 at = Moved(matrix, Vec3(corner, 0));
    if (depth) at.z = *depth;
    *vertex++ = {at, color, uv};
  }
  // The fan is written in place, as the vertices are.
  const auto last = static_cast<uint32_t>(batch.vertices.size());
  const size_t firstIndex = batch.indices.size();
  batch.indices.resize(firstIndex + size_t{3} * (std::max(last - first, 2u) - 2));
  uint32_t* index = batch.indices.data() + firstIndex;
  for (uint32_t i = first + 2; i < last; ++i) {
    *index++ = first;
    *index++ = i - 1;
    *index++ = i;
  }
}

void Painter::Line(Vec3 from, Vec3 to, float width, Color color) {
  const Vec3 side = WithZ(Perpendicular(Normalized(XY(to - from))) * (width / 2));
  Quads(std::array<Vertex, 4>{{{from - side, color}, {to - side, color}, {to + side, color}, {from + side, color}}});
}

bool Painter::FillBehind(Color color, const Material* material) {
  if (order_ != Order::OpaqueFirst || place_ != 0) return false;
  const Material& used = Use(material, nullptr, false);
  const Color filled = color * used.color;
  if (!MayHide(used) || !Opaque(filled)) return false;
  state_.depth = Depth::Behind;
  state_.blend = Material::Blend::Replace;
  // The farthest place, which all that follows is nearer than.
  place_ = 1;
  Batch& batch = StartBatch();
  const Mat4 fromScreen = glm::inverse(viewProjection_);
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 at = XY(fromScreen * Vec4(corner, 0, 1));
    batch.vertices.push_back({Vec3(at, place_), Texture::ToPixel(filled), Vec2(0)});
  }
  for (const uint32_t index : {0u, 1u, 2u, 0u, 2u, 3u}) batch.indices.push_back(index);
  return true;
}

void Painter::DrawMesh(const Mesh& mesh, const Mat4& matrix, const MeshStyle& style) {
  const MeshPacker packer(mesh, matrix, style);
  const Mesh::Part whole{mesh.vertices.size(), mesh.triangles.size()};
  const std::span<const Mesh::Part> parts = mesh.parts.empty() ? std::span(&whole, 1) : mesh.parts;
  RequireVerticesOfParts(mesh, parts);
  Mesh::Part done;
  for (const Mesh::Part& part : parts) {
    const Material& material = Use(MaterialOfPart(style, part.material), nullptr, mesh.solid);
    const State given = state_;
    const std::pair vertices{done.vertexEnd, part.vertexEnd};
    const bool mayHide = MayHide(material) && Opaque(style.tint * material.color);
    const MeshPacker::Opacity opacity =
        mayHide ? packer.MarkOpaque(vertices.first, vertices.second, opaqueCorners_) : MeshPacker::Opacity::SeeThrough;
    if (opacity != MeshPacker::Opacity::Mixed) {
      DrawRun(packer, material, vertices, {done.indexEnd, part.indexEnd}, opacity == MeshPacker::Opacity::Opaque);
      done = part;
      continue;
    }
    // A drawing's opaque shapes may hide what they cover even where see-through ones, such as their shadows, lie
    // between them.
    for (size_t from = done.indexEnd; from < part.indexEnd;) {
      const auto isOpaque = [&](size_t triangle) {
        return packer.Opaque(triangle, part.indexEnd, vertices.first, opaqueCorners_.data());
      };
      const bool opaque = isOpaque(from);
      size_t to = from + 3;
      while (to < part.indexEnd && isOpaque(to) == opaque) to += 3;
      to = std::min(to, part.indexEnd);
      state_ = given;
      DrawRun(packer, material, vertices, {from, to}, opaque, false);
      from = to;
    }
    done = part;
  }
}

void Painter::DrawRun(const MeshPacker& packer, const Material& material, std::pair<size_t, size_t> vertices,
                      std::pair<size_t, size_t> triangles, bool opaque, bool wholePart) {
  const std::span indices =
      std::span(packer.mesh.triangles).subspan(triangles.first, triangles.second - triangles.first);
  if (indices.empty()) return;
  // A whole part takes all its vertices; a run of its triangles takes only the span that it names.
  size_t low = vertices.first, high = vertices.second;
  if (!wholePart) {
    const auto [lowest, highest] = Extremes(indices);
    low = static_cast<size_t>(lowest);
    high = static_cast<size_t>(highest) + 1;
  }
  Batch& batch = Begin(opaque);
  const size_t first = batch.vertices.size(), firstIndex = batch.indices.size();
  batch.vertices.resize(first + (high - low));
  packer.Pack(material, low, high, order_ == Order::OpaqueFirst ? std::optional(place_) : std::nullopt,
              &batch.vertices[first]);
  batch.indices.resize(firstIndex + indices.size());
  // The indices were checked against the part's vertices, so moving them is a plain sum.
  const auto shift = static_cast<uint32_t>(first - low);
  std::ranges::transform(indices, batch.indices.begin() + static_cast<ptrdiff_t>(firstIndex),
                         [shift](int index) { return static_cast<uint32_t>(index) + shift; });
  if (!masks_.empty()) CutByMasks(batch, firstIndex);
}

bool Painter::Sees(const Bounds& bounds, const Mat4& matrix) const {
  const bool inPerspective = viewProjection_[2].w != 0 || viewProjection_[3].w != 1;
  return inPerspective || bounds.Transformed(viewProjection_ * matrix).rect().Overlaps({Vec2(-1), Vec2(1)});
}

void Painter::SetClip(std::optional<Rect> pixels) { clip_ = pixels; }

void Painter::KeepOrder() {
  if (order_ == Order::AsGiven) return;
  Flush();
  // What follows is tested against depth only once it is solid, as it is with no depth at all.
  gpu_.Clear(std::nullopt);
  order_ = Order::AsGiven;
}

void Painter::Draw(Batch& batch) {
  if (batch.indices.empty()) return;
  const bool ordered = batch.state.depth != Depth::None && batch.state.depth != Depth::Solid;
  gpu_.Draw(batch.state, ordered ? ordered_ : viewProjection_, batch.clip, batch.vertices, batch.indices);
}

void Painter::Flush() {
  const std::span waiting = std::span(batches_).first(used_);
  for (Batch& batch : waiting) {
    if (batch.state.depth != Depth::Hides) continue;
    // Nearest first: what is covered then fails the depth test before it is shaded.
    std::span<uint32_t> triangles = batch.indices;
    for (size_t from = 0, to = std::max<size_t>(triangles.size(), 3) - 3; from < to; from += 3, to -= 3) {
      std::swap_ranges(&triangles[from], &triangles[from + 3], &triangles[to]);
    }
    Draw(batch);
  }
  for (Batch& batch : waiting) {
    if (batch.state.depth == Depth::Behind) Draw(batch);
  }
  for (Batch& batch : waiting) {
    if (batch.state.depth != Depth::Hides && batch.state.depth != Depth::Behind) Draw(batch);
  }
  used_ = 0;
  inOrder_.reset();
  last_.reset();
}

}  // namespace engine
