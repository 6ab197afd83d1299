/*
 * Hands the fixed wording, shape names, flags and colours of the height question to TowerWindow,
 * adding no behaviour itself.
 */
#include "topics/trigonometry/ertfaa.h"

namespace {

const topics::trig::TowerDifferences kHeight{
    QString::fromUtf8("اوجد ارتفاع المنزل"),
    "Shape3",
    "Shape4",
    true,
    QString::fromUtf8("أ ب"),
    true,
    false,
    topics::kRed,
    topics::kCyan,
    topics::kYellow,
    4,
};

}  // namespace

ertfaa::ertfaa() : TowerWindow(QStringLiteral("ertfaa"), kHeight) {}
