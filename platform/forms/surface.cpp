/*
 * Keeps a drawing surface's pixels in one image and paints lines, boxes, ellipses, dots, pictures
 * and text into it with Qt. Drawing calls turn scale coordinates into pixels and resolve the
 * colour first, then paint through Draw or, for single dots, StampDot; both call Hold so that
 * pixels exist, and the owner is then asked to repaint. Rebuild produces the background, either as
 * a fresh image or as no image at all while nothing needs pixels, so code that reads image_
 * directly must allow for null. Pen, fill, font, scale and current point are shared state that
 * each drawing call reads when it runs. Values that are range-checked are checked before they are
 * stored, so a rejected one leaves the old state in force.
 */
#include "platform/forms/surface.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/fonts.h"

namespace forms {

using platform::Colour;
using platform::StepFailure;

namespace {

// Two-colour mix of a pen colour P into a destination D by its 4-bit truth table
// (mode - 1): bit (2 * p + d) is the result for pen bit p and destination bit d.
QRgb Mix(int mode, QRgb pen, QRgb dst) {
  // Needs mode in 1..16, which setDrawMode enforces, so that the table fits in four bits. Mode 13
  // gives 12 (binary 1100), which is the pen itself; mode 7 gives 6 (0110), an exclusive or: pen
  // FF0000 on FFFF00 leaves 00FF00.
  const unsigned table = unsigned(mode - 1);
  const QRgb p = pen & 0xFFFFFFu, d = dst & 0xFFFFFFu;
  QRgb r = 0;
  if (table & 1u) r |= ~p & ~d;
  if (table & 2u) r |= ~p & d;
  if (table & 4u) r |= p & ~d;
  if (table & 8u) r |= p & d;
  // The complements above also set the top byte, so it is masked off and alpha is forced to
  // opaque.
  return 0xFF000000u | (r & 0xFFFFFFu);
}

Qt::BrushStyle HatchFor(int fillStyle) {
  // Style 1 has no case of its own and gets NoBrush from the default.
  switch (fillStyle) {
    case 0: return Qt::SolidPattern;
    case 2: return Qt::HorPattern;
    case 3: return Qt::VerPattern;
    case 4: return Qt::BDiagPattern;
    case 5: return Qt::FDiagPattern;
    case 6: return Qt::CrossPattern;
    case 7: return Qt::DiagCrossPattern;
    default: return Qt::NoBrush;
  }
}

// Dash patterns of the non-solid styles at one pixel, in pixels on and off.
QList<qreal> DashesFor(int drawStyle) {
  // Styles 0, 5 and 6 return an empty list, which OutlinePen takes as a solid line.
  switch (drawStyle) {
    case 1: return {18, 6};
    case 2: return {3, 3};
    case 3: return {9, 6, 3, 6};
    case 4: return {9, 3, 3, 3, 3, 3};
    default: return {};
  }
}

void Require(bool ok, const char* what) {
  if (!ok) throw StepFailure(what);
}

QStringList Lines(const QString& text) {
  QString t = text;
  // CR LF and LF break a line alike, while a lone CR disappears without a break. Empty text still
  // yields one empty line, and a trailing LF adds one, so Print and TextHeight count those lines
  // too.
  t.remove(QLatin1Char('\r'));
  return t.split(QLatin1Char('\n'));
}

}  // namespace

Surface::Surface(QWidget* owner) : owner_(owner) {
  // Without this, qfont_ would be Qt's default font until the first setFont.
  RebuildFont();
  if (owner_) Rebuild(owner_->width(), owner_->height());
}

Surface::~Surface() {
  // The context refers to image_ by address. The destructor body runs before the members are
  // destroyed, so the context goes while the image object still exists.
  if (hdc_) gdi::DeleteDC(hdc_);
}

// The context holds the image object, not its pixels, so it stays valid when the image is
// reallocated.
gdi::HDC Surface::hDC() {
  Hold();
  if (!hdc_) hdc_ = gdi::CreateImageDC(&image_);
  return hdc_;
}

// ---------------------------------------------------------------- size and background

void Surface::Rebuild(int w, int h) {
  // The size is stored before the early return below, because a surface without pixels still has
  // to know it when Hold rebuilds later.
  width_ = std::max(w, 0);
  height_ = std::max(h, 0);
  if (w <= 0 || h <= 0 || (!held_ && picture_.isEmpty())) {
    image_ = QImage();
    return;
  }
  const QImage& pic = picture_.image();
  // An opaque picture that covers the whole surface is the image as it stands: share it
  // rather than paint it.
  if (picture_.kind() == Picture::Kind::Bitmap && pic.format() == QImage::Format_RGB32 &&
      pic.width() >= w && pic.height() >= h) {
    // Sharing is cheap because QImage copies on write: the first drawing detaches the image and
    // leaves the picture intact. A 300 by 200 picture on a 200 by 100 surface is cropped to its
    // top-left part.
    image_ = (pic.width() == w && pic.height() == h) ? pic : pic.copy(0, 0, w, h);
    return;
  }
  // Pixels shared with a picture taken from the image (a kept page, the undo copy) stay
  // that picture's: other ones are cheaper than a copy that is painted over at once. The
  // ones given up last time are taken again once their picture has let them go: memory
  // that was written before is written faster than memory the system has yet to hand out.
  const bool fits = image_.width() == w && image_.height() == h && image_.format() == QImage::Format_RGB32;
  // isDetached is false while another QImage shares the pixels. If nobody does, neither branch
  // runs and the buffer is simply filled again.
  if (fits && !image_.isDetached()) {
    if (spare_.isDetached() && spare_.size() == image_.size() && spare_.format() == QImage::Format_RGB32) {
      // After the swap the shared pixels wait in spare_ until their picture lets go, so two
      // buffers can alternate without a new allocation.
      image_.swap(spare_);
    } else {
      spare_ = image_;
      image_ = QImage(w, h, QImage::Format_RGB32);
    }
  } else if (!fits) {
    spare_ = QImage();
    image_ = QImage(w, h, QImage::Format_RGB32);
  }
  // The whole area is filled first, so the colour shows around a smaller picture and through its
  // transparent parts.
  image_.fill(Resolve(backColor_));
  if (!picture_.isEmpty()) {
    QPainter p(&image_);
    p.drawImage(0, 0, pic);
  }
}

void Surface::Hold() const {
  if (held_) return;
  // Must be set before Rebuild, which otherwise leaves the image null when there is no picture. It
  // is not cleared again, so later rebuilds keep making pixels. A surface of zero size stays null
  // even after this.
  held_ = true;
  if (image_.isNull()) const_cast<Surface*>(this)->Rebuild(width_, height_);
}

void Surface::PaintImage(QPainter& p, QPoint at, const QRect& source) const {
  if (!image_.isNull()) {
    p.drawImage(at, image_, source);
    return;
  }
  // Only the part of source inside the surface is filled, shifted to match. With source starting
  // at x = -5 and 20 wide, the fill starts 5 pixels right of `at` and is 15 wide.
  const QRect shown = source & QRect(0, 0, width_, height_);
  if (shown.isEmpty()) return;
  p.fillRect(QRect(at + (shown.topLeft() - source.topLeft()), shown.size()), Resolve(backColor_));
}

void Surface::SetPixelSize(int w, int h) {
  w = std::max(w, 0);
  h = std::max(h, 0);
  // An unchanged size must return here, as a rebuild would be wasted work and a needless repaint.
  if (w == width_ && h == height_) return;
  const QImage old = image_;
  image_ = QImage();  // never paint over the old buffer while it is the source
  Rebuild(w, h);
  // old is null when only the background colour was shown, and then there is no drawing to carry
  // over. Otherwise growing reveals new background at the right and bottom, and shrinking crops
  // there.
  if (!old.isNull() && !image_.isNull()) {
    QPainter p(&image_);
    p.drawImage(0, 0, old);
  }
  ImageChanged();
}

void Surface::setBackColor(Colour c) {
  backColor_ = c;
  // There is no test for an equal colour, so setting the colour already in force erases the
  // drawing as well.
  Rebuild(width_, height_);
  ImageChanged();
}

void Surface::setPicture(const Picture& p) {
  picture_ = p;
  Rebuild(width_, height_);
  ImageChanged();
}

Picture Surface::Image() const {
  if (!held_ && image_.isNull()) {
    // The background alone: a picture of it, without the surface keeping pixels.
    if (width_ <= 0 || height_ <= 0) return Picture::FromImage(QImage());
    QImage background(width_, height_, QImage::Format_RGB32);
    background.fill(Resolve(backColor_));
    return Picture::FromImage(background);
  }
  return Picture::FromImage(image_);
}

void Surface::Cls() {
  Rebuild(width_, height_);
  // The current point becomes 0, 0 in scale units, which is the top-left corner only if the scale
  // starts there.
  currentX_ = 0;
  currentY_ = 0;
  ImageChanged();
}

void Surface::Refresh() { ImageChanged(); }

void Surface::ImageChanged() {
  // update() only schedules a paint event, so many drawing steps in a row can end in a single
  // repaint.
  if (owner_) owner_->update();
}

QColor Surface::Resolve(Colour c) const { return platform::ToQColor(c); }

// ---------------------------------------------------------------- scale

void Surface::setScaleMode(int mode) {
  Require(mode == kScaleUser || mode == kScaleTwips || mode == kScalePixels, "unsupported scale mode");
  if (mode == kScaleUser && scaleMode_ != kScaleUser) {
    // The scale in force becomes the user scale.
    userLeft_ = ScaleLeft();
    userTop_ = ScaleTop();
    // A surface without pixels has extent 0; 1 stands in because the conversions divide by the
    // user extent. At 200 pixels in twips the captured width is 3000, so x = 1500 stays at pixel
    // 100.
    userWidth_ = ScaleWidth() != 0 ? ScaleWidth() : 1;
    userHeight_ = ScaleHeight() != 0 ? ScaleHeight() : 1;
  }
  // Assigned last, because the Scale accessors above must still answer for the old mode.
  scaleMode_ = mode;
}

void Surface::Scale(double x1, double y1, double x2, double y2) {
  const double w = x2 - x1, h = y2 - y1;
  // Checking the differences also catches finite corners whose distance overflows. Negative
  // extents are allowed and flip the axis: Scale(0, 100, 100, 0) puts y = 100 at the top edge and
  // y = 0 at the bottom.
  Require(std::isfinite(x1) && std::isfinite(y1) && std::isfinite(w) && std::isfinite(h) && w != 0 && h != 0,
          "invalid scale");
  userLeft_ = x1;
  userTop_ = y1;
  userWidth_ = w;
  userHeight_ = h;
  scaleMode_ = kScaleUser;
}

double Surface::ScaleLeft() const { return scaleMode_ == kScaleUser ? userLeft_ : 0; }
double Surface::ScaleTop() const { return scaleMode_ == kScaleUser ? userTop_ : 0; }

double Surface::ScaleWidth() const {
  if (scaleMode_ == kScaleUser) return userWidth_;
  return scaleMode_ == kScaleTwips ? double(PixelWidth()) * kTwipsPerPixel : PixelWidth();
}

double Surface::ScaleHeight() const {
  if (scaleMode_ == kScaleUser) return userHeight_;
  return scaleMode_ == kScaleTwips ? double(PixelHeight()) * kTwipsPerPixel : PixelHeight();
}

void Surface::setScaleLeft(double v) {
  Require(std::isfinite(v), "invalid scale");
  // The switch comes before the assignment, since it captures the old scale into all four user
  // fields and would overwrite the new value. The other three setters follow the same order.
  setScaleMode(kScaleUser);
  userLeft_ = v;
}

void Surface::setScaleTop(double v) {
  Require(std::isfinite(v), "invalid scale");
  setScaleMode(kScaleUser);
  userTop_ = v;
}

void Surface::setScaleWidth(double v) {
  Require(std::isfinite(v) && v != 0, "invalid scale");
  setScaleMode(kScaleUser);
  userWidth_ = v;
}

void Surface::setScaleHeight(double v) {
  Require(std::isfinite(v) && v != 0, "invalid scale");
  setScaleMode(kScaleUser);
  userHeight_ = v;
}

namespace {

// Pixels per unit of a scale mode along one axis of a surface.
double PixelsPerUnit(int mode, int currentMode, double pixels, double scaleExtent) {
  // kScaleUser here means whichever scale is in force, so drawing methods can pass it in twips or
  // pixel mode too. If the current mode is itself user, 200 pixels over an extent of 50 give 4
  // pixels per unit.
  if (mode == kScaleUser) mode = currentMode;
  switch (mode) {
    case kScalePixels: return 1.0;
    case kScaleTwips: return 1.0 / kTwipsPerPixel;
    case kScaleUser: return scaleExtent != 0 ? pixels / scaleExtent : 0.0;
    default: throw StepFailure("unsupported scale mode");
  }
}

}  // namespace

double Surface::ScaleX(double width, int fromMode, int toMode) const {
  // Converts a length, not a position, so the scale's origin plays no part. 1500 twips to pixels
  // is 1500 * (1/15) / 1 = 100.
  const double from = PixelsPerUnit(fromMode, scaleMode_, PixelWidth(), userWidth_);
  const double to = PixelsPerUnit(toMode, scaleMode_, PixelWidth(), userWidth_);
  // The factor is 0 when converting to a user scale on a surface with no pixels along this axis;
  // throwing avoids dividing by it.
  Require(to != 0, "empty scale");
  return width * from / to;
}

double Surface::ScaleY(double height, int fromMode, int toMode) const {
  const double from = PixelsPerUnit(fromMode, scaleMode_, PixelHeight(), userHeight_);
  const double to = PixelsPerUnit(toMode, scaleMode_, PixelHeight(), userHeight_);
  Require(to != 0, "empty scale");
  return height * from / to;
}

double Surface::ToPixelX(double x) const {
  switch (scaleMode_) {
    case kScalePixels: return x;
    case kScaleTwips: return x / kTwipsPerPixel;
    // userWidth_ cannot be 0 here, because every path that stores it rejects or replaces zero.
    default: return (x - userLeft_) * PixelWidth() / userWidth_;
  }
}

double Surface::ToPixelY(double y) const {
  switch (scaleMode_) {
    case kScalePixels: return y;
    case kScaleTwips: return y / kTwipsPerPixel;
    default: return (y - userTop_) * PixelHeight() / userHeight_;
  }
}

double Surface::FromPixelX(double px) const {
  switch (scaleMode_) {
    case kScalePixels: return px;
    case kScaleTwips: return px * kTwipsPerPixel;
    // With no pixels to spread the scale over, every pixel position maps to the left edge.
    default: return PixelWidth() != 0 ? userLeft_ + px * userWidth_ / PixelWidth() : userLeft_;
  }
}

double Surface::FromPixelY(double py) const {
  switch (scaleMode_) {
    case kScalePixels: return py;
    case kScaleTwips: return py * kTwipsPerPixel;
    default: return PixelHeight() != 0 ? userTop_ + py * userHeight_ / PixelHeight() : userTop_;
  }
}

int Surface::PxX(double x) const { return platform::PixelRound(ToPixelX(x)); }
int Surface::PxY(double y) const { return platform::PixelRound(ToPixelY(y)); }

// ---------------------------------------------------------------- pen and fill

void Surface::setFillStyle(int style) {
  Require(style >= 0 && style <= 7, "invalid fill style");
  fillStyle_ = style;
}

void Surface::setDrawWidth(int w) {
  Require(w >= 1 && w <= 32767, "invalid draw width");
  drawWidth_ = w;
}

void Surface::setDrawStyle(int style) {
  Require(style >= 0 && style <= 6, "invalid draw style");
  drawStyle_ = style;
}

void Surface::setDrawMode(int mode) {
  // Mix depends on this range for its four-bit table.
  Require(mode >= 1 && mode <= 16, "invalid draw mode");
  drawMode_ = mode;
}

// Runs a painting step on the image. Copy-pen mode paints directly; the other modes paint
// onto a clear layer first and mix each painted pixel into the image.
void Surface::Draw(const std::function<void(QPainter&)>& paint) {
  Hold();
  // Still null after Hold means a zero-sized surface: nothing is painted and no repaint is
  // requested.
  if (image_.isNull()) return;
  auto setup = [](QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setRenderHint(QPainter::SmoothPixmapTransform, false);
  };
  // Mode 13 replaces the destination with the pen, so no mixing pass is needed.
  if (drawMode_ == 13) {
    QPainter p(&image_);
    setup(p);
    paint(p);
  } else {
    // Collecting the step on a layer mixes each pixel once, even where its strokes overlap. Under
    // an inverting mode a doubly painted pixel would otherwise flip back.
    QImage layer(image_.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
      // This painter must end before the layer's scan lines are read, hence the inner scope.
      QPainter p(&layer);
      setup(p);
      paint(p);
    }
    for (int y = 0; y < layer.height(); ++y) {
      const QRgb* src = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
      // The non-const scanLine detaches the image if its pixels are shared, so pictures sharing
      // them keep their content.
      QRgb* dst = reinterpret_cast<QRgb*>(image_.scanLine(y));
      for (int x = 0; x < layer.width(); ++x) {
        // Alpha only tells whether the step touched the pixel. For opaque pixels the premultiplied
        // value is the plain colour.
        if (qAlpha(src[x]) != 0) dst[x] = Mix(drawMode_, src[x], dst[x]);
      }
    }
  }
  ImageChanged();
}

namespace {

// The outline pen: one pixel wide lines keep their dash style (and, as the platform's
// lines do, leave out their end pixel); wider ones are solid with round ends.
QPen OutlinePen(const QColor& colour, int width, int style) {
  if (width <= 1) {
    QPen pen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // A cosmetic pen stays one pixel wide under any painter transform.
    pen.setCosmetic(true);
    const QList<qreal> dashes = DashesFor(style);
    if (!dashes.isEmpty()) pen.setDashPattern(dashes);
    return pen;
  }
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

void Surface::DrawBox(QPainter& p, int x1, int y1, int x2, int y2, const QColor& colour, bool filled) {
  // The corners may come in any order, and both ends belong to the box.
  const int l = std::min(x1, x2), r = std::max(x1, x2), t = std::min(y1, y2), b = std::max(y1, y2);
  const int w = drawWidth_;
  const bool inside = drawStyle_ == 6;
  const bool invisible = drawStyle_ == 5;
  const bool dashed = w == 1 && drawStyle_ >= 1 && drawStyle_ <= 4;
  // The pen straddles the edges (inside-solid keeps it within them).
  const int grow = (inside || invisible) ? 0 : (w - 1) / 2;
  // An even width cannot be centred, so the extra pixel goes right and down. With w = 4 and edges
  // 10 and 20, the outer box spans 9..22, its left band 9..12 and its right band 19..22.
  const int growEnd = (inside || invisible) ? 0 : w / 2;
  const QRect outer(QPoint(l - grow, t - grow), QPoint(r + growEnd, b + growEnd));
  // A filled box is one block in the line colour; FillStyle and FillColor are not consulted.
  if (filled) {
    p.fillRect(outer, colour);
    return;
  }
  if (fillStyle_ != 1) {
    // Hatching starts at the surface's corner instead of the box's, so the patterns of adjoining
    // boxes line up.
    p.setBrushOrigin(0, 0);
    // The interior goes first so that the outline covers its edge, and it shows through the gaps
    // of a dashed one.
    p.fillRect(QRect(QPoint(l, t), QPoint(r, b)), QBrush(Resolve(fillColor_), HatchFor(fillStyle_)));
  }
  if (invisible) return;
  if (dashed) {
    p.save();
    // Moves the line onto pixel centres; drawn from l to r, the outline then touches both edge
    // pixels.
    p.translate(0.5, 0.5);
    p.setPen(OutlinePen(colour, 1, drawStyle_));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(l, t, r - l, b - t));
    p.restore();
    return;
  }
  // When opposite bands touch or overlap there is no interior, for example at 8 pixels or less
  // with w = 4. One block replaces them, which also keeps the side bands' height below positive.
  if (outer.width() <= 2 * w || outer.height() <= 2 * w) {
    p.fillRect(outer, colour);
    return;
  }
  p.fillRect(QRect(outer.left(), outer.top(), outer.width(), w), colour);
  p.fillRect(QRect(outer.left(), outer.bottom() - w + 1, outer.width(), w), colour);
  // The side bands cover only the rows between top and bottom, so no pixel is filled twice.
  p.fillRect(QRect(outer.left(), outer.top() + w, w, outer.height() - 2 * w), colour);
  p.fillRect(QRect(outer.right() - w + 1, outer.top() + w, w, outer.height() - 2 * w), colour);
}

// ---------------------------------------------------------------- drawing

void Surface::Line(double x1, double y1, double x2, double y2, Colour colour, LineKind kind) {
  // All coordinates are converted before anything is painted, so a failure here leaves both the
  // image and the current point alone.
  const int px1 = PxX(x1), py1 = PxY(y1), px2 = PxX(x2), py2 = PxY(y2);
  const QColor c = Resolve(colour == kDefaultColour ? foreColor_ : colour);
  if (kind == LineKind::Plain) {
    // Style 5 paints no line, but the current point still moves below.
    if (drawStyle_ != 5) {
      Draw([&](QPainter& p) {
        // Wide pens are outlines around the path: centre them on the pixels.
        if (drawWidth_ > 1) p.translate(0.5, 0.5);
        p.setPen(OutlinePen(c, drawWidth_, drawStyle_));
        p.drawLine(QPointF(px1, py1), QPointF(px2, py2));
      });
    }
  } else {
    Draw([&](QPainter& p) { DrawBox(p, px1, py1, px2, py2, c, kind == LineKind::BoxFill); });
  }
  // The unrounded scale values are kept, so a chain of LineTo calls does not build up rounding
  // errors.
  currentX_ = x2;
  currentY_ = y2;
}

void Surface::LineTo(double x2, double y2, Colour colour, LineKind kind) {
  Line(currentX_, currentY_, x2, y2, colour, kind);
}

void Surface::Circle(double x, double y, double radius, Colour colour, std::optional<double> start,
                     std::optional<double> end, double aspect) {
  // The centre stays unrounded and only the four edges are rounded, so the ellipse is the nearest
  // fit to the true one.
  const double cx = ToPixelX(x), cy = ToPixelY(y);
  // The radius is measured along the horizontal axis, or the vertical one when the
  // ellipse is taller than wide.
  const double r = std::abs(ScaleX(radius, kScaleUser, kScalePixels));
  aspect = std::abs(aspect);
  Require(std::isfinite(aspect), "invalid aspect");
  // With r = 40, aspect 2 gives rx = 20 and ry = 40, while aspect 0.5 gives rx = 40 and ry = 20.
  const double rx = aspect > 1 ? r / aspect : r;
  const double ry = aspect > 1 ? r : r * aspect;
  const int l = platform::PixelRound(cx - rx), rr = platform::PixelRound(cx + rx);
  const int t = platform::PixelRound(cy - ry), b = platform::PixelRound(cy + ry);
  const QColor c = Resolve(colour == kDefaultColour ? foreColor_ : colour);
  // One angle is enough to make an arc; a missing start counts as 0 and a missing end as a full
  // turn.
  const bool arc = start.has_value() || end.has_value();
  const double twoPi = 2 * std::numbers::pi;
  const double a0 = start.value_or(0), a1 = end.value_or(twoPi);
  Require(std::isfinite(a0) && std::isfinite(a1), "invalid angle");

  Draw([&](QPainter& p) {
    p.translate(0.5, 0.5);
    p.setBrushOrigin(QPointF(-0.5, -0.5));  // the pattern stays on the surface's pixel grid
    QRectF box(l, t, rr - l, b - t);
    // Style 6 keeps a wide pen within the ellipse by moving its centre line inward by half the
    // width.
    if (drawStyle_ == 6 && drawWidth_ > 1) box.adjust(drawWidth_ / 2.0, drawWidth_ / 2.0, -drawWidth_ / 2.0, -drawWidth_ / 2.0);
    p.setPen(drawStyle_ == 5 ? QPen(Qt::NoPen) : OutlinePen(c, drawWidth_, drawStyle_));
    const QBrush fill = fillStyle_ == 1 ? QBrush(Qt::NoBrush) : QBrush(Resolve(fillColor_), HatchFor(fillStyle_));
    if (!arc) {
      p.setBrush(fill);
      p.drawEllipse(box);
      return;
    }
    // A negative angle also draws the radius to that end of the arc.
    const double s = std::fmod(std::abs(a0), twoPi), e = std::fmod(std::abs(a1), twoPi);
    // Arcs run counter-clockwise from start to end. From 3π/2 to π/2 the difference is -π, which
    // becomes π, a half turn through angle 0. Equal angles give a full turn, as does 0 to 2π,
    // because fmod turns 2π into 0.
    double span = e - s;
    if (span <= 0) span += twoPi;
    const double sDeg = s * 180 / std::numbers::pi, spanDeg = span * 180 / std::numbers::pi;
    // The signs come from the original angles, since s and e have lost them. Zero has no usable
    // sign, so a radius at angle 0 is requested with -2π.
    const bool pieStart = a0 < 0, pieEnd = a1 < 0;
    QPainterPath path;
    if (pieStart) {
      // arcTo joins the current position to the arc's start with a line, so starting at the centre
      // draws the first radius. arcMoveTo in the other branch avoids that line.
      path.moveTo(box.center());
    } else {
      path.arcMoveTo(box, sDeg);
    }
    path.arcTo(box, sDeg, spanDeg);
    if (pieEnd) path.lineTo(box.center());
    if (pieStart && pieEnd) path.closeSubpath();
    // Only a closed pie is filled; with a brush set, Qt would also fill an open arc up to its
    // chord.
    p.setBrush(pieStart && pieEnd ? fill : QBrush(Qt::NoBrush));
    p.drawPath(path);
  });
  currentX_ = x;
  currentY_ = y;
}

// A round dot DrawWidth pixels across, centred on the pixel.
void Surface::StampDot(int cx, int cy, const QColor& colour) {
  // Pixels are written directly and not through Draw, so the hold and null checks are repeated
  // here, and the caller must report the change.
  Hold();
  if (image_.isNull()) return;
  const int w = drawWidth_;
  const int lo = -(w / 2);  // offsets lo .. lo + w - 1
  const double centre = lo + w / 2.0;  // in offset space, pixel centres at i + 0.5
  const double r2 = (w / 2.0) * (w / 2.0);
  const QRgb pen = colour.rgb();
  for (int j = lo; j < lo + w; ++j) {
    const int y = cy + j;
    // Rows and columns outside the image are skipped, because a dot near an edge may reach past
    // the buffer.
    if (y < 0 || y >= image_.height()) continue;
    QRgb* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
    const double dy = j + 0.5 - centre;
    for (int i = lo; i < lo + w; ++i) {
      const int x = cx + i;
      if (x < 0 || x >= image_.width()) continue;
      const double dx = i + 0.5 - centre;
      // Width 3 keeps its full square, as the corner distance 1 + 1 = 2 is within 2.25. Width 4
      // loses its four corners: 2.25 + 2.25 = 4.5 exceeds 4.
      if (w > 2 && dx * dx + dy * dy > r2) continue;
      row[x] = Mix(drawMode_, pen, row[x]);
    }
  }
}

void Surface::PSet(double x, double y, Colour colour) {
  const int px = PxX(x), py = PxY(y);
  StampDot(px, py, Resolve(colour == kDefaultColour ? foreColor_ : colour));
  currentX_ = x;
  currentY_ = y;
  ImageChanged();
}

Colour Surface::Point(double x, double y) const {
  const int px = PxX(x), py = PxY(y);
  // The bounds test comes before image(), so a point outside makes no pixels. A point inside does,
  // and the surface keeps them from then on.
  if (px < 0 || py < 0 || px >= width_ || py >= height_) return kNoColour;
  return platform::FromQColor(QColor(image().pixel(px, py)));
}

void Surface::PaintPicture(const Picture& pic, double x, double y, std::optional<double> width,
                           std::optional<double> height, std::optional<double> srcX, std::optional<double> srcY,
                           std::optional<double> srcWidth, std::optional<double> srcHeight) {
  Require(!pic.isEmpty(), "no picture");
  // Source coordinates are in this surface's units, measured from the picture's corner.
  const double sx = srcX ? ScaleX(*srcX, kScaleUser, kScalePixels) : 0.0;
  const double sy = srcY ? ScaleY(*srcY, kScaleUser, kScalePixels) : 0.0;
  // Without a source width, the rest of the picture to the right of sx is taken.
  const double sw = srcWidth ? ScaleX(*srcWidth, kScaleUser, kScalePixels) : pic.width() - sx;
  const double sh = srcHeight ? ScaleY(*srcHeight, kScaleUser, kScalePixels) : pic.height() - sy;
  // The default target is the whole picture's size, not the source part's. A 100 pixel wide
  // picture read from pixel 20 is therefore stretched from 80 to 100.
  const double dw = width ? ScaleX(*width, kScaleUser, kScalePixels) : double(pic.width());
  const double dh = height ? ScaleY(*height, kScaleUser, kScalePixels) : double(pic.height());
  int dl = PxX(x), dt = PxY(y), dwp = platform::PixelRound(dw), dhp = platform::PixelRound(dh);
  int sl = platform::PixelRound(sx), st = platform::PixelRound(sy);
  int swp = platform::PixelRound(sw), shp = platform::PixelRound(sh);
  if (dwp == 0 || dhp == 0 || swp == 0 || shp == 0) return;
  // A negative extent mirrors along that axis.
  bool flipX = false, flipY = false;
  // At pixel 100 with width -40 the target becomes 60..99, mirrored. The flags toggle, so a
  // negative target and a negative source extent on the same axis cancel out.
  if (dwp < 0) { dl += dwp; dwp = -dwp; flipX = !flipX; }
  if (dhp < 0) { dt += dhp; dhp = -dhp; flipY = !flipY; }
  if (swp < 0) { sl += swp; swp = -swp; flipX = !flipX; }
  if (shp < 0) { st += shp; shp = -shp; flipY = !flipY; }
  Draw([&](QPainter& p) {
    // When mirrored, the origin moves to the far edge and the -1 scale makes the picture run back
    // from there over the same rectangle.
    p.translate(flipX ? dl + dwp : dl, flipY ? dt + dhp : dt);
    p.scale(flipX ? -1 : 1, flipY ? -1 : 1);
    p.drawImage(QRectF(0, 0, dwp, dhp), pic.image(), QRectF(sl, st, swp, shp));
  });
}

// ---------------------------------------------------------------- text

void Surface::RebuildFont() {
  qfont_ = QFont(font_.name);
  // Points become pixels at 96 to the inch: 8.25 * 96 / 72 = 11. The floor of 1 is needed because
  // QFont does not accept a pixel size of 0.
  qfont_.setPixelSize(std::max(1, platform::PixelRound(font_.size * 96.0 / 72.0)));
  qfont_.setBold(font_.bold);
  qfont_.setItalic(font_.italic);
  qfont_.setUnderline(font_.underline);
  qfont_.setStyleStrategy(QFont::NoAntialias);
}

void Surface::setFont(const FontSpec& f) {
  Require(std::isfinite(f.size) && f.size > 0 && f.size <= 2048, "invalid font size");
  font_ = f;
  RebuildFont();
}

void Surface::setFontName(const QString& name) {
  // The single-property setters change a copy and pass it to setFont, so the size check and the
  // font rebuild happen in one place.
  FontSpec f = font_;
  f.name = name;
  setFont(f);
}

void Surface::setFontSize(double points) {
  FontSpec f = font_;
  f.size = points;
  setFont(f);
}

void Surface::setFontBold(bool bold) {
  FontSpec f = font_;
  f.bold = bold;
  setFont(f);
}

QString Surface::Displayed(const QString& text) const {
  return platform::IsSymbolFace(font_.name) ? platform::ToSymbolCodes(text) : text;
}

void Surface::Print(const QString& text, bool newLine) {
  const QFontMetrics fm(qfont_);
  const QStringList lines = Lines(text);
  const QColor fore = Resolve(foreColor_), back = Resolve(backColor_);
  for (int i = 0; i < lines.size(); ++i) {
    const QString shown = Displayed(lines[i]);
    // Computed anew for each line, because the end of the previous pass moved the current point.
    const int x = PxX(currentX_), y = PxY(currentY_);
    const int advance = fm.horizontalAdvance(shown);
    Draw([&](QPainter& p) {
      p.setFont(qfont_);
      // The opaque background covers exactly the text's advance and line height, and must be
      // painted before the text.
      if (!fontTransparent_) p.fillRect(QRect(x, y, advance, fm.height()), back);
      p.setPen(fore);
      // drawText positions the baseline, so the ascent is added to put the text's top at y.
      p.drawText(QPoint(x, y + fm.ascent()), shown);
    });
    const bool last = i == lines.size() - 1;
    // Only the last line can leave the point behind the text. Printing two lines without newLine
    // returns to the left edge after the first and stops just after the second.
    if (last && !newLine) {
      currentX_ += ScaleX(advance, kScalePixels, kScaleUser);
    } else {
      currentX_ = ScaleLeft();
      currentY_ += ScaleY(fm.height(), kScalePixels, kScaleUser);
    }
  }
}

void Surface::DrawPrintedText(QPainter& p, QPoint at, const QString& text) const {
  const QFontMetrics fm(qfont_);
  const QStringList lines = Lines(text);
  p.setFont(qfont_);
  // Every line starts at at.x(), whereas Print returns to the scale's left edge after the first.
  // Neither the current point nor the image is touched.
  for (int i = 0; i < lines.size(); ++i) p.drawText(at + QPoint(0, i * fm.height() + fm.ascent()), Displayed(lines[i]));
}

void Surface::Print(double number, bool newLine) { Print(platform::LeadingBlank(number), newLine); }

double Surface::TextWidth(const QString& text) const {
  const QFontMetrics fm(qfont_);
  int widest = 0;
  // Measures the converted text that Print would draw, so the widths agree in symbol fonts too.
  for (const QString& line : Lines(text)) widest = std::max(widest, fm.horizontalAdvance(Displayed(line)));
  return ScaleX(widest, kScalePixels, kScaleUser);
}

double Surface::TextHeight(const QString& text) const {
  const QFontMetrics fm(qfont_);
  // Uses the same line height by which Print moves down, so the result matches the distance
  // printed.
  return ScaleY(double(fm.height()) * Lines(text).size(), kScalePixels, kScaleUser);
}

}  // namespace forms
