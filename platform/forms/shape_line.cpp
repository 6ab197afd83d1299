/*
 * Draws shapes and lines with a common set of border settings. Outline holds the border's colour,
 * width and style, calls OutlineChanged after a change, and builds the pen that both controls
 * paint with. A Shape draws inside the rectangle it is given, while a Line works out its widget's
 * rectangle from its two end points, so a changed point has to go through Place.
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

void Outline::setBorderColor(platform::Colour c) {
  borderColor_ = c;
  OutlineChanged();
}

void Outline::setBorderWidth(int pixels) {
  // Checked before storing, so a refused width leaves the old one in force.
  if (pixels < 1) throw platform::StepFailure("border width");
  borderWidth_ = pixels;
  OutlineChanged();
}

void Outline::setBorderStyle(int style) {
  borderStyle_ = style;
  OutlineChanged();
}

QPen Outline::Pen() const {
  if (borderStyle_ == 0) return QPen(Qt::NoPen);
  QPen pen(platform::ToQColor(borderColor_));
  pen.setWidth(borderWidth_);
  // Flat caps end a line at its end points instead of half a width beyond them, and miter joins
  // keep rectangle corners sharp.
  pen.setCapStyle(Qt::FlatCap);
  pen.setJoinStyle(Qt::MiterJoin);
  // Patterned borders only draw at width 1.
  if (borderWidth_ == 1) {
    switch (borderStyle_) {
      case 2: pen.setStyle(Qt::DashLine); break;
      case 3: pen.setStyle(Qt::DotLine); break;
      case 4: pen.setStyle(Qt::DashDotLine); break;
      case 5: pen.setStyle(Qt::DashDotDotLine); break;
      default: break;
    }
  }
  return pen;
}

Shape::Shape(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::MouseTransparent) {
  SetName(name, index);
}

void Shape::setShape(int shape) {
  shape_ = shape;
  update();
}

void Shape::setBackStyle(int style) {
  backStyle_ = style;
  update();
}

void Shape::setBackColor(platform::Colour c) {
  backColor_ = c;
  update();
}

void Shape::setFillColor(platform::Colour c) {
  fillColor_ = c;
  update();
}

void Shape::setFillStyle(int style) {
  fillStyle_ = style;
  update();
}

void Shape::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QRect box = rect();
  if (shape_ == kShapeSquare || shape_ == kShapeCircle || shape_ == kShapeRoundedSquare) {
    const int side = std::min(box.width(), box.height());
    // Centres the largest square that fits: a 100 x 60 box gives a side of 60 starting at x = 20.
    box = QRect(box.x() + (box.width() - side) / 2, box.y() + (box.height() - side) / 2, side, side);
  }
  // The border lies inside the control.
  const QPen pen = Pen();
  // Without a border the inset is 0, so the fill reaches the edge of the box.
  const int bw = pen.style() == Qt::NoPen ? 0 : pen.width();
  // A pen straddles its path, so the path moves in by half the width: a 4-pixel border moves it by
  // 2 and its outer edge meets the box.
  const QRectF path = QRectF(box).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
  auto draw = [&](QPainter& q) {
    const double r = std::min(path.width(), path.height()) / 6.0;
    switch (shape_) {
      case kShapeOval:
      case kShapeCircle: q.drawEllipse(path); break;
      case kShapeRoundedRectangle:
      case kShapeRoundedSquare: q.drawRoundedRect(path, r, r); break;
      default: q.drawRect(path); break;
    }
  };
  // Background, fill and border are painted in that order. The first two use no pen, the
  // background shows through the gaps of a hatched fill, and the border lies on top of both.
  p.setPen(Qt::NoPen);
  if (backStyle_ != 0) {
    p.setBrush(platform::ToQColor(backColor_));
    draw(p);
  }
  if (fillStyle_ != 1) {
    static const Qt::BrushStyle kHatch[] = {Qt::SolidPattern,   Qt::NoBrush,       Qt::HorPattern,
                                            Qt::VerPattern,     Qt::BDiagPattern,  Qt::FDiagPattern,
                                            Qt::CrossPattern,   Qt::DiagCrossPattern};
    // Keeps the table index in range: a style of 12 is drawn as 7 and a negative one as 0, solid.
    const int s = std::clamp(fillStyle_, 0, 7);
    p.setBrush(QBrush(platform::ToQColor(fillColor_), kHatch[s]));
    draw(p);
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(pen);
  draw(p);
}

Line::Line(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::MouseTransparent) {
  SetName(name, index);
  Place();
}

void Line::setX1(double v) { SetPoints(v, y1_, x2_, y2_); }
void Line::setY1(double v) { SetPoints(x1_, v, x2_, y2_); }
void Line::setX2(double v) { SetPoints(x1_, y1_, v, y2_); }
void Line::setY2(double v) { SetPoints(x1_, y1_, x2_, v); }

void Line::SetPoints(double x1, double y1, double x2, double y2) {
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  Place();
}

void Line::Place() {
  QWidget* c = parentWidget();
  // Null when the container is no Surface; the coordinates are then taken as twips instead of the
  // container's own units.
  auto* s = dynamic_cast<const Surface*>(c);
  auto px = [&](double x, double y) {
    if (s) return QPoint(platform::PixelRound(s->ToPixelX(x)), platform::PixelRound(s->ToPixelY(y)));
    return QPoint(TwipsToPixels(x), TwipsToPixels(y));
  };
  p1_ = px(x1_, y1_);
  p2_ = px(x2_, y2_);
  // The margin leaves room for the pen's thickness, as a level line has almost no height. Points
  // (10, 20) and (50, 20) with width 2 give a box from (8, 18) to (52, 22).
  const int m = BorderWidth();
  const QRect box = QRect(QPoint(std::min(p1_.x(), p2_.x()), std::min(p1_.y(), p2_.y())),
                          QPoint(std::max(p1_.x(), p2_.x()), std::max(p1_.y(), p2_.y())))
                        .adjusted(-m, -m, m, m);
  setGeometry(box);
  update();
}

void Line::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(Pen());
  // The points are in the container's pixels, but the painter starts at the widget's corner: (10,
  // 20) in a widget at (8, 18) is drawn at (2, 2).
  p.drawLine(p1_ - pos(), p2_ - pos());
}

}  // namespace forms
