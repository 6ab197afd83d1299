#pragma once

// The angle arithmetic of the triangle solvers, as plain functions.
//
// Every solver turns degrees into radians with the one decimal value of pi below, and
// takes arc cosines through the arctangent formula rather than the library's acos: the
// minutes the windows show depend on that formula's exact value.

#include <QString>
#include <optional>

namespace topics::trig {

// The decimal value of pi the solvers compute with (not the nearest double to pi).
inline constexpr double kPi = 3.14159265358979;

// d degrees in radians: d x pi / 180.
double Radians(double d);

// The angle in degrees whose cosine is x, by the arctangent formula. No value for
// |x| >= 1 (or NaN), where the formula divides by zero or takes a negative root.
std::optional<double> ArcCosDegrees(double x);

// The third angle of a triangle: 180 - (second + first).
double ThirdAngle(double first, double second);

// The sine rule: known side x sin(angle opposite the side sought) / sin(angle opposite
// the known side), the angles in degrees. No value when the divisor's sine is 0.
std::optional<double> SineRuleSide(double knownSide, double soughtOpposite, double knownOpposite);

// A number's text cut to its first n characters (sign and point counted), not rounded; a
// shorter text stays whole and a trailing point stays ("2659."). A value below 1E-04 in
// size, which the number writer gives in exponent form, is cut from its fixed-point text
// ("5.639E-05" to 6 gives "0.0000"). A cut that leaves only zeros behind a minus sign drops
// the sign. No value when the cut would drop a digit before the decimal point.
std::optional<QString> CutShown(const QString& text, int n);

}  // namespace topics::trig
