#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Painter.h"

namespace engine {

/// Opaque triangles painted nearest first hide what comes after them, but the rasteriser still tests every sample
/// that a hidden triangle covers, at about the cost of shading it. This cuts out of each large triangle the square
/// cells of the target that the triangles before it already cover whole, and leaves out a small one that lies where
/// they do, so that a landscape of sky, mountains, hills and ground costs less than every layer of it drawn in full.
///
/// What is covered is kept in tiles of a sixteenth of a cell, so that shapes which overlap cover a cell together.
/// Triangles that follow one another and share edges count as one convex shape, which covers tiles that none of
/// them covers alone.
///
/// What is left of a triangle is drawn in pieces clipped to runs of cells, which meet along the lines between pixels,
/// where no sample lies. The depth that the batch leaves stays the same, and so does the picture, but for a sample
/// that lay within a hair of a cut triangle's edge, and for the colours of a gradient: a piece's new corners take
/// theirs in whole steps of 1/255, so that its pixels may come out one step off.
///
/// The positions given must be where the triangles are drawn: a shader that moves vertices is not cut.
class HiddenCut {
 public:
  using Vertex = Painter::PackedVertex;
  static constexpr int cellSize = 32;
  /// What is covered is kept in finer squares, which cover a cell together and tell a small triangle's fate.
  static constexpr int tileSize = 8;
  static constexpr int tilesPerCell = (cellSize / tileSize) * (cellSize / tileSize);

  /// How a batch stands to the batches cut before it, in one viewport, since `Forget`.
  enum class Among {
    Alone,   ///< It may leave out some of what it covers, being clipped, so it hides nothing of what follows.
    Before,  ///< What it covers hides a batch that lies behind all of them.
    Behind,  ///< It lies behind all of them, so what they cover is cut out of it too.
  };

  /// `viewProjection` must be front-on: it takes x and y to the screen whatever z is. `viewport` is in the target's
  /// pixels, as the rasteriser is given it.
  void Cut(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const Mat4& viewProjection,
           const Rect& viewport, Among among = Among::Alone);
  /// What the batches cut so far cover hides nothing any more: their depth was cleared, or another target follows.
  void Forget() { coveredBefore_.clear(); }

  /// The corners of the pieces, to follow the vertices given.
  std::span<const Vertex> addedVertices() const { return added_; }
  /// Into the vertices given, then the added ones.
  std::span<const uint32_t> indices() const { return indices_; }

 private:
  /// A corner of a piece: where it lies in pixels, and how much it takes of each of the triangle's corners.
  struct Corner {
    Vec2 pixel;
    Vec3 weights;
    int original = -1;  ///< Which of the triangle's own corners it is, if it is one.
  };
  struct Triangle {
    std::array<uint32_t, 3> indices;
    std::array<Vec2, 3> pixels;
    Rect bounds;                ///< In pixels, within the viewport.
    std::array<Vec3, 3> edges;  ///< Each as the distance from it, growing inwards: x and y, and a constant.
    float area;                 ///< In pixels, positive if anticlockwise.
  };
  /// Triangles that follow one another, each sharing an edge with those before, as one convex shape, which covers
  /// the cells inside it though no one of its triangles covers them whole: across a quad's diagonal, between a
  /// fan's spokes.
  struct Shape {
    std::vector<uint32_t> ring;  ///< Its corners, anticlockwise.
    std::vector<Vec2> pixels;
    float area = 0;
  };
  static constexpr size_t mostCorners = 32;
  /// Columns of cells, and rows of them, the last of each left out.
  struct Run {
    int from, to;
    int firstRow, endRow;
  };
  enum class Hidden { Nothing, Some, All };
  enum class Size { Missing, Unknown, Offscreen, Small, Large };

  /// Finds where the triangle lies, and for a large one its edges.
  Size Measure(Triangle& triangle) const;
  Vec2 ToPixel(Vec3 position) const;
  size_t CellIndex(int column, int row) const {
    return static_cast<size_t>(row) * static_cast<size_t>(columns_) + static_cast<size_t>(column);
  }
  bool CellAt(int column, int row) const { return coveredTiles_[CellIndex(column, row)] == tilesPerCell; }
  /// The cells that the triangle's bounds touch, from the first to the one past the last.
  std::pair<Vec2i, Vec2i> CellsUnder(const Rect& bounds) const;
  Rect CellRect(int column, int row) const;
  /// How far inside the edges of a triangle or shape the area lies, by the edge that it is least inside: all of the
  /// area if `wholly`, otherwise its part that lies farthest in. Negative for outside.
  static float Inside(std::span<const Vec3> edges, const Rect& area, bool wholly);
  /// Whether all, some or none of the cells that the triangle touches are covered.
  Hidden HiddenOf(const Triangle& triangle);
  void KeepUncovered(const Triangle& triangle);
  void KeepPiece(const Triangle& triangle, const Run& run);
  void Clip(int axis, float limit, float side);
  uint32_t AddCorner(const Triangle& triangle, const Corner& corner);
  /// Whether every cell that the bounds touch is covered already.
  bool WithinCovered(const Rect& bounds) const;
  void StartTiles();
  void TakeCoveredBefore();
  void KeepCovered();
  void CoverTile(int column, int row);
  /// Its corners and their pixels, anticlockwise.
  using Corners = std::pair<std::array<uint32_t, 3>, std::array<Vec2, 3>>;
  static Corners Anticlockwise(const Triangle& triangle);
  static void Start(Shape& shape, const Triangle& triangle);
  /// Adds the triangle to the shape, if it shares one of the shape's edges and leaves it convex.
  static bool Join(Shape& shape, const Triangle& triangle);
  /// Marks the cells that lie wholly inside the shape, which is then done.
  void Cover(Shape& shape);
  void Keep(const Triangle& triangle) {
    indices_.insert(indices_.end(), triangle.indices.begin(), triangle.indices.end());
  }

  std::span<const Vertex> given_;
  std::vector<Vertex> added_;
  std::vector<uint32_t> indices_;
  Mat4 viewProjection_{1};
  Rect viewport_;
  Vec2i firstCell_{0};
  int columns_ = 0, rows_ = 0;
  /// Of each tile, from the first cell's, whether it is covered; and of each cell, how many of its tiles are.
  std::vector<uint8_t> tiles_, coveredTiles_;
  /// The tiles that the batches before cover, in `coveredViewport_`.
  std::vector<uint8_t> coveredBefore_;
  Rect coveredViewport_;
  Shape shape_;  ///< The one that the next triangle may join, if it has corners.
  std::vector<Vec3> edges_;
  /// Of an edge of a shape being covered: how far inside it the corner of a tile that lies least far in is, at the
  /// first tile, and from one row and one column to the next.
  struct TileLimit {
    float atFirst, perRow, perColumn;
  };
  std::vector<TileLimit> limits_;
  // Kept from one triangle to the next, for their room.
  std::vector<Run> runs_, open_;
  std::vector<Corner> polygon_, clipped_;
};

}  // namespace engine
