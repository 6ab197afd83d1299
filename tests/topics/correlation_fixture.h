#pragma once

// A board stand-in for the correlation windows: it starts on a 1-pixel marker picture, so
// a hand-over shows as a picture of another size.

#include <QImage>
#include <QString>
#include <QStringList>

#include "platform/forms/controls.h"
#include "platform/forms/picture.h"
#include "platform/forms/surface.h"
#include "platform/forms/window.h"

struct MarkedBoard {
  forms::Surface surface;
  MarkedBoard() { Mark(); }
  void Mark() {
    QImage marker(1, 1, QImage::Format_RGB32);
    marker.fill(Qt::red);
    surface.setPicture(forms::Picture::FromImage(marker));
  }
  bool HandedOver() const { return surface.picture().width() != 1; }
};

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
