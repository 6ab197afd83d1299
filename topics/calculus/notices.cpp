#include "topics/calculus/notices.h"

#include "topics/common/exercise.h"

namespace topics::calculus {

QString ZeroPointNotice() { return QString::fromUtf8("قيمة أ يجب الا تساوى صفرا"); }
QString UndefinedDerivativeNotice() { return QString::fromUtf8("المشتقة غير معرفة عند هذه القيمة لـ س"); }
QString UndefinedFunctionNotice() { return QString::fromUtf8("الدالة غير معرفة عند هذه القيمة لـ س"); }
QString OutOfRangeNotice() { return OverflowNotice(); }

}  // namespace topics::calculus
