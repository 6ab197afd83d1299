#pragma once

// A 300 x 300 board in pixels for the region, stamp and selection tools, with the
// dialogs and message boxes faked.

#include <QImage>

#include "ds_mouse_fixture.h"
#include "platform/services/dialog.h"
#include "platform/services/msgbox.h"

namespace ds_regions_test {

using ds_mouse_test::kBlack;
using ds_mouse_test::kWhite;

inline constexpr platform::Colour kRed = 0x0000FF;
inline constexpr platform::Colour kBlue = 0xFF0000;

class RegionTools : public ds_mouse_test::MouseTools {
 protected:
  void SetUp() override {
    MouseTools::SetUp();
    services::SetDialogUi(&dialogs);
    services::SetMsgBox(&boxes);
    b().SetClientSize(300 * 15, 300 * 15);
    Move({1, 1}, 0);  // the board works in pixels from its first move on
  }
  void TearDown() override {
    MouseTools::TearDown();
    services::SetDialogUi(nullptr);
    services::SetMsgBox(nullptr);
  }

  // The colour every pixel of the pattern board has: no two pixels of a 300 x 300 board
  // share one.
  static platform::Colour Pattern(int x, int y) { return platform::RGB(x % 256, y % 256, 40 + x / 256 + 2 * (y / 256)); }
  void PaintPattern() {
    QImage img(b().PixelWidth(), b().PixelHeight(), QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x) img.setPixelColor(x, y, platform::ToQColor(Pattern(x, y)));
    b().setPicture(forms::Picture::FromImage(img));
  }
  // The pixels x1..x2-1, y1..y2-1 in one colour, as the board's picture.
  void Box(int x1, int y1, int x2, int y2, platform::Colour c) {
    QImage img = b().image().copy();
    for (int y = y1; y < y2; ++y)
      for (int x = x1; x < x2; ++x) img.setPixelColor(x, y, platform::ToQColor(c));
    b().setPicture(forms::Picture::FromImage(img));
  }
  static platform::Colour PixelOf(const QImage& img, int x, int y) { return platform::FromQColor(img.pixelColor(x, y)); }
  // A mouse event delivered as the toolkit delivers it: to the control under the pointer,
  // passed on to the board when that control leaves it.
  void AtPointer(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
    QWidget* target = b().childAt(at);
    if (target == nullptr) target = &b();
    QMouseEvent e(type, target->mapFrom(&b(), QPointF(at)), b().mapToGlobal(QPointF(at)), button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(target, &e);
  }

  services::FakeDialogUi dialogs;
  services::FakeMessageBoxes boxes;
};

}  // namespace ds_regions_test
