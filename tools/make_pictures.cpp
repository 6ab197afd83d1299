// Draws the program's pictures, pointers and the two-frames background.
// Run by tools/make_assets.py after the symbol font is built:
//   sabbura-make-pictures <repository root>
// It reads Cursors/fontvarlek.ttf and writes resources/**.png, Cursors/*.cur, Cursors/dodo1.jpg.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtEndian>

#include <cmath>
#include <cstdio>
#include <functional>

#include "platform/fonts.h"
#include "platform/symbols.h"

namespace {

// Paints the pictures with QPainter into QImage objects and writes them below g_root, which main
// sets before anything is saved. The icon functions share one small design grid; DrawIcon places
// them in the toolbar, the tool box and the small icons, while the pointers call some of the same
// shape functions directly with their own scale. Pointers pass through PointerPicture and Halo
// before SaveCursor encodes them byte by byte. Each save reports success as a bool, and main
// gathers these into the exit code, so one failed picture does not stop the rest.
QString g_root;

bool Save(const QImage& img, const QString& rel, const char* format = "PNG", int quality = -1) {
  const QString path = QDir(g_root).filePath(rel);
  // QImage::save does not create folders, so the target folder is made first.
  QDir().mkpath(QFileInfo(path).path());
  if (!img.save(path, format, quality)) {
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(path));
    return false;
  }
  std::printf("make_pictures: %s %dx%d\n", qPrintable(rel), img.width(), img.height());
  return true;
}

// A new QImage holds uninitialised memory; the fill gives it a defined background, transparent
// unless the caller asks for a colour.
QImage Blank(int w, int h, QColor fill = Qt::transparent) {
  QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
  img.fill(fill);
  return img;
}

// The size is in pixels, not points, so the text keeps its size in the picture whatever resolution
// the platform reports.
QFont ArabicFont(int pixels) {
  QFont f("Noto Naskh Arabic");
  f.setPixelSize(pixels);
  f.setBold(true);
  return f;
}

QPen Pen(QColor c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Icons are drawn on a 20 x 20 design grid and scaled into their place.
using Icon = std::function<void(QPainter&)>;

// Maps the grid onto the box without distortion and centres it. The box at (1, 69) with sides of 9
// gives a scale of 0.45, so grid point (10, 10) lands on its centre (5.5, 73.5). Save and restore
// keep the icon's pen, brush and transform from leaking into the caller.
void DrawIcon(QPainter& p, const QRectF& box, const Icon& icon) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  // The shorter side decides, so an oblong box leaves free margins instead of cutting the icon
  // off.
  const qreal s = std::min(box.width(), box.height()) / 20.0;
  p.translate(box.center().x() - 10 * s, box.center().y() - 10 * s);
  p.scale(s, s);
  icon(p);
  p.restore();
}

QPolygonF Poly(std::initializer_list<QPointF> pts) { return QPolygonF(QList<QPointF>(pts)); }

void Arrow(QPainter& p, QPointF from, QPointF to, QColor c, qreal w, qreal head) {
  p.setPen(Pen(c, w));
  p.drawLine(from, to);
  const QPointF d = to - from;
  const qreal len = std::hypot(d.x(), d.y());
  // Without a direction the division below would be by zero, so such an arrow ends with its line
  // and gets no head.
  if (len == 0) return;
  // u is the unit direction and n the same vector turned by a right angle, which spreads the base
  // of the head.
  const QPointF u = d / len, n(-u.y(), u.x());
  p.setBrush(c);
  p.drawPolygon(Poly({to + u * head * 0.3, to - u * head + n * head * 0.6, to - u * head - n * head * 0.6}));
}

const QColor kInk(0x1f, 0x29, 0x37);
const QColor kBlue(0x25, 0x63, 0xeb);
const QColor kRed(0xdc, 0x26, 0x26);
const QColor kGreen(0x16, 0x7a, 0x3a);
const QColor kBoard(0x1f, 0x5f, 0x3f);
const QColor kWood(0x9a, 0x5b, 0x2a);
const QColor kYellow(0xf5, 0xb7, 0x00);

// ---- single icons ----------------------------------------------------------------------

void Person(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawEllipse(QPointF(10, 6), 3.6, 3.6);
  QPainterPath body;
  body.moveTo(3, 18.5);
  // A cubic curve with both controls at one height covers three quarters of the way to them: the
  // shoulders peak at y 12.9, which leaves a gap below the head ending at y 9.6.
  body.cubicTo(3, 11, 17, 11, 17, 18.5);
  body.closeSubpath();
  p.drawPath(body);
}

void Letters(QPainter& p) {
  QFont f("DejaVu Serif");
  f.setPixelSize(15);
  f.setBold(true);
  p.setFont(f);
  p.setPen(kInk);
  p.drawText(QRectF(0, 0, 14, 18), Qt::AlignCenter, "A");
  f.setPixelSize(10);
  // The painter keeps its own copy of the font, so the smaller size has to be set again.
  p.setFont(f);
  p.setPen(kBlue);
  p.drawText(QRectF(10, 6, 10, 13), Qt::AlignCenter, "a");
}

void Plot(QPainter& p) {
  p.setPen(Pen(kInk, 1.4));
  p.drawLine(QPointF(2, 10), QPointF(18.5, 10));
  p.drawLine(QPointF(4, 2), QPointF(4, 18.5));
  QPainterPath wave;
  wave.moveTo(2, 15);
  wave.cubicTo(6, 22, 8, 2, 11, 8);
  // The first control point continues the direction in which the previous curve arrives, (3, 6)
  // against (2, 4), so the wave has no kink at (11, 8).
  wave.cubicTo(13, 12, 15, 2, 18.5, 3);
  p.setPen(Pen(kRed, 1.8));
  // drawPath also fills open paths, and the painter may still carry a brush from an earlier shape;
  // without this the wave would become a filled area.
  p.setBrush(Qt::NoBrush);
  p.drawPath(wave);
}

