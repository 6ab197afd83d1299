/*
 * Draws a text label and, with auto sizing on, fits the widget to its text. Setters that can alter
 * the measured size call Fit, which does nothing while auto sizing is off. Fit and paintEvent both
 * take their text from Shown, so the measured text is the drawn text.
 */
#include "platform/forms/controls.h"

#include <QAbstractItemView>
#include <QMetaObject>
#include <QPainter>
#include <QPointer>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>

#include "platform/fonts.h"
#include "platform/forms/controls_internal.h"
#include "platform/forms/twips.h"

namespace forms {

using namespace detail;

Label::Label(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container, Layer::Lightweight), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  // Stored directly, not through setCaption, so Change does not run during construction.
  caption_ = name;
  LookChanged();
}

QString Label::Shown() const {
  return platform::IsSymbolFace(fontSpec().name) ? platform::ToSymbolCodes(caption_) : caption_;
}

void Label::setCaption(const QString& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  Fit();
  update();
  // Comes last, so the handler finds the new caption and size in place; setting an equal caption
  // never gets here.
  if (Change) Change();
}

void Label::setBackStyle(int style) {
  backStyle_ = style;
  update();
}

void Label::setAlignment(int a) {
  alignment_ = a;
  update();
}

void Label::setRightToLeft(bool on) {
  rtl_ = on;
  setLayoutDirection(on ? Qt::RightToLeft : Qt::LeftToRight);
  update();
}

void Label::setAutoSize(bool on) {
  autoSize_ = on;
  Fit();
}

void Label::setWordWrap(bool on) {
  wordWrap_ = on;
  Fit();
  update();
}

void Label::setBorderStyle(int style) {
  border_ = style;
  Fit();
  update();
}

void Label::LookChanged() {
  // Must precede Fit, which measures with the widget's font.
  setFont(QtFontOf(fontSpec()));
  Fit();
  update();
}

void Label::Fit() {
  if (!autoSize_) return;
  const QFontMetrics fm(font());
  const int frame = border_ ? 2 : 0;
  QRect r;
  if (wordWrap_) {
    // Wraps at the present inner width, with a height too large to matter; the minimum of 1 keeps
    // the width positive in a very narrow label.
    r = fm.boundingRect(QRect(0, 0, std::max(1, width() - 2 * frame), 100000),
                        Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, Shown());
  } else {
    r = fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop, Shown());
    r.setWidth(std::max(r.width(), fm.horizontalAdvance(Shown())));
  }
  // An empty caption still gets one line's height. With a border, text of 40 x 16 gives 44 x 20.
  resize(r.width() + 2 * frame, std::max(r.height(), fm.height()) + 2 * frame);
}

void Label::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (backStyle_ != 0) p.fillRect(rect(), BackQColor());
  QRect area = rect();
  if (border_) {
    p.setPen(QColor(0, 0, 0));
    p.drawRect(area.adjusted(0, 0, -1, -1));
    area.adjust(2, 2, -2, -2);
  }
  p.setPen(ForeQColor());
  p.setFont(font());
  int flags = int(HorizontalOf(alignment_)) | Qt::AlignTop;
  // A label of fixed size wraps its text even when word wrap is off.
  if (wordWrap_ || !autoSize_) flags |= Qt::TextWordWrap;
  p.setLayoutDirection(rtl_ ? Qt::RightToLeft : Qt::LeftToRight);
  p.drawText(area, flags, Shown());
}

}  // namespace forms
