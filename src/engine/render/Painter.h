#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "engine/render/Material.h"

namespace engine {

class Gpu;
class Mesh;
struct Bounds;
struct MeshPacker;

struct Vertex {
  Vec3 position{0};
  Color color;
  Vec2 uv{0};
};

/// How one mesh is to be painted.
struct MeshStyle {
  Color tint;
  const Material* material = nullptr;
  std::span<const AssetPtr<Material>> otherMaterials;  ///< For the mesh's parts 1 and up.
  std::span<const float> blendWeights;                 ///< 0 to 100.
};

/// An area of the world's x and y that cuts away what is painted inside it or, if it `keepsInside`, all but that. Its
/// pieces are convex and go anticlockwise.
struct MaskArea {
  std::vector<std::vector<Vec2>> pieces;
  Rect bounds;
  bool keepsInside = false;
};

/// Paints triangles over each other in the order given, in as few draw calls as their materials allow.
/// Positions are in the world for a `Renderer`, and in pixels from the bottom left for `Graphics::onOverlay`.
///
/// A painter of a front-on view may paint what is opaque first, nearest first, and keep each thing's place in the
/// order in the target's depth. What is covered then fails the depth test before it is shaded, and the drawing thread
/// leaves out of large triangles what nearer ones cover whole (`HiddenCut`): on a software rasteriser, testing the
/// hidden layers of a landscape of sky, mountains, hills and ground costs nearly as much as shading them. The rest
/// follows in order, tested against that depth. The picture is the same as in the order given, but that a gradient
/// cut in pieces may come out one step of 1/255 off. For the same reason a background is painted as the farthest
/// opaque thing (`FillBehind`), after the rest that hides, rather than cleared to.
class Painter {
 public:
  enum class Order { AsGiven, OpaqueFirst };

  Painter(Gpu& gpu, const Mat4& viewProjection, const Shader& defaultShader, Order order = Order::AsGiven);
  Painter(const Painter&) = delete;
  ~Painter() { Flush(); }

  /// `texture` takes the place of the material's. Both must live until the painter is done.
  void Triangles(std::span<const Vertex> vertices, std::span<const int> indices, const Material* material = nullptr,
                 const Texture* texture = nullptr);
  /// Every four vertices go round one quad.
  void Quads(std::span<const Vertex> vertices, const Material* material = nullptr, const Texture* texture = nullptr);
  void Fill(const Rect& area, Color color, const Material* material = nullptr, const Texture* texture = nullptr);
  void FillConvex(std::span<const Vec2> corners, const Mat4& matrix, Color color, const Material* material = nullptr);
  /// Convex shapes, each the given number of the corners that follow the last one's, and of its colour times `tint`.
  void FillConvexShapes(std::span<const Vec2> corners, std::span<const std::pair<size_t, Color>> shapes,
                        const Mat4& matrix, Color tint, const Material* material = nullptr);
  void Line(Vec3 from, Vec3 to, float width, Color color);
  /// Fills the whole view behind all that follows, in place of clearing the target to that colour: a clear writes
  /// every sample, and this only what nothing opaque covers. False, and nothing painted, unless the painter paints
  /// opaque first, nothing has been painted yet, and the colour and the material are such as may hide.
  bool FillBehind(Color color, const Material* material = nullptr);
  void DrawMesh(const Mesh& mesh, const Mat4& matrix, const MeshStyle& style = {});
  /// False if nothing within those bounds would show.
  bool Sees(const Bounds& bounds, const Mat4& matrix) const;
  /// Limits what follows to a rectangle of the target's pixels.
  void SetClip(std::optional<Rect> pixels);
  /// Cuts what follows by each of the masks in turn, where it is painted, until they are set again. They must live as
  /// long. A shader that moves vertices is cut where they were given.
  void SetMasks(std::span<const MaskArea> masks) { masks_ = masks; }
  /// Paints what follows in the order given, where depth must mean distance again: for something solid, or
  /// something that reaches past the camera's nearest or farthest depth.
  void KeepOrder();
  /// Sends all that waits to be drawn.
  void Flush();

