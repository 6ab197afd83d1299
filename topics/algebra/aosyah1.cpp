/*
 * Configures the shared drill with group 1; Command3 hides this window before asking the registry
 * to show aosyah2 instead.
 */
#include "topics/algebra/aosyah1.h"

#include "platform/settings.h"
#include "topics/common/registry.h"

aosyah1::aosyah1()
    : ExponentialDrill(QStringLiteral("aosyah1"), platform::DedicationCaption(),
                       {1, QStringLiteral("Label1"), QString::fromUtf8("مجموعة ثانية"), false, true}) {
  Label1 = QuestionNumber();
}

void aosyah1::Command3_Click() {
  Hide();
  Registry().show(QStringLiteral("aosyah2"));
}