void Grid(QPainter& p) {
  p.setPen(Pen(kInk, 1.2));
  // A step of 4.7 puts the four lines at 3, 7.7, 12.4 and 17.1, close enough to the far edge at 17
  // to close the grid.
  for (int i = 0; i < 4; ++i) {
    p.drawLine(QPointF(3 + i * 4.7, 3), QPointF(3 + i * 4.7, 17));
    p.drawLine(QPointF(3, 3 + i * 4.7), QPointF(17, 3 + i * 4.7));
  }
}

// A pencil lying from the upper right down to its tip at the lower left.
void PencilAt(QPainter& p, QPointF centre, qreal scale, qreal line) {
  p.save();
  p.translate(centre);
  // The pencil is laid out along the x axis with its tip at (-10, 0); turning by -45 degrees
  // swings that tip to the lower left. For the pointer, centred on (16, 16) at scale 1.9, it ends
  // near (2.6, 29.4), which is the pixel MakeCursors names as hot spot.
  p.rotate(-45);
  p.scale(scale, scale);
  // The painter's scale also widens the pen; dividing by it keeps the outline at the width asked
  // for.
  p.setPen(Pen(kInk, line / scale));
  p.setBrush(kYellow);
  p.drawRect(QRectF(-5, -2.6, 11, 5.2));
  p.setBrush(QColor(0xf4, 0xa4, 0xa4));
  p.drawRect(QRectF(6, -2.6, 2.6, 5.2));
  p.setBrush(QColor(0xf0, 0xd9, 0xb5));
  p.drawPolygon(Poly({{-5, -2.6}, {-10, 0}, {-5, 2.6}}));
  p.setBrush(kInk);
  p.drawPolygon(Poly({{-8, -1}, {-10, 0}, {-8, 1}}));
  p.restore();
}

void Pencil(QPainter& p) { PencilAt(p, {10, 10}, 1, 0.9); }

void Ellipse(QPainter& p) {
  p.setPen(Pen(kBlue, 2));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(10, 10), 8, 6.5);
}

void ClearBoard(QPainter& p) {
  p.setPen(Pen(kWood, 1.5));
  p.setBrush(kBoard);
  p.drawRect(QRectF(2, 3, 16, 12));
  p.setPen(Pen(kRed, 2.2));
  p.drawLine(QPointF(6, 6), QPointF(14, 13));
  p.drawLine(QPointF(14, 6), QPointF(6, 13));
  p.setPen(Pen(kWood, 1.5));
  p.drawLine(QPointF(6, 15), QPointF(4, 19));
  p.drawLine(QPointF(14, 15), QPointF(16, 19));
}

void Magnifier(QPainter& p) {
  p.setPen(Pen(kInk, 2));
  p.setBrush(QColor(0xbf, 0xdb, 0xfe));
  p.drawEllipse(QPointF(8, 8), 5.5, 5.5);
  p.setPen(Pen(kInk, 3.2));
  p.drawLine(QPointF(12.2, 12.2), QPointF(18, 18));
  p.setPen(Pen(kBlue, 1.4));
  p.drawLine(QPointF(5.5, 8), QPointF(10.5, 8));
  p.drawLine(QPointF(8, 5.5), QPointF(8, 10.5));
}

void Move(QPainter& p) {
  Arrow(p, {10, 10}, {10, 1.5}, kInk, 1.6, 3.5);
  Arrow(p, {10, 10}, {10, 18.5}, kInk, 1.6, 3.5);
  Arrow(p, {10, 10}, {1.5, 10}, kInk, 1.6, 3.5);
  Arrow(p, {10, 10}, {18.5, 10}, kInk, 1.6, 3.5);
}

void Undo(QPainter& p) {
  QPainterPath arc;
  arc.moveTo(16, 15);
  arc.cubicTo(18, 7, 10, 3, 5, 8);
  p.setPen(Pen(kBlue, 2.2));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  // The arrow head is placed around the arc's end at (5, 8), which lies close to the middle of
  // this triangle, so the round line end is covered.
  p.drawPolygon(Poly({{2, 4}, {3, 12}, {9.5, 9}}));
}

void Printer(QPainter& p) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(Qt::white);
  // Painting order gives the depth: the feed sheet goes first so that the housing covers its lower
  // edge, and the printed sheet comes after the housing to lie in front of it.
  p.drawRect(QRectF(5, 2, 10, 6));
  p.setBrush(QColor(0x6b, 0x72, 0x80));
  p.drawRoundedRect(QRectF(2, 7, 16, 7), 1.5, 1.5);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 12, 10, 6));
  p.setPen(Pen(kInk, 0.8));
  p.drawLine(QPointF(7, 14.5), QPointF(13, 14.5));
  p.drawLine(QPointF(7, 16.5), QPointF(12, 16.5));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x22, 0xc5, 0x5e));
  p.drawEllipse(QPointF(15.5, 9.5), 0.9, 0.9);
}

void Floppy(QPainter& p) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(kBlue);
  p.drawPolygon(Poly({{2.5, 2.5}, {15.5, 2.5}, {17.5, 4.5}, {17.5, 17.5}, {2.5, 17.5}}));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(5, 10.5, 10, 7));
  p.setBrush(QColor(0xd1, 0xd5, 0xdb));
  p.drawRect(QRectF(6, 2.5, 7, 5));
  p.setBrush(kInk);
  p.drawRect(QRectF(10.5, 3.3, 1.6, 3.4));
}

void Folder(QPainter& p) {
  p.setPen(Pen(QColor(0x92, 0x40, 0x0e), 1));
  p.setBrush(QColor(0xfb, 0xbf, 0x24));
  p.drawPolygon(Poly({{2, 4}, {8, 4}, {10, 6}, {18, 6}, {18, 17}, {2, 17}}));
  p.setBrush(QColor(0xfd, 0xe6, 0x8a));
  p.drawPolygon(Poly({{2, 17}, {5, 9}, {20, 9}, {18, 17}}));
}

