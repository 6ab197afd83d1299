#include "topics/statistics/ehtmaal1.h"

#include "platform/settings.h"

ehtmaal1::ehtmaal1()
    : EhtmaalWindow({QStringLiteral("ehtmaal1"), platform::DedicationCaption(), topics::ehtmaal::Given::Intersection,
                     platform::RGB(0, 0, 128), QString::fromUtf8("احتمال وقوعهما معا"), {"1", "4"},
                     topics::ehtmaal::kWideRanges}) {}

// The first showing draws an exercise with the narrow ranges and hands nothing over.
void ehtmaal1::Form_Load() { Draw(topics::ehtmaal::kNarrowRanges); }
