#include "platform/settings.h"

namespace platform {

namespace {

QString& Dedication() {
  static QString text = QString::fromUtf8("سبورة الرياضيات لطلاب المرحلة الثانوية");
  return text;
}

}  // namespace

QString DedicationCaption() { return Dedication(); }
void SetDedicationCaption(const QString& text) { Dedication() = text; }

}  // namespace platform
