#include "topics/algebra/onee.h"

#include "topics/common/registry.h"

onee::onee()
    : ExponentialDrill(QStringLiteral("onee"), QString::fromUtf8("دالة اسية مجموعة اولى"),
                       {1, QStringLiteral("Label1"), QString::fromUtf8("مجموعة ثانية"), true, false}) {
  Label1 = QuestionNumber();
  // Unlike its two companions, this window does not read right to left as a whole.
  setLayoutDirection(Qt::LeftToRight);
}

void onee::Command3_Click() {
  Hide();
  Registry().show(QStringLiteral("aosyah2"));
}
