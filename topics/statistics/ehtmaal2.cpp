/*
 * Sets up the shared two-event window for a given P(A−B), with 1/12 as its designed value.
 */
#include "topics/statistics/ehtmaal2.h"

ehtmaal2::ehtmaal2()
    : EhtmaalWindow({QStringLiteral("ehtmaal2"), QString::fromUtf8("بمعلوميةأ،ب،أ-ب"),
                     topics::ehtmaal::Given::Difference, platform::RGB(0, 96, 96),
                     QString::fromUtf8("احتمال وقوع أ فقط"), {"1", "12"}, topics::ehtmaal::kNarrowRanges}) {}
