/*
 * Reports the primary screen's mode in physical pixels, through the Qt object or the override that
 * replaces it.
 */
#include "platform/services/display.h"

#include <QGuiApplication>
#include <QScreen>

namespace services {

namespace {
DisplayModes* g_override = nullptr;
}  // namespace

DisplayMode QtDisplayModes::Current() const {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return {};
  // The geometry is in logical units: 1280 by 720 at ratio 1.5 gives 1920 by 1080.
  const QSize size = s->geometry().size() * s->devicePixelRatio();
  return {size.width(), size.height(), s->depth()};
}

DisplayModes& display() {
  static QtDisplayModes real;
  return g_override ? *g_override : real;
}

void SetDisplay(DisplayModes* d) { g_override = d; }

}  // namespace services
