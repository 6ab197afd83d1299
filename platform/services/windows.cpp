/*
 * Applies opacity, topmost display and twip placement to Qt widgets, and offers a recording
 * version that only notes its calls. The real version stores the alpha on the widget itself, while
 * the recording one finds it by searching its notes. windows() returns the object given to
 * SetWindows, or else the real one.
 */
#include "platform/services/windows.h"

#include <QVariant>
#include <QWidget>
#include <cmath>

namespace services {

namespace {

WindowPlacement* g_override = nullptr;
const char* const kAlphaProperty = "sabburaAlpha";

// Halves go to the even pixel in the default rounding mode: 22.5 twips are 1.5 pixels and give 2,
// and 37.5 are 2.5 and also give 2.
int ToPixels(double twips) { return int(std::nearbyint(twips / kTwipsPerPixel)); }

}  // namespace

void QtWindowPlacement::SetOpacity(QWidget* window, int alpha) {
  if (!window) return;
  alpha = std::clamp(alpha, 0, 255);
  // Keeps the whole number, so Opacity need not work it back from the window's fraction.
  window->setProperty(kAlphaProperty, alpha);
  window->setWindowOpacity(alpha / 255.0);
}

int QtWindowPlacement::Opacity(QWidget* window) const {
  if (!window) return 255;
  const QVariant v = window->property(kAlphaProperty);
  return v.isValid() ? v.toInt() : 255;
}

void QtWindowPlacement::ShowTopMost(QWidget* window, const QRect& pixels) {
  if (!window) return;
  // Changing the flags hides a window that is already visible, so show() has to come after this.
  window->setWindowFlags(window->windowFlags() | Qt::Tool | Qt::WindowStaysOnTopHint);
  window->setAttribute(Qt::WA_ShowWithoutActivating);
  // The position is the frame's, as for any top-level window.
  window->move(pixels.topLeft());
  window->resize(pixels.size());
  window->show();
}

void QtWindowPlacement::MoveTwips(QWidget* window, double left, double top, double width, double height) {
  if (!window) return;
  window->move(ToPixels(left), ToPixels(top));
  window->resize(ToPixels(width), ToPixels(height));
}

void FakeWindowPlacement::SetOpacity(QWidget* window, int alpha) {
  calls.push_back({"SetOpacity", window, alpha, {}});
}

int FakeWindowPlacement::Opacity(QWidget* window) const {
  // Searches from the newest call back, so the last alpha recorded for this window wins.
  for (auto it = calls.crbegin(); it != calls.crend(); ++it) {
    if (it->what == "SetOpacity" && it->window == window) return it->alpha;
  }
  return 255;
}

void FakeWindowPlacement::ShowTopMost(QWidget* window, const QRect& pixels) {
  calls.push_back({"ShowTopMost", window, 0, QRectF(pixels)});
}

void FakeWindowPlacement::MoveTwips(QWidget* window, double left, double top, double width, double height) {
  calls.push_back({"MoveTwips", window, 0, QRectF(left, top, width, height)});
}

WindowPlacement& windows() {
  static QtWindowPlacement real;
  return g_override ? *g_override : real;
}

void SetWindows(WindowPlacement* w) { g_override = w; }

}  // namespace services