void TwoFrames(QPainter& p) {
  p.setPen(Pen(kWood, 1.8));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(1.5, 4, 7.5, 12));
  p.drawRect(QRectF(11, 4, 7.5, 12));
  p.setPen(Pen(QColor(0xd6, 0xb3, 0x8c), 0.8));
  p.drawRect(QRectF(3.2, 5.7, 4.1, 8.6));
  p.drawRect(QRectF(12.7, 5.7, 4.1, 8.6));
}

void Polyline(QPainter& p) {
  p.setPen(Pen(kBlue, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(Poly({{2, 16}, {7, 5}, {12, 14}, {18, 3}}));
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  // These are the corners of the polyline above, repeated by hand; a change to one list has to be
  // made in the other.
  for (QPointF pt : {QPointF(2, 16), QPointF(7, 5), QPointF(12, 14), QPointF(18, 3)}) p.drawEllipse(pt, 1.5, 1.5);
}

void Rectangle(QPainter& p) {
  p.setPen(Pen(kBlue, 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2.5, 4.5, 15, 11));
}

void Phrases(QPainter& p) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(Qt::white);
  QPainterPath bubble;
  bubble.addRoundedRect(QRectF(1.5, 2, 17, 12), 3, 3);
  // The tail starts at y 13.5, inside the bubble that ends at 14, so the two shapes overlap and
  // simplified can merge them into one outline without a line across the joint.
  bubble.moveTo(14, 13.5);
  bubble.lineTo(16, 18.5);
  bubble.lineTo(10, 13.5);
  p.drawPath(bubble.simplified());
  p.setPen(Pen(kBlue, 1.3));
  p.drawLine(QPointF(4.5, 5.5), QPointF(15.5, 5.5));
  p.drawLine(QPointF(4.5, 8), QPointF(15.5, 8));
  p.drawLine(QPointF(8, 10.5), QPointF(15.5, 10.5));
}

void Bucket(QPainter& p, QColor paint) {
  p.save();
  p.translate(10, 10);
  // The tilt brings the left end of the rim to about (3.7, 9), just above the point (4, 11) where
  // the drop begins.
  p.rotate(-30);
  p.setPen(Pen(kInk, 1));
  p.setBrush(QColor(0xe5, 0xe7, 0xeb));
  p.drawPolygon(Poly({{-5, -4}, {5, -4}, {4, 6}, {-4, 6}}));
  p.setBrush(paint);
  p.drawEllipse(QPointF(0, -4), 5, 1.6);
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right, so this is the
  // upper half circle that forms the handle.
  p.drawArc(QRectF(-4, -9, 8, 8), 0, 180 * 16);
  // The drop is drawn after the restore because it has to hang straight down, not tilted with the
  // bucket.
  p.restore();
  p.setPen(Qt::NoPen);
  p.setBrush(paint);
  QPainterPath drop;
  drop.moveTo(4, 11);
  drop.cubicTo(1.5, 15, 1.5, 18, 4, 18);
  drop.cubicTo(6.5, 18, 6.5, 15, 4, 11);
  p.drawPath(drop);
}

void Fill(QPainter& p) { Bucket(p, kBlue); }

void Spray(QPainter& p) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(QColor(0x60, 0xa5, 0xfa));
  p.drawRoundedRect(QRectF(9, 7, 7, 12), 1.5, 1.5);
  p.setBrush(kInk);
  p.drawRect(QRectF(11, 4, 3, 3));
  p.drawRect(QRectF(8, 4.5, 3, 1.5));
  p.setPen(Qt::NoPen);
  p.setBrush(kRed);
  for (QPointF pt : {QPointF(2, 2), QPointF(5, 3), QPointF(3, 6), QPointF(6, 7), QPointF(1.5, 9), QPointF(4.5, 10),
                     QPointF(2.5, 13)})
    p.drawEllipse(pt, 0.9, 0.9);
}

// Common base of KeepPage and RestorePage, which differ in the direction and colour of the arrow.
// The dip between x 6 and 14 leaves room for an arrow at x 10.
void Tray(QPainter& p) {
  p.setPen(Pen(kInk, 1.2));
  p.setBrush(QColor(0xd1, 0xd5, 0xdb));
  p.drawPolygon(Poly({{2, 13}, {6, 13}, {7, 15}, {13, 15}, {14, 13}, {18, 13}, {18, 18.5}, {2, 18.5}}));
}

void KeepPage(QPainter& p) {
  Tray(p);
  Arrow(p, {10, 1.5}, {10, 13}, kGreen, 2, 4);
}

void RestorePage(QPainter& p) {
  Tray(p);
  Arrow(p, {10, 14}, {10, 1.5}, kBlue, 2, 4);
}

void Exit(QPainter& p) {
  p.setPen(Pen(kRed, 2.4));
  p.setBrush(Qt::NoBrush);
  // Starting at 125 degrees and sweeping 290 ends at 55, which leaves a gap of 70 degrees centred
  // on the top for the upright stroke.
  p.drawArc(QRectF(3, 3.5, 14, 14), 125 * 16, 290 * 16);
  p.drawLine(QPointF(10, 2), QPointF(10, 10));
}

void RepeatPart(QPainter& p) {
  // Pen makes solid lines, so the dashed outline of the source part needs a pen of its own.
  QPen dashed(kInk, 1.2, Qt::DashLine);
  p.setPen(dashed);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(1.5, 1.5, 10, 10));
  p.setPen(Pen(kBlue, 1.4));
  p.setBrush(QColor(0xbf, 0xdb, 0xfe));
  p.drawRect(QRectF(8, 8, 10, 10));
}

// A pipette from the upper right down to its tip at the lower left.
void PipetteAt(QPainter& p, QPointF centre, qreal scale, qreal line, QColor tip) {
  p.save();
  p.translate(centre);
  // Unlike the pencil, the pipette is laid out upright with its tip at (0, 9.5), so a turn of +45
  // degrees is what sends the tip to the lower left. At scale 2 around (16, 16) it reaches about
  // (2.6, 29.4), matching the pointer's hot spot.
  p.rotate(45);
  p.scale(scale, scale);
  p.setPen(Pen(kInk, line / scale));
  p.setBrush(QColor(0x4b, 0x55, 0x63));
  p.drawRoundedRect(QRectF(-2.8, -9.5, 5.6, 5), 1.5, 1.5);
  p.setBrush(QColor(0xe5, 0xe7, 0xeb));
  p.drawRect(QRectF(-1.6, -4.5, 3.2, 9));
  p.setBrush(tip);
  p.drawPolygon(Poly({{-1.6, 4.5}, {1.6, 4.5}, {0, 9.5}}));
  p.restore();
}

