#include "platform/forms/cursors.h"

#include <QWidget>

#include "platform/cursors.h"

namespace forms {

void Pointer::setKind(int kind, QWidget* w) {
  kind_ = kind;
  Apply(w);
}

void Pointer::setIcon(const QCursor& icon, QWidget* w) {
  icon_ = icon;
  Apply(w);
}

bool Pointer::setIconFile(const QString& path, QWidget* w) {
  // Read at every call: nothing is cached, so a file put in place later is seen.
  bool ok = false;
  const QCursor c = platform::LoadCursorFile(path, &ok);
  if (!ok) return false;
  setIcon(c, w);
  return true;
}

void Pointer::Apply(QWidget* w) const {
  if (!w) return;
  switch (kind_) {
    case kPointerArrow: w->setCursor(Qt::ArrowCursor); break;
    case kPointerCross: w->setCursor(Qt::CrossCursor); break;
    case kPointerIBeam: w->setCursor(Qt::IBeamCursor); break;
    case kPointerSizeNWSE: w->setCursor(Qt::SizeFDiagCursor); break;
    case kPointerCustom:
      if (icon_) w->setCursor(*icon_);
      else w->unsetCursor();
      break;
    default: w->unsetCursor(); break;
  }
}

}  // namespace forms
