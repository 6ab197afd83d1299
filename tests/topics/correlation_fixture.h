#pragma once

// Shared pieces of the correlation window tests: the marked board and a check that no
// shown value is other than a number.

#include <QString>
#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/window.h"
#include "tests/topics/marked_board.h"

// No box or label of the window shows a value that is not a number.
inline QStringList NonNumbersShown(const forms::Form& w) {
  QStringList bad;
  auto check = [&](const QObject* o, const QString& t) {
    const QString l = t.toLower();
    if (l.contains("nan") || l.contains("inf")) bad << o->objectName() + "=" + t;
  };
  for (auto* b : w.findChildren<forms::TextBox*>()) check(b, b->Text());
  for (auto* b : w.findChildren<forms::Label*>()) check(b, b->Caption());
  return bad;
}