void Pipette(QPainter& p, QColor tip) { PipetteAt(p, {10, 10}, 1, 1, tip); }

void PickPen(QPainter& p) {
  Pipette(p, kInk);
  p.setPen(Pen(kInk, 1));
  p.drawLine(QPointF(12, 17), QPointF(18.5, 17));
}

// The filled square sets this icon apart from PickPen, which carries a line in the same corner.
void PickFill(QPainter& p) {
  Pipette(p, kBlue);
  p.setPen(Pen(kInk, 0.8));
  p.setBrush(kBlue);
  p.drawRect(QRectF(13, 13, 5.5, 5.5));
}

void Ink(QPainter& p) {
  QPainterPath drop;
  drop.moveTo(10, 1.5);
  drop.cubicTo(4, 9, 3.5, 12, 4, 14);
  drop.cubicTo(5, 19.5, 15, 19.5, 16, 14);
  drop.cubicTo(16.5, 12, 16, 9, 10, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawPath(drop);
  p.setBrush(QColor(255, 255, 255, 160));
  p.drawEllipse(QPointF(7.5, 13), 1.3, 2);
}

void Camera(QPainter& p) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(QColor(0x4b, 0x55, 0x63));
  p.drawRoundedRect(QRectF(1.5, 5.5, 17, 11), 2, 2);
  p.drawRect(QRectF(6.5, 3.5, 6, 2.5));
  p.setBrush(QColor(0x93, 0xc5, 0xfd));
  p.drawEllipse(QPointF(10, 11), 3.6, 3.6);
  p.setBrush(kYellow);
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(3, 7, 2.5, 1.5));
}

void Triangle(QPainter& p) {
  p.setPen(Pen(kBlue, 2));
  p.setBrush(Qt::NoBrush);
  p.drawPolygon(Poly({{10, 2.5}, {18.5, 17}, {1.5, 17}}));
}

void Eraser(QPainter& p) {
  p.save();
  p.translate(10, 10);
  p.rotate(-20);
  p.setPen(Pen(kInk, 1));
  p.setBrush(QColor(0xf9, 0xa8, 0xd4));
  p.drawRoundedRect(QRectF(-8, -5, 11, 10), 1.5, 1.5);
  p.setBrush(QColor(0x60, 0xa5, 0xfa));
  p.drawRoundedRect(QRectF(3, -5, 5, 10), 1.5, 1.5);
  p.restore();
}

void Clock(QPainter& p) {
  p.setPen(Pen(kInk, 1.4));
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(10, 10), 8.3, 8.3);
  p.setPen(Pen(kInk, 1));
  for (int i = 0; i < 12; ++i) {
    // Angles run clockwise from twelve because x uses the sine and y the negated cosine: mark 3
    // has a quarter turn and goes from (16.6, 10) to (17.6, 10).
    const qreal a = i * M_PI / 6;
    p.drawLine(QPointF(10 + 6.6 * std::sin(a), 10 - 6.6 * std::cos(a)), QPointF(10 + 7.6 * std::sin(a), 10 - 7.6 * std::cos(a)));
  }
  p.setPen(Pen(kInk, 1.6));
  p.drawLine(QPointF(10, 10), QPointF(10, 4.5));
  p.setPen(Pen(kRed, 1.3));
  p.drawLine(QPointF(10, 10), QPointF(14, 12));
}

void PictureSize(QPainter& p, bool grow) {
  p.setPen(Pen(kInk, 1));
  p.setBrush(QColor(0xbb, 0xf7, 0xd0));
  p.drawRect(QRectF(6, 6, 8, 8));
  const QColor c = grow ? kGreen : kRed;
  // Swapping the two distances reverses the arrows: growing runs from 5.5 out to 1.5, shrinking
  // from 1.5 in to 5.5. Subtracting them from 20 mirrors the arrow into the other corners.
  const qreal in = grow ? 5.5 : 1.5, out = grow ? 1.5 : 5.5;
  Arrow(p, {in, in}, {out, out}, c, 1.5, 3);
  Arrow(p, {20 - in, 20 - in}, {20 - out, 20 - out}, c, 1.5, 3);
  Arrow(p, {20 - in, in}, {20 - out, out}, c, 1.5, 3);
  Arrow(p, {in, 20 - in}, {out, 20 - out}, c, 1.5, 3);
}

// ---- the toolbar ---------------------------------------------------------------------

QColor CategoryColour(int key) {
  // The tests run upwards, so each needs just its upper bound: key 12 fails this one and is caught
  // by the next, which thereby covers 11 to 14. Reordering them would recolour keys.
  if (key <= 10) return QColor(0xdb, 0xea, 0xfe);   // arrows and reasons
  if (key <= 14) return QColor(0xcc, 0xfb, 0xf1);   // comparisons
  if (key <= 26) return QColor(0xdc, 0xfc, 0xe7);   // sets
  if (key <= 37) return QColor(0xfe, 0xf9, 0xc3);   // operations and roots
  if (key <= 44) return QColor(0xff, 0xed, 0xd5);   // calculus and geometry
  if (key <= 50) return QColor(0xff, 0xe4, 0xe6);   // fractions and brackets
  if (key <= 59) return QColor(0xf3, 0xe8, 0xff);   // Greek letters
  return QColor(0xfe, 0xf3, 0xc7);                  // Arabic letters
}

// Paints a rounded key background with a border in a darker shade of the same colour. The inset of
// 1.5 keeps a gap between tiles whose cells touch. Painter state is restored, so callers choose
// the pen for the symbol themselves.
void Tile(QPainter& p, const QRect& r, QColor fill) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(fill.darker(135), 1));
  p.setBrush(fill);
  p.drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
  p.restore();
}