  /// What the graphics card is given. It holds plain numbers: glm's vectors zero themselves when made, which keeps
  /// a vector of them from being copied as bytes, and each frame hands over a quarter of a megabyte of these.
  struct PackedVertex {
    PackedVertex() = default;
    PackedVertex(Vec3 position, glm::u8vec4 color, Vec2 uv)
        : x(position.x),
          y(position.y),
          z(position.z),
          r(color.r),
          g(color.g),
          b(color.b),
          a(color.a),
          u(uv.x),
          v(uv.y) {}

    Vec3 position() const { return {x, y, z}; }
    glm::u8vec4 color() const { return {r, g, b, a}; }
    Vec2 uv() const { return {u, v}; }

    float x, y, z;
    uint8_t r, g, b, a;
    float u, v;
  };
  static_assert(std::is_trivial_v<PackedVertex>, "a vector copies only trivial values as bytes");
  enum class Depth : uint8_t {
    None,    ///< Tested against what was solid, if anything was.
    Solid,   ///< Hides its own far side by its distance.
    Hides,   ///< Opaque, and keeps its place in the order.
    Hidden,  ///< Shows only where nothing later in the order hides it.
    Behind,  ///< Opaque, and behind all else: drawn after all that hides, without what that covers.
  };
  /// What triangles must share to be drawn together.
  struct State {
    friend bool operator==(const State&, const State&) = default;

    const Shader* shader = nullptr;
    const Texture* texture = nullptr;
    const ShaderValues* values = nullptr;
    Material::Blend blend = Material::Blend::Alpha;
    Depth depth = Depth::None;
  };
  /// Makes room without zeroing it, since the room that a batch makes is written whole right away. Growing moves
  /// the values one by one rather than as bytes, which only `std::allocator` gets; batches keep their room, so that
  /// is rare.
  template <class T>
  struct Unzeroed : std::allocator<T> {
    template <class U>
    struct rebind {
      using other = Unzeroed<U>;
    };
    Unzeroed() = default;
    template <class U>
    explicit(false) Unzeroed(const Unzeroed<U>& /*other*/) noexcept {}
    template <class U>
    void construct(U* place) noexcept {
      ::new (static_cast<void*>(place)) U;
    }
  };
  /// Triangles that wait to be drawn together.
  struct Batch {
    State state;
    std::optional<Rect> clip;
    std::vector<PackedVertex, Unzeroed<PackedVertex>> vertices;
    std::vector<uint32_t, Unzeroed<uint32_t>> indices;
  };

 private:
  const Material& Use(const Material* material, const Texture* texture, bool solid);
  bool MayHide(const Material& material) const;
  /// The batch that takes the next triangles, and the depth that goes into their positions.
  Batch& Begin(bool opaque);
  Batch& StartBatch();
  /// Those of a mesh part's triangles, which name only its vertices.
  void DrawRun(const MeshPacker& packer, const Material& material, std::pair<size_t, size_t> vertices,
               std::pair<size_t, size_t> triangles, bool opaque, bool wholePart = true);
  void Draw(Batch& batch);
  /// Cuts the batch's triangles from that index on by the masks.
  void CutByMasks(Batch& batch, size_t firstIndex);
  /// One convex shape, as a fan of triangles. The matrix is a copy, which the bytes of the colours can't overwrite.
  static void AddFan(Batch& batch, std::span<const Vec2> corners, Mat4 matrix, std::optional<float> depth,
                     glm::u8vec4 color, Vec2 uv);

  Gpu& gpu_;
  Mat4 viewProjection_;
  Mat4 ordered_;  ///< The view, with a vertex's place in the order as its depth.
  const Shader& defaultShader_;
  Order order_;
  State state_;
  std::optional<Rect> clip_;
  /// Lent by the GPU, so that they keep their room. The first `used_` wait to be drawn; those that hide come first
  /// in `Flush`, then what lies behind all, and the rest in the order they were started.
  std::vector<Batch>& batches_;
  size_t used_ = 0;
  std::optional<size_t> inOrder_;       ///< Where the last triangles in order went.
  std::optional<size_t> last_;          ///< Where the last triangles went.
  float place_ = 0;                     ///< In the order, for `OpaqueFirst`.
  std::vector<uint8_t> opaqueCorners_;  ///< Of the mesh part being drawn, kept for its room.
  std::span<const MaskArea> masks_;
  std::vector<uint32_t> uncut_;  ///< Kept for its room, as are the polygons that cutting makes.
  std::vector<std::vector<PackedVertex>> cutPolygons_, cutNext_;
};

}  // namespace engine
