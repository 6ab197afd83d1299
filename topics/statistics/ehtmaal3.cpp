/*
 * Sets up the shared two-event window for a given P(A∪B), with 11/24 as its designed value.
 */
#include "topics/statistics/ehtmaal3.h"

ehtmaal3::ehtmaal3()
    : EhtmaalWindow({QStringLiteral("ehtmaal3"), QString::fromUtf8("بمعلوميةأ،ب،الاتحاد"),
                     topics::ehtmaal::Given::Union, platform::RGB(0, 100, 0),
                     QString::fromUtf8("احتمال وقوع احدهما على الأقل"), {"11", "24"},
                     topics::ehtmaal::kNarrowRanges}) {}