// Composes the panel from back to front: bands, title, shape buttons, then symbol and digit keys.
// The key cells and symbol codes come from the platform functions, while the bands, title and
// shape buttons have fixed coordinates here that must be kept in step by hand.
QImage ToolbarPicture() {
  const QSize size = platform::kToolbarPictureSize;
  QImage img = Blank(size.width(), size.height(), QColor(0x1e, 0x29, 0x3b));
  QPainter p(&img);
  p.fillRect(QRect(0, 0, 100, 80), QColor(0x33, 0x41, 0x55));
  p.fillRect(QRect(0, 80, 100, 120), QColor(0x27, 0x35, 0x49));

  // Names of the panel's controls: the title, and a small drawing under each shape button.
  p.setRenderHint(QPainter::Antialiasing);
  p.setFont(ArabicFont(13));
  p.setPen(QColor(0xfd, 0xe6, 0x8a));
  p.drawText(QRect(26, 27, 72, 26), Qt::AlignCenter, QString::fromUtf8("رموز رياضية"));
  const Icon shapes[] = {Ellipse, Rectangle, Triangle, Polyline};
  for (int i = 0; i < 4; ++i) {
    // A step of 11 with squares of 9 puts them at x 1, 12, 23 and 34 with two pixels between
    // neighbours.
    p.fillRect(QRect(1 + 11 * i, 69, 9, 9), QColor(0xf8, 0xfa, 0xfc));
    DrawIcon(p, QRectF(1 + 11 * i, 69, 9, 9), shapes[i]);
  }

  for (int key = 0; key < platform::kSymbolKeyCount; ++key) {
    const QRect cell = platform::SymbolKeyRect(key);
    // The tile has to be painted before the symbol, which it would otherwise cover.
    Tile(p, cell, CategoryColour(key));
    p.setPen(kInk);
    platform::DrawSymbolInCell(p, cell, platform::SymbolKeyCode(key));
  }
  for (int i = 0; i < platform::kDigitKeyCount; ++i) {
    const int code = platform::kFirstDigitCode + i;
    const QRect glyph = platform::SymbolCell(code);
    const QRect caption = platform::DigitCaptionRect(code);
    // One tile spans the digit's cell and its caption; the caption strip is then darkened on top
    // of it.
    Tile(p, glyph.united(caption), QColor(0xe0, 0xf2, 0xfe));
    p.fillRect(caption, QColor(0x38, 0x4b, 0x63));
    p.setPen(kInk);
    platform::DrawSymbolInCell(p, glyph, code);
  }
  return img;
}

QImage TwoArrows() {
  QImage img = Blank(47, 33);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient g(0, 0, 0, 33);
  g.setColorAt(0, QColor(0x60, 0xa5, 0xfa));
  g.setColorAt(1, QColor(0x1d, 0x4e, 0xd8));
  p.setPen(QPen(QColor(0x1e, 0x3a, 0x8a), 1.5));
  p.setBrush(g);
  p.drawRoundedRect(QRectF(1, 1, 45, 31), 6, 6);
  Arrow(p, {9, 10.5}, {39, 10.5}, Qt::white, 3.4, 8);
  Arrow(p, {38, 22.5}, {8, 22.5}, QColor(0xfd, 0xe6, 0x8a), 3.4, 8);
  return img;
}

// ---- the palette ---------------------------------------------------------------------

QRectF Twips(int left, int top, int width, int height) {
  // At 96 dots per inch a pixel is 15 twips, so a button of 345 by 300 twips becomes 23 by 20
  // pixels. Dividing by 15.0 keeps fractions for places that are not multiples of 15.
  return QRectF(left / 15.0, top / 15.0, width / 15.0, height / 15.0);
}

QImage ColourBox() {
  QImage img = Blank(258, 32, QColor(0x40, 0x40, 0x40));
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 32);
  g.setColorAt(0, QColor(0x52, 0x52, 0x52));
  g.setColorAt(1, QColor(0x2e, 0x2e, 0x2e));
  p.fillRect(img.rect(), g);
  // A well behind the two indicators and one behind the swatch rows.
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x1a, 0x1a, 0x1a), 1));
  p.setBrush(QColor(0x24, 0x24, 0x24));
  p.drawRoundedRect(QRectF(0.5, 2.5, 30, 29), 3, 3);
  p.drawRoundedRect(QRectF(30.5, 0.5, 227, 31), 3, 3);
  // A slot under each swatch, so the box reads as a palette even where one is missing.
  const int lefts[] = {480, 750, 960, 1170, 1425, 1695, 1920, 2175, 2385, 2655, 2895, 3135, 3375, 3615};
  p.setPen(QPen(QColor(0x5a, 0x5a, 0x5a), 1));
  p.setBrush(QColor(0x30, 0x30, 0x30));
  for (int left : lefts) {
    // 255 twips are 17 pixels. Pulling the sides in by half a pixel centres the one-pixel pen on
    // whole pixels, which keeps the border sharp under antialiasing. The last column starts at 241
    // and ends exactly at the picture's width of 258.
    p.drawRect(Twips(left, 0, 255, 255).adjusted(0.5, 0.5, -0.5, -0.5));
    // The second row starts 16 pixels down, one less than the slot height, so both rows share a
    // border line. The column at 1920 sits one pixel further right in this row.
    p.drawRect(Twips(left == 1920 ? 1935 : left, 240, 255, 255).adjusted(0.5, 0.5, -0.5, -0.5));
  }
  p.setPen(QColor(0x6b, 0x6b, 0x6b));
  p.drawLine(QPointF(1, 31.5), QPointF(257, 31.5));
  return img;
}

// A tool's place in twips together with its drawing; the icon may be empty for a place that gets
// no picture.
struct ToolPlace {
  int index, left, top, width, height;
  Icon icon;
};

