/*
 * Shows the image of its Surface base inside an optional sunken border. SyncImage keeps that image
 * at the widget's inner size, so whatever changes the border or the geometry has to run it before
 * the next paint.
 */
#include "platform/forms/controls.h"

#include <QAbstractItemView>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/forms/controls_internal.h"
#include "platform/forms/twips.h"

namespace forms {

using namespace detail;

PictureBox::PictureBox(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container), Surface(this) {
  SetName(name, index);
  // Qt no longer clears the background, so paintEvent has to cover the whole widget with image and
  // edge.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);  // a picture box takes keys once clicked
  SyncImage();
}

void PictureBox::setBorderStyle(int style) {
  border_ = style;
  SyncImage();
  update();
}

void PictureBox::setPicture(const Picture& p) {
  if (autoSize_ && !p.isEmpty()) {
    resize(p.width() + 2 * BorderPixels(), p.height() + 2 * BorderPixels());
    // Called directly because Qt holds back the resize event of a hidden widget; the image must
    // have its new size before Surface takes the picture.
    SyncImage();
  }
  Surface::setPicture(p);
}

void PictureBox::SyncImage() {
  const int b = BorderPixels();
  // A box smaller than its two borders gives an image side of 0, not a negative one.
  SetPixelSize(std::max(0, width() - 2 * b), std::max(0, height() - 2 * b));
}

void PictureBox::GeometryChanged() { SyncImage(); }

void PictureBox::resizeEvent(QResizeEvent* e) {
  // Runs before the Resize handler, so the handler finds the image at its new size.
  SyncImage();
  QWidget::resizeEvent(e);
  if (Resize) Resize();
}

QPointF PictureBox::ToOwnUnits(QPointF px) const {
  const double b = BorderPixels();
  return {FromPixelX(px.x() - b), FromPixelY(px.y() - b)};
}

void PictureBox::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int b = BorderPixels();
  PaintImage(p, QPoint(b, b), QRect(0, 0, PixelWidth(), PixelHeight()));
  if (b) {
    // A sunken edge, two pixels deep.
    p.setPen(QColor(128, 128, 128));
    p.drawLine(0, 0, width() - 1, 0);
    p.drawLine(0, 0, 0, height() - 1);
    p.setPen(QColor(64, 64, 64));
    p.drawLine(1, 1, width() - 2, 1);
    p.drawLine(1, 1, 1, height() - 2);
    p.setPen(QColor(255, 255, 255));
    // Drawn after the dark lines, so the light edge owns the corners they share.
    p.drawLine(0, height() - 1, width() - 1, height() - 1);
    p.drawLine(width() - 1, 0, width() - 1, height() - 1);
    p.setPen(QColor(212, 208, 200));
    p.drawLine(1, height() - 2, width() - 2, height() - 2);
    p.drawLine(width() - 2, 1, width() - 2, height() - 2);
  }
}

}  // namespace forms
