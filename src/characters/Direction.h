#pragma once

/// A side to face or walk to.
enum class direction { left = -1, none = 0, right = 1 };

/// -1, 0 or 1.
constexpr int ToSign(direction side) { return static_cast<int>(side); }
/// Right for 0 and above.
constexpr direction SideOf(float offset) { return offset < 0 ? direction::left : direction::right; }
