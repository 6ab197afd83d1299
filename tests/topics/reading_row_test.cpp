// Rows laid out from the right: places in reading order, and captions as wide as they
// need, so that a label never wraps its last letters onto a line it cannot show.

#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <QImage>
#include <QWidget>

#include "platform/forms/controls.h"
#include "platform/forms/twips.h"
#include "topics/algebra/reading_row.h"
#include "topics/common/topic_window.h"

namespace {

using topics::algebra::CaptionWidth;
using topics::algebra::ReadingRow;

TEST(ReadingRow, PlacesControlsLeftwardsInReadingOrder) {
  ReadingRow row(10000, 60);
  EXPECT_EQ(row.Take(1000), 9000);
  EXPECT_EQ(row.Take(500), 8440);
  row.Skip(300);
  EXPECT_EQ(row.Take(200), 7820);
  EXPECT_EQ(row.Right(), 7760);
}

// The lowest row of the label's own rendering that holds ink.
int LowestInk(const QImage& img) {
  const QRgb background = img.pixel(0, 0);
  for (int y = img.height() - 1; y >= 0; --y)
    for (int x = 0; x < img.width(); ++x)
      if ((img.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF)) return y;
  return -1;
}

TEST(ReadingRow, CaptionsKeepToOneLine) {
  QWidget host;
  const char* captions[] = {"ادخل", " اوساط حسابية بين ", "متتابعه حسابية مجموع", "ثلاثة امثال", "ح", "=", "....",
                            "الاوساط هى"};
  for (const forms::FontSpec& font :
       {topics::ArabicBold(24), topics::ArabicBold(26.25, "Arial"), topics::ArabicBold(30)}) {
    for (const char* c : captions) {
      const QString caption = QString::fromUtf8(c);
      SCOPED_TRACE(font.name.toStdString() + " " + caption.toStdString());
      forms::Label label(&host, "Label1");
      label.setFontSpec(font);
      label.setRightToLeft(true);
      label.setCaption(caption);
      const int width = forms::TwipsToPixels(CaptionWidth(font, caption));
      const int line = static_cast<int>(QFontMetricsF(forms::QtFontOf(font)).height());
      label.resize(width, 3 * line);
      EXPECT_GT(LowestInk(label.grab().toImage()), 0);
      EXPECT_LT(LowestInk(label.grab().toImage()), line);
    }
  }
}

}  // namespace
