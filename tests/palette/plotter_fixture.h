#pragma once

// The program's board and palette on fake desktop services, with a fake clipboard too.

#include <QCoreApplication>
#include <QImage>

#include "palette/palko_test_fixture.h"
#include "platform/services/clipboard.h"
#include "platform/services/msgbox.h"

class WindowFixture : public palko_test::PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    services::SetClipboard(&clip);
    services::SetMsgBox(&boxes);
  }
  void TearDown() override {
    PaletteTest::TearDown();
    services::SetClipboard(nullptr);
    services::SetMsgBox(nullptr);
  }

  // Unloads a window held by a slot and lets the deferred delete run.
  template <class Slot>
  static void Close(Slot& slot) {
    if (auto* w = slot.peek()) w->Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  services::FakeClipboard clip;
  services::FakeMessageBoxes boxes;
};

inline int CountDifferences(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}
