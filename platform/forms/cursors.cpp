#include "platform/forms/cursors.h"

#include <QWidget>

#include "platform/cursors.h"

namespace forms {

// Setting the pointer the widget already shows does nothing: the board sets its pointer on
// every mouse move, and a bitmap pointer handed to the desktop again is made anew there.
void Pointer::setKind(int kind, QWidget* w) {
  if (applied_ == w && kind == kind_) return;
  kind_ = kind;
  Apply(w);
}

void Pointer::setIcon(const QCursor& icon, QWidget* w) {
  if (applied_ == w && icon_ && *icon_ == icon) return;
  icon_ = icon;
  Apply(w);
}

bool Pointer::setIconFile(const QString& path, QWidget* w) {
  // Each file is read once a run; a missing one is looked for again at the next call.
  bool ok = false;
  const QCursor c = platform::LoadCursorFile(path, &ok);
  if (!ok) return false;
  setIcon(c, w);
  return true;
}

void Pointer::Apply(QWidget* w) {
  applied_ = w;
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
