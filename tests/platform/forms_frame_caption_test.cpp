// A frame's caption shows whole: the caption band is as tall as the text's ink, dots and
// marks above and below the letters included.

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "forms_test_util.h"
#include "platform/forms/controls.h"
#include "platform/forms/window.h"

namespace {

constexpr platform::Colour kBlack = 0x000000u;
constexpr platform::Colour kWhite = 0xFFFFFFu;

struct Ink {
  QImage image;
  QRect box;
  int pixels = 0;
  bool At(QPoint p) const { return image.valid(p) && qGray(image.pixel(p)) > 60; }
};

// The pixels that differ from black.
Ink InkOf(const QImage& image) {
  Ink ink;
  ink.image = image;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (ink.At({x, y})) {
        ink.box |= QRect(x, y, 1, 1);
        ++ink.pixels;
      }
  return ink;
}

// The text as it looks drawn at a baseline with nothing to cut it.
Ink FreeInk(const QFont& font, const QString& text) {
  QImage image(800, 400, QImage::Format_RGB32);
  image.fill(Qt::black);
  QPainter p(&image);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QPoint(50, 200), text);
  p.end();
  return InkOf(image);
}

// The free ink's pixels that the shown ink lacks, the two laid over each other at their
// boxes' corners.
int Missing(const Ink& free, const Ink& shown) {
  const QPoint shift = shown.box.topLeft() - free.box.topLeft();
  int missing = 0;
  for (int y = free.box.top(); y <= free.box.bottom(); ++y)
    for (int x = free.box.left(); x <= free.box.right(); ++x)
      if (free.At({x, y}) && !shown.At(QPoint(x, y) + shift)) ++missing;
  return missing;
}

struct Case {
  const char* caption;
  forms::FontSpec font;
  bool controlUnder;  // a control of the frame placed close under the caption
};

TEST(FormsFrameCaption, TheCaptionsInkIsNotCutAtTheBandsEdges) {
  const forms::FontSpec arabic{QStringLiteral("Arabic Transparent"), 20, true, false, false, 178};
  const Case cases[] = {
      {"القيم", arabic, false},
      {"القيم", arabic, true},
      {"الخطوة الثانية", {QStringLiteral("Arabic Transparent"), 14, true, false, false, 178}, true},
      {"جِدْ قيمة ثَـ", {QStringLiteral("Andalus"), 24, false, false, false, 178}, false},
      {"Values jg", {QStringLiteral("MS Sans Serif"), 8.25, false, false, false, 0}, false},
  };
  for (const Case& c : cases) {
    const QString caption = QString::fromUtf8(c.caption);
    SCOPED_TRACE(caption.toStdString() + (c.controlUnder ? " over a control" : ""));
    forms::Form w("Window");
    w.SetClientSize(9000, 6000);
    w.setLayoutDirection(Qt::RightToLeft);
    auto* frame = new forms::Frame(&w, "Frame1");
    frame->Move(0, 0, 8000, 5000);
    frame->setBorderStyle(0);  // only the caption's ink on the frame's face
    frame->setBackColor(kBlack);
    frame->setForeColor(kWhite);
    frame->setFontSpec(c.font);
    frame->setCaption(caption);
    if (c.controlUnder) {
      // As the stored windows have it: a plain frame of the same face 30 pixels down.
      auto* inner = new forms::Frame(frame, "Frame2");
      inner->setCaption(QString());
      inner->setBorderStyle(0);
      inner->setBackColor(kBlack);
      inner->Move(300, 450, 4900, 1650);
    }
    w.show();
    QCoreApplication::processEvents();

    const QImage shown = frame->grab().toImage();
    const Ink free = FreeInk(frame->font(), caption);
    const Ink drawn = InkOf(shown);
    ASSERT_GT(free.pixels, 0);
    EXPECT_NEAR(drawn.box.height(), free.box.height(), 1);
    EXPECT_NEAR(drawn.box.width(), free.box.width(), 1);
    EXPECT_LE(Missing(free, drawn), free.pixels / 100);
  }
}

TEST(FormsFrameCaption, TheCaptionStartsAtTheEdgeItsDirectionReadsFrom) {
  for (const Qt::LayoutDirection dir : {Qt::LeftToRight, Qt::RightToLeft}) {
    SCOPED_TRACE(dir == Qt::RightToLeft ? "right to left" : "left to right");
    forms::Form w("Window");
    w.SetClientSize(9000, 6000);
    w.setLayoutDirection(dir);
    auto* frame = new forms::Frame(&w, "Frame1");
    frame->Move(0, 0, 8000, 5000);
    frame->setBorderStyle(0);
    frame->setBackColor(kBlack);
    frame->setForeColor(kWhite);
    frame->setCaption(QString::fromUtf8("القيم"));
    w.show();
    QCoreApplication::processEvents();
    const Ink drawn = InkOf(frame->grab().toImage());
    ASSERT_GT(drawn.pixels, 0);
    if (dir == Qt::RightToLeft) {
      EXPECT_GT(drawn.box.right(), frame->width() - 20);
    } else {
      EXPECT_LT(drawn.box.left(), 20);
    }
  }
}

}  // namespace
