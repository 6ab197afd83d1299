#pragma once

// The short notices with which the calculus windows refuse givens they cannot work. Every
// calculus window takes its texts from here, so one text reads the same in all of them.

#include <QString>
#include <QStringList>

namespace topics::calculus {

// The limit's point is 0: numerator and denominator both read 0 there.
QString ZeroPointNotice();  // "قيمة أ يجب الا تساوى صفرا"
// A power of the derivative has no real value at the chosen x.
QString UndefinedDerivativeNotice();  // "المشتقة غير معرفة عند هذه القيمة لـ س"
// The function's denominator vanishes at the chosen x.
QString UndefinedFunctionNotice();  // "الدالة غير معرفة عند هذه القيمة لـ س"
// f(x) = k / (a·x ± c) has no value at x1 or at x2, so there is no average rate.
QString UndefinedAtAnEndNotice();  // "الدالة غير معرفة عند احدى قيمتى س"
// The coefficient of x² is 0: no point, or every point, has the given slope.
QString LeadingCoefficientNotice();  // "معامل س² يجب الا يساوى صفرا"
// A point with x1 = 0 or x1 = 2·x2 and a derivative value give fewer than two equations.
QString UndeterminedCoefficientsNotice();  // "هذه المعطيات لا تعين قيمتى أ ، ب"
// A product, power, sum or square leaves the double range.
QString OutOfRangeNotice();  // "الاعداد كبيرة جدا او صغيرة جدا"

// The help box of the two tangent-slope windows: change the givens, clear with the right
// button, click the signs.
QStringList SlopeHelpLines();

}  // namespace topics::calculus
