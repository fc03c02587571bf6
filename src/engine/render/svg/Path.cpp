/*
 * Reads SVG path data, number lists and transforms, and makes the polylines and stroke outlines
 * that get filled. `Scanner` takes the text apart and remembers a failure, which the parsers turn
 * into an empty optional instead of a partial result. `PathParser` follows the commands with a pen
 * and breaks curves into straight pieces, as many as the tolerance asks for up to a limit.
 * `Stroke` then walks both sides of such lines with `Pen` and returns closed contours.
 */
#include "engine/render/svg/Path.h"

#include <charconv>

namespace engine::svg {
namespace {

// Bounds the points of one curve or arc however small the tolerance; beyond it the curve gets
// coarser than asked.
constexpr int mostPieces = 96;

// Spaces and commas are skipped alike before each token. `failed` stays set once raised, so a
// caller may read several values and check once.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : rest_(text) {}

  bool AtEnd() {
    // Asking also drops the separators, so after a false answer `rest_` starts with a real
    // character.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n,"), rest_.size()));
    return rest_.empty();
  }
  bool AtLetter() { return !AtEnd() && std::isalpha(static_cast<unsigned char>(rest_.front())); }
  char Take() {
    const char next = AtEnd() ? '\0' : rest_.front();
    rest_.remove_prefix(next ? 1 : 0);
    return next;
  }
  std::string_view TakeUntil(char end) {
    const size_t length = AtEnd() ? std::string_view::npos : rest_.find(end);
    // Without the end character the rest of the text is taken and the scan fails. Otherwise that
    // character is consumed too: `rotate(45)` up to the bracket gives `rotate` and leaves `45)`.
    failed |= length == std::string_view::npos;
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(std::min(taken.size() + 1, rest_.size()));
    return taken;
  }
  float Number() {
    // `from_chars` takes a minus but no leading plus.
    if (!AtEnd() && rest_.front() == '+') Take();
    float number = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    // `from_chars` also reads `inf` and `nan`, which are refused here. It stops where a number
    // can't go on, so `1-2` reads as 1 and then -2. Where no number starts nothing is consumed,
    // and a loop over numbers must watch `failed` to end.
    failed |= error != std::errc{} || !std::isfinite(number);
    rest_.remove_prefix(end - rest_.data());
    return failed ? 0 : number;
  }
  // Braces fix the order of the two reads, x before y; call parentheses would leave it open.
  Vec2 Point() { return Vec2{Number(), Number()}; }
  bool Flag() {
    // Takes a single character, as arc flags may be written with nothing between: `0110` is the
    // flags 0 and 1, then the number 10.
    const char digit = Take();
    failed |= digit != '0' && digit != '1';
    return digit == '1';
  }

  bool failed = false;

 private:
  std::string_view rest_;
};

// At least one piece, so that the end point is reached even by a curve with no bend.
int PieceCount(float wanted) { return std::clamp(CeilToInt(wanted), 1, mostPieces); }

/// Adds an arc of an ellipse, in radians, without its first point.
void AddArc(std::vector<Vec2>& points, Vec2 center, Vec2 radii, float from, float sweep, float tolerance,
            float tilt = 0) {
  // A chord over the angle s strays from a circle of radius r by about r * s * s / 8, solved here
  // for s. Radius 1 and tolerance 0.01 give 0.283, so a quarter turn takes 6 pieces. The cap of pi
  // / 6 keeps small circles round. `tilt` is in degrees, unlike the other angles.
  const float step = std::min(std::sqrt(8 * tolerance / std::max(radii.x, radii.y)), pi / 6);
  const int pieces = PieceCount(std::abs(sweep) / step);
  for (int i = 1; i <= pieces; ++i) {
    const float angle = from + sweep * static_cast<float>(i) / static_cast<float>(pieces);
    points.push_back(center + Rotated(radii * Vec2(std::cos(angle), std::sin(angle)), tilt));
  }
}

class PathParser {
 public:
  PathParser(std::string_view text, float tolerance) : in_(text), tolerance_(tolerance) {}

