#pragma once

// What a teacher reads on a window, checked in the faces the program substitutes: no
// caption of a label, option button or check box loses the bottom of its letters, a word
// to the next line, or a letter at either side to the control's edge.

#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/forms/controls.h"

namespace caption_fit {

// Ink is whatever differs from the control's own background; the captions are judged by
// the rendering the real toolkit gives them, in the faces the program substitutes.
struct Cut {
  int rows = 0;     // rows of ink the control's height cuts off
  bool side = false;  // ink reaches a side the caption runs out of
};

inline bool InkInColumn(const QImage& img, int x, int fromY, int toY, QRgb background) {
  if (x < 0 || x >= img.width()) return false;
  for (int y = std::max(0, fromY); y < std::min(img.height(), toY); ++y) {
    if (img.pixel(x, y) != background) return true;
  }
  return false;
}

inline int InkRowsOutside(const QImage& img, int fromX, int toX, int bandTop, int bandBottom, QRgb background) {
  int rows = 0;
  for (int y = 0; y < img.height(); ++y) {
    if (y >= bandTop && y < bandBottom) continue;
    for (int x = fromX; x < toX; ++x) {
      if (img.pixel(x, y) != background) {
        ++rows;
        break;
      }
    }
  }
  return rows;
}

// A label is drawn three times as tall as it stands: ink below its height is what its real
// height cuts off, and ink in the outermost column of a side that the caption runs towards
// (away from where it is aligned) is a word running past that side.
inline Cut LabelCut(forms::Label* label) {
  const QSize size = label->size();
  label->resize(size.width(), size.height() * 3);
  const QImage img = label->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  label->resize(size);
  const int inset = label->BorderStyle() ? 1 : 0;  // a border is no ink
  const QRgb background = img.pixel(inset ? 2 : 0, img.height() - 1 - 2 * inset);
  int align = label->Alignment();
  if (label->RightToLeft() && align != forms::kAlignCenter) {
    align = align == forms::kAlignLeft ? forms::kAlignRight : forms::kAlignLeft;
  }
  const int left = inset, right = size.width() - 1 - inset, bottom = size.height() - inset;
  Cut cut;
  cut.rows = InkRowsOutside(img, inset, img.width() - inset, 0, size.height(), background) - (inset ? 1 : 0);
  cut.side = (align != forms::kAlignLeft && InkInColumn(img, left, inset, bottom, background)) ||
             (align != forms::kAlignRight && InkInColumn(img, right, inset, bottom, background));
  return cut;
}

// An option button or check box narrower than its own mark shows the mark alone by design.
inline int MarkWidth(QAbstractButton* b) {
  QStyleOptionButton opt;
  opt.initFrom(b);
  const bool radio = qobject_cast<QRadioButton*>(b) != nullptr;
  return b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, &opt, b) +
         b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, &opt,
                                 b);
}

// The caption stands centred beside the mark: drawn three times as tall, its ink outside
// the middle band is cut off at the top or bottom; ink in the column at the caption's far
// end is a caption running out of the button.
inline Cut ButtonCut(QAbstractButton* b) {
  const QSize size = b->size();
  b->resize(size.width(), size.height() * 3);
  const QImage img = b->grab().toImage().convertToFormat(QImage::Format_ARGB32);
  b->resize(size);
  const bool rtl = b->layoutDirection() == Qt::RightToLeft;
  const int mark = MarkWidth(b);
  const QRgb background = img.pixel(rtl ? 0 : img.width() - 1, 0);
  const int fromX = rtl ? 0 : mark, toX = rtl ? img.width() - mark : img.width();
  Cut cut;
  cut.rows = InkRowsOutside(img, fromX, toX, size.height(), 2 * size.height(), background);
  cut.side = InkInColumn(img, rtl ? 0 : img.width() - 1, size.height(), 2 * size.height(), background);
  return cut;
}

inline std::string Describe(QWidget* w, const QString& caption, const QString& what) {
  QString path = w->objectName();
  for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
    if (!p->objectName().isEmpty()) path = p->objectName() + "/" + path;
  }
  return (path + " \"" + caption + "\" " + what).toStdString();
}

// Every cut caption under the widget, one line each; empty when all fit.
inline std::vector<std::string> CutCaptions(QWidget* root) {
  std::vector<std::string> cuts;
  auto report = [&](QWidget* w, const QString& caption, const Cut& cut) {
    if (cut.rows) cuts.push_back(Describe(w, caption, QString("loses %1 rows at the top or bottom").arg(cut.rows)));
    if (cut.side) cuts.push_back(Describe(w, caption, QString("runs past its side (%1 x %2 px)").arg(w->width()).arg(w->height())));
  };
  for (auto* label : root->findChildren<forms::Label*>()) {
    if (!label->Caption().trimmed().isEmpty()) report(label, label->Caption(), LabelCut(label));
  }
  for (QAbstractButton* b : root->findChildren<QAbstractButton*>()) {
    if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
    if (b->text().trimmed().isEmpty() || b->width() <= MarkWidth(b)) continue;
    report(b, b->text(), ButtonCut(b));
  }
  return cuts;
}

}  // namespace caption_fit
