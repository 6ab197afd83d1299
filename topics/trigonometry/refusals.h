#pragma once

// Every notice with which a trigonometry solver refuses its givens, in one place.

#include <QString>

namespace topics::trig {

// A side or length that is not above 0.
inline QString SideNotPositive() { return QString::fromUtf8("طول الضلع يجب ان يكون اكبر من صفر"); }
// A given angle not above 0.
inline QString AngleNotPositive() { return QString::fromUtf8("قياس الزاوية يجب ان يكون اكبر من صفر"); }
// Two given angles that leave no third.
inline QString AnglesTooLarge() { return QString::fromUtf8("مجموع الزاويتين يجب ان يكون اقل من 180"); }
// Two given angles named after the same vertex.
inline QString SameVertex() { return QString::fromUtf8("اختر زاويتين عند رأسين مختلفين"); }
// Three lengths that make no triangle.
inline QString NoTriangle() { return QString::fromUtf8("هذه الاطوال لا تصلح اضلاعا لمثلث"); }
// An included angle outside the open range 0 to 180.
inline QString IncludedAngleOutOfRange() {
  return QString::fromUtf8("الزاوية ج يجب ان تكون اكبر من صفر واقل من 180");
}
// A lighthouse not above 0 in height.
inline QString LighthouseNotPositive() { return QString::fromUtf8("ارتفاع المنارة يجب ان يكون اكبر من صفر"); }
// The lighthouse's foot sighted at no lower angle than its top.
inline QString FootNotBelowTop() {
  return QString::fromUtf8("زاوية ارتفاع قمة المنارة يجب ان تكون اكبر من زاوية ارتفاع قاعدتها");
}
// A distance walked that is not above 0.
inline QString DistanceNotPositive() { return QString::fromUtf8("المسافة يجب ان تكون اكبر من صفر"); }
// The second elevation angle, nearer the tower, no greater than the first.
inline QString SecondNotAboveFirst() { return QString::fromUtf8("زاوية الارتفاع الثانية يجب ان تكون اكبر من الاولى"); }
// An elevation angle below 0, or of 90 or more.
inline QString ElevationOutOfRange() { return QString::fromUtf8("زاوية الارتفاع يجب ان تكون بين 0 و 90"); }
// A step that has no value all the same.
inline QString CannotSolve() { return QString::fromUtf8("لا يمكن حل المثلث بهذه المعطيات"); }
// A value beyond what the boxes can show is the kit's OverflowNotice.

}  // namespace topics::trig
