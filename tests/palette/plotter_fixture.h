#pragma once

// Fakes for the desktop services the plotters and the zoom window touch, and the program's
// board with its palette behind them.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>

#include "board/ds.h"
#include "palette/palko.h"
#include "platform/services/clipboard.h"
#include "platform/services/layouts.h"
#include "platform/services/windows.h"

class WindowFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    services::SetClipboard(&clip);
    services::SetLayouts(&layouts);
    services::SetWindows(&placement);
    palette::Install();
  }
  void TearDown() override {
    services::SetClipboard(nullptr);
    services::SetLayouts(nullptr);
    services::SetWindows(nullptr);
  }

  // Unloads a window held by a slot and lets the deferred delete run.
  template <class Slot>
  static void Close(Slot& slot) {
    if (auto* w = slot.peek()) w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  services::FakeClipboard clip;
  services::FakeKeyboardLayouts layouts;
  services::FakeWindowPlacement placement;
};

inline int CountDifferences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}
