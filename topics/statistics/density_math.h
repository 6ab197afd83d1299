#pragma once

// The arithmetic of the linear density window, free of any window: the fifteen ready
// exercises, the density's numerator over c at a point, the trapezoid under the line and
// the draw of an exercise number. The window only moves texts in and out of its boxes.
//
// A value beyond the double range fails its step (platform::StepFailure); nothing
// returned is ever "nan", "inf" or a negative zero.

#include <QString>
#include <array>

namespace topics::density {

// f(x) = (k / c)(±a x ± b) on lo < x < hi, asking for P(p1 < X < p2).
struct Preset {
  int k, c;
  bool xPlus;  // the sign of the x term
  int a;
  bool constantPlus;  // the sign of the constant
  double b;
  int lo, hi, p1, p2;
};

inline constexpr int kPresetCount = 15;

// The ready exercises, number n at index n - 1. Each is a density: its area over the
// interval is 1.
const std::array<Preset, kPresetCount>& Presets();

// 1 + Int(15u) with u a single-precision draw: 1 to 15.
int DrawPresetNumber();

// The numerator over c at x, by the two sign captions: k(ax + b), k(ax - b), k(-ax + b)
// or k(-ax - b).
double Numerator(double k, const QString& xSign, double a, const QString& constantSign, double b, double x);

// The area of the trapezoid of width w between the numerators n1 and n2: w(n2 + n1) / 2.
double TrapezoidArea(double w, double n1, double n2);

}  // namespace topics::density
