/*
 * Supplies the shared tower window with one fixed set of wording, control names and colours; the
 * behaviour comes from that base.
 */
#include "topics/trigonometry/saarfy.h"

namespace {

const topics::trig::TowerDifferences kDistance{
    QString::fromUtf8("اوجد بعد الراصد عن قاعدة المنزل"),
    "Shape1",
    "Shape2",
    false,
    QString::fromUtf8("ب ج"),
    false,
    true,
    platform::RGB(0, 192, 192),
    topics::kRed,
    topics::kWhite,
    1,
};

}  // namespace

saarfy::saarfy() : TowerWindow(QStringLiteral("saarfy"), kDistance) {}
