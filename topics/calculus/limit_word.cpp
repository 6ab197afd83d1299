/*
 * Builds the limit word as six separate controls and hands them back as one struct. The helpers
 * apply colours and fonts to the labels and strokes; AddLimitWord works out the positions from the
 * right edge leftwards and, when asked, hides the whole piece once it is placed.
 */
#include "topics/calculus/limit_word.h"

namespace topics::calculus {

namespace {

forms::Label* MakeLabel(QWidget* container, const QString& name, const QString& caption,
                        const TopicWindow::Look& look, const forms::FontSpec& font, double left, double top,
                        double width, double height) {
  auto* label = new forms::Label(container, name);
  label->setFontSpec(font);
  label->setForeColor(look.fore);
  label->setBackColor(look.back);
  label->setRightToLeft(true);
  label->setAlignment(forms::kAlignCenter);
  label->setCaption(caption);
  label->Move(left, top, width, height);
  return label;
}

forms::Line* MakeLine(QWidget* container, const QString& name, platform::Colour colour, double x1, double y1,
                      double x2, double y2) {
  auto* line = new forms::Line(container, name);
  line->setBorderColor(colour);
  line->setBorderWidth(2);
  line->SetPoints(x1, y1, x2, y2);
  return line;
}

}  // namespace

LimitWord AddLimitWord(QWidget* container, const LimitWordNames& names, const TopicWindow::Look& look,
                       const forms::FontSpec& wordFont, const forms::FontSpec& xFont, platform::Colour arrow,
                       double right, double top, const QString& point, bool hidden) {
  const double left = right - kLimitWordWidth;
  const double below = top + 1000;
  // The lower row takes the height that the word leaves: 1900 − 1000 = 900.
  const double rowHeight = kLimitWordHeight - 1000;
  LimitWord w;
  w.word = MakeLabel(container, names.word, QString::fromUtf8("نهـــــــــــــــــــا"), look, wordFont, left, top,
                     kLimitWordWidth, 1050);
  w.x = MakeLabel(container, names.x, QString::fromUtf8("س"), look, xFont, right - 850, below, 750, rowHeight);
  // The arrow reads right to left, from the "س" to the point.
  const double y = below + rowHeight / 2;
  // With right = 10000 the shaft runs from 9050 to a tip at 7900.
  const double tip = right - 2100;
  w.shaft = MakeLine(container, names.shaft, arrow, right - 950, y, tip, y);
  // Both strokes of the head start at the tip and go back 180 to the right, one rising by 120 and
  // the other falling by 120.
  w.upper = MakeLine(container, names.upper, arrow, tip, y, tip + 180, y - 120);
  w.lower = MakeLine(container, names.lower, arrow, tip, y, tip + 180, y + 120);
  w.point = new forms::TextBox(container, names.point);
  w.point->setFontSpec(xFont);
  w.point->setForeColor(look.fore);
  w.point->setBackColor(look.back);
  w.point->setBorderStyle(0);
  w.point->setRightToLeft(true);
  w.point->setAlignment(forms::kAlignCenter);
  w.point->setText(point);
  // The box ends 100 before the tip: with right = 10000, left is 6000 and the box covers 6100 to
  // 7800.
  w.point->Move(left + 100, below, tip - 200 - left, rowHeight);
  if (hidden) {
    for (auto* c : w.Controls()) c->widget()->hide();
  }
  return w;
}

}  // namespace topics::calculus
