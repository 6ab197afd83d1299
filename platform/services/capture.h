#pragma once

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QVector>
#include <deque>

class QWidget;

namespace services {

// Pictures of a window's client area, taken at once (nothing is repainted first).
class WindowCapture {
 public:
  virtual ~WindowCapture() = default;
  // The part `rect` of the client area (client pixels); a null rect means all of it.
  // The result is RGB32 and exactly the rectangle's size.
  virtual QImage Capture(QWidget* window, const QRect& rect = {}) = 0;
};

// On the X desktop the screen's pixels, so windows lying over the client area show in the
// picture; elsewhere (offscreen) the window's own rendering.
class QtWindowCapture : public WindowCapture {
 public:
  QImage Capture(QWidget* window, const QRect& rect) override;
};

// Records the windows captured; returns scripted pictures, else the window's rendering.
class FakeWindowCapture : public WindowCapture {
 public:
  struct Call {
    QPointer<QWidget> window;
    QRect rect;
  };
  QVector<Call> calls;
  std::deque<QImage> pictures;
  QImage Capture(QWidget* window, const QRect& rect) override;
};

// The window's own rendering of the rectangle (the offscreen way).
QImage RenderClient(QWidget* window, const QRect& rect);

WindowCapture& capture();
// nullptr brings the real one back.
void SetCapture(WindowCapture* c);

}  // namespace services