  // Empty text gives an empty path, not a failure; other text has to begin with a move.
  std::optional<Path> Parse() {
    for (char command = 0; !in_.AtEnd() && !in_.failed;) {
      if (in_.AtLetter()) command = in_.Take();
      const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
      if (path_.empty() && kind != 'M') return std::nullopt;
      // A capital command counts from zero, a small one from the pen as it stood when the command
      // began, for all of its points.
      Follow(kind, command == kind ? Vec2(0) : pen_);
      previous_ = kind;
      // More numbers repeat the command, except that a move goes on as lines and a close takes none.
      if (kind == 'M') command = command == 'M' ? 'L' : 'l';
      // A number straight after a close then finds no command and fails in `Follow`.
      if (kind == 'Z') command = 0;
    }
    return in_.failed ? std::nullopt : std::optional(std::move(path_));
  }

 private:
  void Follow(char kind, Vec2 origin) {
    const auto point = [&] { return origin + in_.Point(); };
    switch (kind) {
      case 'M':
        return path_.push_back({{pen_ = point()}});
      case 'L':
        return LineTo(point());
      case 'H':
        return LineTo({origin.x + in_.Number(), pen_.y});
      case 'V':
        return LineTo({pen_.x, origin.y + in_.Number()});
      case 'C':
        // The braced list is read from left to right, which keeps the points in the order of the
        // text; the arc below relies on the same.
        return CubicTo({point(), point(), point()});
      case 'S':
        return CubicTo({MirroredControl("CS"), point(), point()});
      case 'Q':
        return QuadraticTo({point(), point()});
      case 'T':
        return QuadraticTo({MirroredControl("QT"), point()});
      case 'A':
        return ArcTo({glm::abs(in_.Point()), in_.Number(), in_.Flag(), in_.Flag(), point()});
      case 'Z':
        path_.back().closed = true;
        // The pen returns to the start of the line, where a following relative command begins.
        pen_ = path_.back().points.front();
        return;
      default:
        in_.failed = true;
    }
  }

  Vec2 MirroredControl(std::string_view after) const {
    // The last control point mirrored through the pen, if the command before was a curve of the
    // same family: pen (4, 0) and control (3, 2) give (5, -2). After another command the pen
    // itself serves. This is why `previous_` changes after `Follow`.
    return after.find(previous_) == std::string_view::npos ? pen_ : pen_ * 2.f - control_;
  }

  std::vector<Vec2>& OpenLine() {
    // Drawing on after a close without a move starts a new line at the pen.
    if (path_.back().closed) path_.push_back({{pen_}});
    return path_.back().points;
  }

  void LineTo(Vec2 end) {
    OpenLine().push_back(end);
    pen_ = end;
  }

  void CubicTo(std::array<Vec2, 3> points) {
    // Kept apart, since `LineTo` moves the pen with each piece.
    const Vec2 a = pen_;
    const auto [b, c, d] = points;
    const float bend = std::max(glm::length(a - b * 2.f + c), glm::length(b - c * 2.f + d));
    // With n pieces a cubic strays by at most 0.75 * bend / n², solved here for n. A bend of 3 at
    // tolerance 0.1 gives 4.74, so 5 pieces.
    const int pieces = PieceCount(std::sqrt(0.75f * bend / tolerance_));
    for (int i = 1; i <= pieces; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(pieces), u = 1 - t;
      LineTo(a * (u * u * u) + b * (3 * u * u * t) + c * (3 * u * t * t) + d * (t * t * t));
    }
    control_ = c;
  }

  void QuadraticTo(std::array<Vec2, 2> points) {
    const auto [control, end] = points;
    // The same curve as a cubic, whose controls lie two thirds of the way from each end to the
    // single one.
    CubicTo({Lerp(pen_, control, 2.f / 3), Lerp(end, control, 2.f / 3), end});
    // Overwrites the cubic's control, since a following T mirrors the quadratic one.
    control_ = control;
  }

  // The fields stand in the order of the command's arguments, because `Follow` fills them in that
  // order.
  struct Arc {
    Vec2 radii;
    float tilt;
    bool large, clockwise;
    Vec2 end;
  };