QImage ToolBox() {
  // Places in the palette's twips, as the tool buttons lie over the picture.
  const ToolPlace tools[] = {
      {14, -30, 45, 315, 345, TwoFrames},  {13, 285, 30, 330, 315, Folder},  {12, 675, 45, 345, 300, Floppy},
      {11, 1020, 45, 345, 300, Printer},   {10, 1455, 45, 345, 300, Undo},   {8, 2145, 45, 345, 300, Move},
      {7, 2490, 45, 345, 300, Magnifier},  {6, 2985, 45, 315, 300, ClearBoard}, {5, 3315, 45, 345, 300, Ellipse},
      {4, 3765, 45, 345, 300, Pencil},     {3, 4110, 45, 345, 300, Grid},    {2, 4485, 45, 345, 300, Plot},
      {1, 4860, 45, 330, 315, Letters},    {0, 5265, 15, 345, 300, Person},  {31, 15, 465, 315, 345, Camera},
      {28, 1005, 465, 345, 300, Ink},      {27, 1305, 465, 345, 300, PickFill}, {26, 1680, 465, 345, 300, PickPen},
      {25, 2040, 465, 345, 300, nullptr},  {24, 2370, 480, 345, 300, RepeatPart}, {23, 2760, 465, 345, 300, Exit},
      {22, 3105, 465, 315, 300, RestorePage}, {21, 3420, 465, 345, 300, KeepPage}, {20, 3750, 465, 345, 300, Spray},
      {19, 4125, 465, 345, 300, Fill},     {18, 4440, 465, 345, 300, Phrases}, {16, 4860, 465, 345, 300, Polyline},
      {17, 5175, 465, 330, 315, Rectangle},
  };
  QImage img = Blank(375, 54, QColor(0xc0, 0xc0, 0xc0));
  QPainter p(&img);
  QLinearGradient g(0, 0, 0, 54);
  g.setColorAt(0, QColor(0xe5, 0xe9, 0xf0));
  g.setColorAt(1, QColor(0xc5, 0xcc, 0xd8));
  p.fillRect(img.rect(), g);
  p.setPen(QColor(0xa0, 0xa8, 0xb6));
  // The divider runs between the rows: the upper places end at pixel 26 at the latest and the
  // lower ones start at 31.
  p.drawLine(0, 28, 374, 28);
  for (const ToolPlace& t : tools) {
    const QRectF r = Twips(t.left, t.top, t.width, t.height);
    // Calling an empty std::function throws, so the place listed with nullptr keeps the plain
    // background.
    if (!t.icon) continue;
    // The inset also helps at the edge: tool 14 starts at -30 twips, two pixels left of the
    // picture, and its icon box then begins at -0.5.
    DrawIcon(p, r.adjusted(1.5, 1.5, -1.5, -1.5), t.icon);
  }
  return img;
}

// The picture may be oblong; at 17 by 15 the icon is scaled by 0.75 and has one transparent pixel
// on either side.
QImage SmallIcon(int w, int h, const Icon& icon) {
  QImage img = Blank(w, h);
  QPainter p(&img);
  DrawIcon(p, QRectF(0, 0, w, h), icon);
  return img;
}

// ---- the board's icon, the rotation's first picture and the splash logo -----------------

void Blackboard(QPainter& p, const QRectF& r, qreal frame) {
  p.setRenderHint(QPainter::Antialiasing);
  // No pen is left set after this function, so callers must choose one before drawing lines on the
  // board.
  p.setPen(Qt::NoPen);
  p.setBrush(kWood);
  p.drawRoundedRect(r, frame, frame);
  QLinearGradient g(r.topLeft(), r.bottomRight());
  g.setColorAt(0, QColor(0x2f, 0x7a, 0x55));
  g.setColorAt(1, QColor(0x17, 0x4d, 0x33));
  p.setBrush(g);
  p.drawRect(r.adjusted(frame, frame, -frame, -frame));
}

QImage BoardIcon() {
  QImage img = Blank(32, 32);
  QPainter p(&img);
  Blackboard(p, QRectF(1, 3, 30, 23), 2.5);
  p.setPen(Pen(QColor(0xf8, 0xfa, 0xfc), 1.8));
  p.setBrush(Qt::NoBrush);
  // The radical sign as one stroke, with its bar from x 14 to 26 above the cross drawn next.
  p.drawPolyline(Poly({{6, 15}, {8.5, 13.5}, {11, 21}, {14, 8}, {26, 8}}));
  p.setPen(Pen(kYellow, 1.6));
  p.drawLine(QPointF(17, 12), QPointF(23, 19));
  p.drawLine(QPointF(23, 12), QPointF(17, 19));
  p.setPen(Pen(kWood, 2));
  // The legs start at y 26, the lower edge of the board, which begins at 3 and is 23 high.
  p.drawLine(QPointF(8, 26), QPointF(5, 31));
  p.drawLine(QPointF(24, 26), QPointF(27, 31));
  return img;
}

