#include "topics/common/relation.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include "platform/forms/twips.h"

namespace topics {

Relation::Relation(forms::Label* label, forms::Line* stroke) : QObject(label), label_(label), stroke_(stroke) {
  auto before = label_->Change;
  label_->Change = [this, before] {
    if (before) before();
    Place();
  };
  label_->installEventFilter(this);
  Place();
  Sync();
}

void Relation::SetOrEqual(bool on) {
  orEqual_ = on;
  Sync();
}

void Relation::ToggleOrEqual(SignCounter& counter) {
  SetOrEqual(counter.Value() == 0);
  counter.Step();
}

void Relation::Sync() { stroke_->setVisible(orEqual_ && label_->Visible()); }

void Relation::Place() {
  const QFontMetrics fm(label_->font());
  const QString caption = label_->Caption();
  const QRect g = label_->geometry();
  const int advance = fm.horizontalAdvance(caption);
  int x0 = 0;
  if (label_->Alignment() == forms::kAlignRight) x0 = g.width() - advance;
  if (label_->Alignment() == forms::kAlignCenter) x0 = (g.width() - advance) / 2;
  // The label draws from its top, so the baseline lies one ascent down.
  QRect glyph = fm.tightBoundingRect(caption.isEmpty() ? QStringLiteral("<") : caption);
  glyph.translate(g.left() + x0, g.top() + fm.ascent());
  const int gap = std::max(2, glyph.height() / 4);
  const int mid = glyph.center().y() + gap;
  const int low = glyph.bottom() + gap;
  QPoint from(glyph.left(), low), to(glyph.right(), low);
  // Parallel to the lower arm: it runs from the point of the sign down to the open end.
  if (caption == QLatin1String("<")) from.setY(mid);
  if (caption == QLatin1String(">")) to.setY(mid);
  auto* s = dynamic_cast<const forms::Surface*>(stroke_->parentWidget());
  auto units = [s](QPoint p) {
    if (s) return QPointF(s->FromPixelX(p.x()), s->FromPixelY(p.y()));
    return QPointF(forms::PixelsToTwips(p.x()), forms::PixelsToTwips(p.y()));
  };
  const QPointF a = units(from), b = units(to);
  stroke_->SetPoints(a.x(), a.y(), b.x(), b.y());
}

bool Relation::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      Sync();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
      Place();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, e);
}

void SetInterval(forms::Label* rightBracket, forms::Label* leftBracket, bool closed) {
  rightBracket->setCaption(closed ? QStringLiteral("]") : QStringLiteral("["));
  leftBracket->setCaption(closed ? QStringLiteral("[") : QStringLiteral("]"));
}

}  // namespace topics