  /// Solved where the ellipse is a unit circle.
  void ArcTo(Arc arc) {
    // These cases would divide by zero below.
    if (arc.radii.x == 0 || arc.radii.y == 0 || arc.end == pen_) return LineTo(arc.end);
    // With the middle of the chord at zero, the arc starts at `half` and ends at `-half`.
    Vec2 half = Rotated((pen_ - arc.end) * 0.5f, -arc.tilt) / arc.radii;
    // An ellipse too small to reach both ends grows until it just does: radii of 1 between points
    // 4 apart become 2, with the centre midway.
    const float stretch = std::max(1.f, glm::length(half));
    arc.radii *= stretch;
    half /= stretch;
    // How far the centre lies from the chord, as a multiple of `half`. A length of 0.6 gives
    // 1.333, and 1.333 * 0.6 = 0.8 completes the right triangle with side 1. Rounding may push the
    // term just below zero, hence the max.
    const float toCenter = std::sqrt(std::max(0.f, 1 / SqrLength(half) - 1));
    const Vec2 center = Perpendicular(half) * (arc.large == arc.clockwise ? toCenter : -toCenter);
    // Degrees from 0 to 360. The other way round is that less 360: a turn of 90 becomes -270.
    const float from = Heading(half - center), turn = Repeat(Heading(-half - center) - from, 360);
    std::vector<Vec2>& points = OpenLine();
    AddArc(points, (pen_ + arc.end) * 0.5f + Rotated(center * arc.radii, arc.tilt), arc.radii, from * degToRad,
           (arc.clockwise ? turn : turn - 360) * degToRad, tolerance_, arc.tilt);
    // Puts the exact end in place of the computed one, so that rounding doesn't carry on into the
    // next command.
    points.back() = pen_ = arc.end;
  }

  Scanner in_;
  float tolerance_;
  Path path_;
  Vec2 pen_{0};
  Vec2 control_{0};
  char previous_ = 'M';
};

// Columns as in SVG's `matrix`: x becomes a * x + c * y + e, and y becomes b * x + d * y + f.
Affine MakeAffine(float a, float b, float c, float d, float e = 0, float f = 0) { return {a, b, 0, c, d, 0, e, f, 1}; }

std::optional<Affine> NamedTransform(std::string_view name, const std::vector<float>& n) {
  const size_t count = n.size();
  if (name == "matrix" && count == 6) return MakeAffine(n[0], n[1], n[2], n[3], n[4], n[5]);
  if (name == "translate" && (count == 1 || count == 2)) return MakeAffine(1, 0, 0, 1, n[0], count == 2 ? n[1] : 0);
  // `back` is the single number when there is one, which then scales both axes.
  if (name == "scale" && (count == 1 || count == 2)) return MakeAffine(n[0], 0, 0, n.back());
  if (name == "skewX" && count == 1) return MakeAffine(1, 0, std::tan(n[0] * degToRad), 1);
  if (name == "skewY" && count == 1) return MakeAffine(1, std::tan(n[0] * degToRad), 0, 1);
  if (name != "rotate" || (count != 1 && count != 3)) return std::nullopt;
  const Vec2 axis = Rotated(right2, n[0]);
  const Vec2 pivot = count == 3 ? Vec2(n[1], n[2]) : Vec2(0);
  // Moves the turned pivot back to its place: for 90 degrees about (1, 0) the pivot turns to (0,
  // 1), and the shift (1, -1) returns it.
  const Vec2 shift = pivot - Rotated(pivot, n[0]);
  return MakeAffine(axis.x, axis.y, -axis.y, axis.x, shift.x, shift.y);
}

/// Walks along one side of a line.
struct Pen {
  void Join(Vec2 before, Vec2 at, Vec2 after) {
    constexpr float gentleTurn = 25;
    const Vec2 in = Perpendicular(Normalized(at - before)), out = Perpendicular(Normalized(after - at));
    const float turn = SignedAngle(in, out);
    // Where the two offset edges meet. Below 25 degrees the divisor stays above 1.9, so the point
    // can't shoot far out.
    if (std::abs(turn) < gentleTurn) return outline.push_back(at + (in + out) * (radius / (1 + glm::dot(in, out))));
    outline.push_back(at + in * radius);
    // The pen walks on the left, so a right turn puts it on the outside, where the gap is rounded.
    if (turn < 0) return AddArc(outline, at, Vec2(radius), Heading(in) * degToRad, turn * degToRad, tolerance);
    // On the inside it passes through the corner itself, since the offset edges may cross beyond
    // the end of a short segment.
    outline.insert(outline.end(), {at, at + out * radius});
  }

  void End(Vec2 before, Vec2 at) {
    const Vec2 ahead = Normalized(at - before) * radius, side = Perpendicular(ahead);
    const Vec2 tip = cap == Cap::Square ? at + ahead : at;
    outline.push_back(tip + side);
    // Half a turn clockwise, from the left side over the front to the right.
    if (cap == Cap::Round) return AddArc(outline, at, Vec2(radius), Heading(side) * degToRad, -pi, tolerance);
    outline.push_back(tip - side);
  }