QImage RotationSource() {
  QImage img = Blank(132, 50, Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0xcb, 0xd5, 0xe1), 1));
  p.drawRect(QRectF(0.5, 0.5, 131, 49));
  QPainterPath arc;
  // Puts the start of the path on the arc itself; otherwise arcTo would join it with a straight
  // line from the origin.
  arc.arcMoveTo(QRectF(46, 7, 36, 36), 200);
  // A negative sweep runs clockwise, here from the left over the top to -50 degrees at the lower
  // right.
  arc.arcTo(QRectF(46, 7, 36, 36), 200, -250);
  p.setPen(Pen(kBlue, 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(arc);
  // Taking the end from the path, about (75.6, 38.8), keeps the arrow head attached if the arc is
  // changed.
  const QPointF end = arc.currentPosition();
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawPolygon(Poly({end + QPointF(-7, -2), end + QPointF(5, -4), end + QPointF(-1, 7)}));
  return img;
}

QImage SplashLogo() {
  QImage img = Blank(121, 159, QColor(0x0f, 0x17, 0x2a));
  QPainter p(&img);
  QRadialGradient glow(60, 60, 90);
  glow.setColorAt(0, QColor(0x33, 0x41, 0x55));
  glow.setColorAt(1, QColor(0x0f, 0x17, 0x2a));
  // The gradient's last colour equals the picture's background and continues beyond the radius of
  // 90, so the glow fades out without an edge.
  p.fillRect(img.rect(), glow);
  Blackboard(p, QRectF(8, 14, 105, 78), 5);
  p.setRenderHint(QPainter::Antialiasing);
  QFont math("DejaVu Sans");
  math.setPixelSize(17);
  math.setBold(true);
  p.setFont(math);
  p.setPen(QColor(0xf8, 0xfa, 0xfc));
  p.drawText(QRectF(13, 22, 95, 30), Qt::AlignCenter, QString::fromUtf8("√2 ≈ 1.41"));
  p.setPen(kYellow);
  p.drawText(QRectF(13, 50, 95, 30), Qt::AlignCenter, QString::fromUtf8("π ∈ ℝ"));
  p.setPen(Pen(kWood, 3));
  // The legs begin at y 92, where the board drawn from y 14 with a height of 78 ends.
  p.drawLine(QPointF(26, 92), QPointF(18, 108));
  p.drawLine(QPointF(95, 92), QPointF(103, 108));
  p.setFont(ArabicFont(26));
  p.setPen(QColor(0xfd, 0xe6, 0x8a));
  p.drawText(QRectF(0, 106, 121, 48), Qt::AlignCenter, QString::fromUtf8("السبورة"));
  return img;
}

// ---- the two-frames background -------------------------------------------------------

QImage TwoFramesBackground() {
  // The picture is saved as JPEG, which has no transparency, so a format without alpha is used.
  QImage img(1024, 768, QImage::Format_RGB32);
  img.fill(Qt::white);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  // Each frame comes out 458 wide and 696 high. The second starts at 36 + 494 = 530 and ends at
  // 988, which leaves the same margin of 36 on the right.
  const qreal margin = 36, gap = 36, w = (1024 - 2 * margin - gap) / 2, h = 768 - 2 * margin;
  for (int i = 0; i < 2; ++i) {
    const QRectF outer(margin + i * (w + gap), margin, w, h);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x6b, 0x3f, 0x1d));
    // The frame is built from the outside in, each rectangle covering the middle of the one
    // before: five pixels of dark wood, seven of light wood, then the white field.
    p.drawRoundedRect(outer, 6, 6);
    p.setBrush(QColor(0xb0, 0x7a, 0x45));
    p.drawRect(outer.adjusted(5, 5, -5, -5));
    p.setBrush(Qt::white);
    p.drawRect(outer.adjusted(12, 12, -12, -12));
    p.setPen(QPen(QColor(0xd6, 0xbf, 0xa4), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(outer.adjusted(18.5, 18.5, -18.5, -18.5));
  }
  return img;
}

// ---- pointers ------------------------------------------------------------------------

// A .cur file with one 32 x 32 picture: a 32-bit bottom-up bitmap with its alpha and an
// AND mask (set where fully transparent), and the hot spot in the directory entry.
bool SaveCursor(const QImage& picture, QPoint hot, const QString& rel) {
  // The pictures are painted with premultiplied alpha; converting makes each QRgb read below hold
  // the plain colour next to its alpha.
  const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  const int w = img.width(), h = img.height();
  // Mask rows hold one bit per pixel and are padded to whole 32-bit units: a width of 32 takes 4
  // bytes, a width of 33 would take 8.
  const int maskStride = ((w + 31) / 32) * 4;
  QByteArray bmp(40, '\0');
  qToLittleEndian<quint32>(40, bmp.data());
  qToLittleEndian<qint32>(w, bmp.data() + 4);
  // In a cursor the bitmap header counts the colour rows and the mask rows together, so a picture
  // of 32 rows is entered as 64.
  qToLittleEndian<qint32>(2 * h, bmp.data() + 8);
  qToLittleEndian<quint16>(1, bmp.data() + 12);
  qToLittleEndian<quint16>(32, bmp.data() + 14);
  // For 32 by 32 this is 4096 bytes of colour plus 128 of mask. The product order matches the
  // order in which the two parts are appended.
  qToLittleEndian<quint32>(w * h * 4 + maskStride * h, bmp.data() + 20);
  QByteArray mask(maskStride * h, '\0');
  // Rows are appended from the last to the first because the bitmap is stored bottom-up.
  for (int y = h - 1; y >= 0; --y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      char px[4];
      qToLittleEndian<quint32>(line[x], px);  // B, G, R, A
      bmp.append(px, 4);
      // The mask row is counted from the bottom as well, so it lines up with the colour rows. The
      // leftmost pixel is the highest bit: x 10 sets 0x20 in the row's second byte.
      if (qAlpha(line[x]) == 0) mask[(h - 1 - y) * maskStride + x / 8] |= char(0x80 >> (x % 8));
    }
  }
  bmp += mask;
  // Six bytes of file header and sixteen for the single directory entry; fields left untouched
  // stay zero.
  QByteArray file(6 + 16, '\0');
  // Type 2 marks a cursor; an icon has 1 here.
  qToLittleEndian<quint16>(2, file.data() + 2);
  qToLittleEndian<quint16>(1, file.data() + 4);
  // Width and height have one byte each, so this encoding suits pictures up to 255 pixels a side.
  file[6] = char(w);
  file[7] = char(h);
  qToLittleEndian<quint16>(hot.x(), file.data() + 10);
  qToLittleEndian<quint16>(hot.y(), file.data() + 12);
  qToLittleEndian<quint32>(bmp.size(), file.data() + 14);
  // The bitmap starts right behind the header and the entry, at 6 + 16 bytes.
  qToLittleEndian<quint32>(22, file.data() + 18);
  file += bmp;
  QFile f(QDir(g_root).filePath(rel));
  // Opening does not create folders. Cursors exists by then, because main saves dodo1.jpg there
  // first. A short write counts as failure too.
  if (!f.open(QIODevice::WriteOnly) || f.write(file) != file.size()) {
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(rel));
    return false;
  }
  std::printf("make_pictures: %s hot spot %d,%d\n", qPrintable(rel), hot.x(), hot.y());
  return true;
}

