/*
 * Holds the program's Arabic texts and its version number behind plain functions. Only the
 * dedication can change while the program runs; the other texts are built afresh on each call.
 */
#include "platform/settings.h"

namespace platform {

namespace {

// Returned by reference, so the setter and the reader share one string. It is built on first use,
// which makes it ready even during static initialisation elsewhere.
QString& Dedication() {
  static QString text = QString::fromUtf8("سبورة الرياضيات لطلاب المرحلة الثانوية");
  return text;
}

}  // namespace

QString DedicationCaption() { return Dedication(); }
void SetDedicationCaption(const QString& text) { Dedication() = text; }

// The empty braces take the struct's own defaults, giving 1.0.0.
ProgramVersion Version() { return {}; }

QString VersionLine() {
  const ProgramVersion v = Version();
  return QString::fromUtf8("النسخة ") + QString::number(v.major) + QLatin1Char('.') + QString::number(v.minor) +
         QLatin1Char('.') + QString::number(v.revision);
}

QString ProgramTitle() { return QString::fromUtf8("السبورة"); }
QString MakerTitle() { return QString::fromUtf8("برنامج السبورة"); }
QString ProductTitle() { return QString::fromUtf8("سبورة الرياضيات"); }
QString MakerContact() { return QString::fromUtf8("مع تمنياتنا بالتوفيق"); }

QString AboutCreditLine1() { return QString::fromUtf8("سبورة رياضيات للفصل الدراسى"); }
QString AboutCreditLine2() { return QString::fromUtf8("لطلاب المرحلة الثانوية ومعلميهم"); }
QString AboutClosingLine() { return QString::fromUtf8("برنامج مجانى للاستخدام فى المدارس"); }

}  // namespace platform