  void Side(const std::vector<Vec2>& points, bool closed) {
    const size_t count = points.size();
    // An open line has joins just at its inner points and a cap at its end; the cap at its start
    // comes from the walk over the reversed points. Needs at least two points.
    for (size_t i = closed ? 0 : 1; i < (closed ? count : count - 1); ++i) {
      Join(points[(i + count - 1) % count], points[i], points[(i + 1) % count]);
    }
    if (!closed) End(points[count - 2], points[count - 1]);
  }

  float radius;
  Cap cap;
  float tolerance;
  Contour outline;
};

}  // namespace

std::optional<std::vector<float>> ParseNumbers(std::string_view text) {
  Scanner in(text);
  std::vector<float> numbers;
  while (!in.AtEnd() && !in.failed) numbers.push_back(in.Number());
  return in.failed ? std::nullopt : std::optional(std::move(numbers));
}

std::optional<Affine> ParseTransform(std::string_view text) {
  Affine matrix(1);
  for (Scanner in(text); !in.AtEnd();) {
    const std::string_view name = in.TakeUntil('(');
    const auto numbers = ParseNumbers(in.TakeUntil(')'));
    const std::optional<Affine> step = numbers && !in.failed ? NamedTransform(name, *numbers) : std::nullopt;
    if (!step) return std::nullopt;
    // Multiplied on the right, so the last step acts on a point first: `translate(1,0) scale(2)`
    // takes (1, 1) to (2, 2) and then to (3, 2).
    matrix *= *step;
  }
  return matrix;
}

std::optional<Path> ParsePath(std::string_view text, float tolerance) { return PathParser(text, tolerance).Parse(); }

Polyline Ellipse(Vec2 center, Vec2 radii, float tolerance) {
  Polyline line{.closed = true};
  // By quarters, so that it reaches its full width and height.
  for (const float quarter : {0.f, 1.f, 2.f, 3.f}) {
    AddArc(line.points, center, radii, quarter * pi / 2, pi / 2, tolerance);
  }
  return line;
}

Polyline RoundedRect(const Rect& rect, Vec2 radii, float tolerance) {
  // A radius is held to half the side: 3 on a rectangle 4 wide becomes 2.
  radii = glm::max(glm::min(radii, rect.extents()), Vec2(0));
  const Rect inner{rect.min + radii, rect.max - radii};
  const std::array<Vec2, 4> corners{inner.max, {inner.min.x, inner.max.y}, inner.min, {inner.max.x, inner.min.y}};
  Polyline line{.closed = true};
  Vec2 outward = right2;
  for (const Vec2 corner : corners) {
    // The arc leaves out its first point, so it is added here; with no radius it is the corner
    // itself. `outward` makes a quarter turn from one corner to the next.
    line.points.push_back(corner + outward * radii);
    if (radii != Vec2(0)) AddArc(line.points, corner, radii, Heading(outward) * degToRad, pi / 2, tolerance);
    outward = Perpendicular(outward);
  }
  return line;
}

std::vector<Contour> Stroke(const Path& path, float width, Cap cap, float tolerance) {
  const auto coincide = [&](Vec2 a, Vec2 b) { return glm::distance(a, b) < tolerance * 0.1f; };
  std::vector<Contour> outlines;
  for (auto [points, closed] : path) {
    // Points that nearly coincide give no direction to offset from. The structured binding holds a
    // copy, so the path itself stays unchanged.
    points.erase(std::unique(points.begin(), points.end(), coincide), points.end());
    if (closed && points.size() > 1 && coincide(points.front(), points.back())) points.pop_back();
    // A line that shrinks to one point draws nothing, whatever its cap.
    if (points.size() < 2) continue;
    Pen pen{width / 2, cap, tolerance, {}};
    pen.Side(points, closed);
    // A closed line gives two contours, one for each side, running opposite ways so that under the
    // non-zero rule the middle stays open. An open one keeps collecting both sides into a single
    // outline.
    if (closed) outlines.push_back(std::exchange(pen.outline, {}));
    std::ranges::reverse(points);
    pen.Side(points, closed);
    outlines.push_back(std::move(pen.outline));
  }
  return outlines;
}

}  // namespace engine::svg
