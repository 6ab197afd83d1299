#include "platform/services/capture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

namespace services {

namespace {

WindowCapture* g_override = nullptr;

QRect ClientRect(QWidget* window, const QRect& rect) {
  return rect.isNull() ? QRect(QPoint(0, 0), window->size()) : rect;
}

// Exactly `size`, RGB32: a grab that comes back smaller (off the screen's edge) is padded
// with black, one that comes back at a device scale is brought to the size.
QImage Fit(const QImage& grabbed, const QSize& size) {
  QImage img = grabbed.convertToFormat(QImage::Format_RGB32);
  if (img.size() == size) return img;
  if (img.width() > size.width() && img.height() > size.height()) return img.scaled(size);
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::black);
  QPainter p(&out);
  p.drawImage(QPoint(0, 0), img);
  return out;
}

}  // namespace

QImage RenderClient(QWidget* window, const QRect& rect) {
  if (!window) return {};
  const QRect r = ClientRect(window, rect);
  if (r.isEmpty()) return {};
  QImage img = window->grab(r).toImage();
  img.setDevicePixelRatio(1.0);
  return Fit(img, r.size());
}

QImage QtWindowCapture::Capture(QWidget* window, const QRect& rect) {
  if (!window) return {};
  const QRect r = ClientRect(window, rect);
  if (r.isEmpty()) return {};
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return RenderClient(window, r);
  QScreen* screen = window->screen();
  if (!screen) return RenderClient(window, r);
  // From the root window, so whatever lies over the window is in the picture too.
  const QPoint global = window->mapToGlobal(r.topLeft()) - screen->geometry().topLeft();
  QImage img = screen->grabWindow(0, global.x(), global.y(), r.width(), r.height()).toImage();
  img.setDevicePixelRatio(1.0);
  return Fit(img, r.size());
}

QImage FakeWindowCapture::Capture(QWidget* window, const QRect& rect) {
  calls.push_back({window, rect});
  if (!pictures.empty()) {
    QImage img = pictures.front();
    pictures.pop_front();
    return img;
  }
  return RenderClient(window, rect);
}

WindowCapture& capture() {
  static QtWindowCapture real;
  return g_override ? *g_override : real;
}

void SetCapture(WindowCapture* c) { g_override = c; }

}  // namespace services