// Pointers get a white halo so that they show on the dark boards as on the white one.
QImage Halo(const QImage& shape) {
  QImage out = Blank(shape.width(), shape.height());
  QPainter p(&out);
  QImage white = shape;
  {
    QPainter w(&white);
    // SourceIn keeps the alpha already in the picture and replaces the colour, which turns the
    // shape into a white silhouette with the same soft edges.
    w.setCompositionMode(QPainter::CompositionMode_SourceIn);
    w.fillRect(white.rect(), Qt::white);
  }
  // Eight copies shifted by one pixel form the rim. The shape itself is drawn last so that it
  // covers their middle.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (dx || dy) p.drawImage(dx, dy, white);
  p.drawImage(0, 0, shape);
  return out;
}

QImage PointerPicture(const std::function<void(QPainter&)>& draw) {
  QImage img = Blank(32, 32);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  // Painting has to be finished before Halo copies the picture.
  p.end();
  return Halo(img);
}

bool MakeCursors() {
  bool ok = true;
  // Tip at the lower left.
  ok &= SaveCursor(PointerPicture([](QPainter& p) { PencilAt(p, {16, 16}, 1.9, 1.2); }), QPoint(2, 29), "Cursors/pencil.cur");
  // Palm in the middle.
  ok &= SaveCursor(PointerPicture([](QPainter& p) {
                     p.setPen(Pen(kInk, 1.3));
                     p.setBrush(QColor(0xfd, 0xe0, 0xc4));
                     QPainterPath hand;
                     const qreal fingers[][3] = {{8.5, 8, 3}, {12.5, 4, 3}, {16.5, 3.5, 3}, {20.5, 5.5, 3}};
                     for (const auto& f : fingers) hand.addRoundedRect(QRectF(f[0], f[1], f[2], 15), 1.5, 1.5);
                     hand.addRoundedRect(QRectF(8, 13, 16, 14), 5, 5);
                     QPainterPath thumb;
                     thumb.addRoundedRect(QRectF(0, -1.6, 9, 3.2), 1.6, 1.6);
                     // The calls act on the thumb in reverse order: it is turned by 40 degrees
                     // about its own left end first and then moved to (5, 16).
                     hand.addPath(QTransform().translate(5, 16).rotate(40).map(thumb));
                     // Merging removes the outlines where fingers, palm and thumb overlap, leaving
                     // one contour.
                     p.drawPath(hand.simplified());
                   }),
                   QPoint(16, 18), "Cursors/handgrab.cur");
  // Paint runs from the can's spout at the lower left.
  ok &= SaveCursor(PointerPicture([](QPainter& p) {
                     // Scaling comes first, so the shift of 1 is also enlarged. The bottom of the
                     // drop at (4, 18) lands on (7.25, 26.1), which gives the hot spot (7, 26).
                     p.scale(1.45, 1.45);
                     p.translate(1, 0);
                     Bucket(p, kBlue);
                   }),
                   QPoint(7, 26), "Cursors/fill.cur");
  // Centre of the eraser square.
  ok &= SaveCursor(PointerPicture([](QPainter& p) {
                     p.setPen(Pen(kInk, 1.3));
                     p.setBrush(QColor(0xf9, 0xa8, 0xd4));
                     p.drawRoundedRect(QRectF(6, 6, 20, 20), 3, 3);
                     p.setPen(Pen(kInk, 1));
                     p.drawLine(QPointF(13, 16), QPointF(19, 16));
                     p.drawLine(QPointF(16, 13), QPointF(16, 19));
                   }),
                   QPoint(16, 16), "Cursors/eraser.cur");
  // Tip of the pipette at the lower left.
  ok &= SaveCursor(PointerPicture([](QPainter& p) { PipetteAt(p, {16, 16}, 2, 1.2, kInk); }), QPoint(2, 29), "Cursors/pick.cur");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the tool run without a display. It has to be chosen before the
  // application object is created, and a value already set in the environment is respected.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Fonts and text drawing need this object. It also removes Qt's own options from argc, which is
  // why the argument count is checked afterwards.
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: sabbura-make-pictures <repository root>\n");
    return 2;
  }
  g_root = QString::fromLocal8Bit(argv[1]);
  // A missing symbol font ends the run with code 1 before any picture is written; wrong usage
  // returned 2 above.
  if (!platform::RegisterSymbolFont(QDir(g_root).filePath("Cursors"))) {
    std::fprintf(stderr, "make_pictures: Cursors/fontvarlek.ttf is missing or has no symbol face\n");
    return 1;
  }
  bool ok = true;
  // The right side of &= is evaluated whatever ok holds, so later pictures are still written after
  // a failure.
  ok &= Save(ToolbarPicture(), "resources/toolbar/symbols.png");
  ok &= Save(TwoArrows(), "resources/toolbar/arrows.png");
  ok &= Save(ColourBox(), "resources/palette/colors.png");
  ok &= Save(ToolBox(), "resources/palette/tools.png");
  // The sizes passed here become the pixel sizes of the files, since SmallIcon fits the drawing to
  // them.
  ok &= Save(SmallIcon(17, 15, Triangle), "resources/palette/image1.png");
  ok &= Save(SmallIcon(19, 13, Eraser), "resources/palette/image2.png");
  ok &= Save(SmallIcon(21, 17, Clock), "resources/palette/image3.png");
  ok &= Save(SmallIcon(21, 21, [](QPainter& p) { PictureSize(p, true); }), "resources/palette/image4.png");
  ok &= Save(SmallIcon(20, 21, [](QPainter& p) { PictureSize(p, false); }), "resources/palette/image5.png");
  ok &= Save(BoardIcon(), "resources/board/icon.png");
  ok &= Save(RotationSource(), "resources/board/opb.png");
  ok &= Save(SplashLogo(), "resources/splash/logo.png");
  ok &= Save(TwoFramesBackground(), "Cursors/dodo1.jpg", "JPG", 92);
  ok &= MakeCursors();
  return ok ? 0 : 1;
}
