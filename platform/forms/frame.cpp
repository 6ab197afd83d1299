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

// Draws the frame's caption letters only, so a control under the caption keeps its face
// around them; the mouse goes through to what lies below.
class FrameCaptionInk : public QWidget {
 public:
  explicit FrameCaptionInk(Frame* frame) : QWidget(frame), frame_(frame) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    int baseline = 0;
    const QRect band = frame_->CaptionBand(&baseline);
    QPainter p(this);
    p.setFont(frame_->font());
    p.setPen(frame_->ForeQColor());
    p.drawText(QPoint(2, baseline - band.top()), frame_->caption_);
  }

 private:
  Frame* frame_;
};

Frame::Frame(QWidget* container, const QString& name, int index)
    : ControlWidget<QWidget>(container), TextLook(kButtonFace, kButtonText) {
  SetName(name, index);
  caption_ = name;
  ink_ = new FrameCaptionInk(this);
  LookChanged();
}

void Frame::setCaption(const QString& c) {
  caption_ = c;
  PlaceCaption();
  update();
}

void Frame::setBorderStyle(int style) {
  border_ = style;
  update();
}

void Frame::LookChanged() {
  setFont(QtFontOf(fontSpec()));
  PlaceCaption();
  update();
}

bool Frame::event(QEvent* e) {
  if (e->type() == QEvent::LayoutDirectionChange || e->type() == QEvent::Resize) PlaceCaption();
  // Controls made in the frame later are raised over what was there; the caption stays on top.
  if (ink_ && (e->type() == QEvent::ChildAdded || e->type() == QEvent::ChildPolished)) {
    QPointer<QWidget> ink = ink_;
    QMetaObject::invokeMethod(
        this, [ink] { if (ink) ink->raise(); }, Qt::QueuedConnection);
    if (e->type() == QEvent::ChildPolished) ink_->raise();
  }
  return ControlWidget<QWidget>::event(e);
}

// The band is as tall as the caption's ink as well as the font's line: dots and marks may
// reach past the font's ascent and descent.
QRect Frame::CaptionBand(int* baseline) const {
  if (caption_.isEmpty()) {
    if (baseline) *baseline = 0;
    return QRect();
  }
  const QFontMetrics fm(font());
  const QRect ink = fm.boundingRect(caption_);
  const int above = std::max(fm.ascent(), -ink.top() + 1);
  const int below = std::max(fm.descent(), ink.bottom() + 2);
  if (baseline) *baseline = above;
  const int w = std::max(fm.horizontalAdvance(caption_), ink.right() + 1);
  // A right-to-left frame reads from its right edge, so its caption starts there.
  const int left = layoutDirection() == Qt::RightToLeft ? width() - 8 - (w + 4) : 8;
  return QRect(left, 0, w + 4, above + below);
}

void Frame::PlaceCaption() {
  if (!ink_) return;
  const QRect band = CaptionBand();
  ink_->setGeometry(band);
  ink_->setVisible(!band.isEmpty());
  ink_->update();
}

void Frame::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), BackQColor());
  const QRect band = CaptionBand();
  const int top = band.height() / 2;
  if (border_) {
    p.setPen(QColor(128, 128, 128));
    p.drawRect(QRect(0, top, width() - 2, height() - top - 2));
    p.setPen(QColor(255, 255, 255));
    p.drawRect(QRect(1, top + 1, width() - 2, height() - top - 2));
  }
  if (!band.isEmpty()) p.fillRect(band, BackQColor());
}

}  // namespace forms
