/*
 * Configures the shared drill with group 2; Command3 asks the registry to show aosyah1 first and
 * then hides this window.
 */
#include "topics/algebra/aosyah2.h"

#include "platform/settings.h"
#include "topics/common/registry.h"

aosyah2::aosyah2()
    : ExponentialDrill(QStringLiteral("aosyah2"), platform::DedicationCaption(),
                       {2, QStringLiteral("Label70"), QString::fromUtf8("عودة للمجموعة الاولى"), false, true}) {
  Label70 = QuestionNumber();
}

void aosyah2::Command3_Click() {
  Registry().show(QStringLiteral("aosyah1"));
  Hide();
}
