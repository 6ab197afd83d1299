/*
 * Holds the Arabic wording of the calculus notices and the slope help, decoded from UTF-8 literals
 * afresh at each call, with no state kept between calls.
 */
#include "topics/calculus/notices.h"

#include "topics/common/exercise.h"

namespace topics::calculus {

QString ZeroPointNotice() { return QString::fromUtf8("قيمة أ يجب الا تساوى صفرا"); }
QString UndefinedDerivativeNotice() { return QString::fromUtf8("المشتقة غير معرفة عند هذه القيمة لـ س"); }
QString UndefinedFunctionNotice() { return QString::fromUtf8("الدالة غير معرفة عند هذه القيمة لـ س"); }
QString UndefinedAtAnEndNotice() { return QString::fromUtf8("الدالة غير معرفة عند احدى قيمتى س"); }
QString LeadingCoefficientNotice() { return QString::fromUtf8("معامل س² يجب الا يساوى صفرا"); }
QString UndeterminedCoefficientsNotice() { return QString::fromUtf8("هذه المعطيات لا تعين قيمتى أ ، ب"); }
// The wording comes from OverflowNotice rather than a literal here, so a change to that text
// reaches the calculus windows too.
QString OutOfRangeNotice() { return OverflowNotice(); }

QStringList SlopeHelpLines() {
  return {QString::fromUtf8(" غير المعاملات وانقر اولا  "),
          QString::fromUtf8("لمسح الحل اضغط على الزر الايمن على سطح النافذة "),
          QString::fromUtf8("يمكنك تغيير الاشارات فى السؤال بالنقر عليها ")};
}

}  // namespace topics::calculus
