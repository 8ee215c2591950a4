#pragma once

// Plane geometry in content units: x to the right, y down, angles in degrees and clockwise.
namespace engine {

inline constexpr double kPi = 3.14159265358979323846;

constexpr double radians(double degrees) { return degrees * kPi / 180; }
constexpr double degrees(double radians) { return radians * 180 / kPi; }

struct Vec2 {
  double x = 0;
  double y = 0;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
  friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  friend constexpr bool operator==(Vec2, Vec2) = default;

  double length() const;
};

constexpr double mix(double from, double to, double t) { return from + (to - from) * t; }
constexpr Vec2 mix(Vec2 from, Vec2 to, double t) { return from + (to - from) * t; }

// An axis-aligned box. Its edges belong to it.
struct Bounds {
  double xMin = 0;
  double yMin = 0;
  double xMax = 0;
  double yMax = 0;

  static constexpr Bounds around(Vec2 center, Vec2 size) {
    return {center.x - size.x / 2, center.y - size.y / 2, center.x + size.x / 2, center.y + size.y / 2};
  }

  constexpr double width() const { return xMax - xMin; }
  constexpr double height() const { return yMax - yMin; }
  constexpr Vec2 size() const { return {width(), height()}; }
  constexpr Vec2 center() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
  constexpr bool overlaps(const Bounds& o) const {
    return xMin <= o.xMax && o.xMin <= xMax && yMin <= o.yMax && o.yMin <= yMax;
  }
  Bounds united(const Bounds& other) const;
  Bounds intersected(const Bounds& other) const;  // Meaningful only where the two overlap.
  friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  constexpr Vec2 operator()(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Bounds operator()(const Bounds& box) const;  // The box around the mapped corners.

  // `outer * inner` applies `inner` first.
  friend constexpr Transform operator*(const Transform& o, const Transform& i) {
    const Vec2 t = o(Vec2{i.tx, i.ty});
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b, o.a * i.c + o.c * i.d, o.b * i.c + o.d * i.d, t.x, t.y};
  }

  constexpr double determinant() const { return a * d - b * c; }
  Transform inverse() const;  // A transform that flattens the plane has none, and gives the identity.
};

}  // namespace engine
